/*
 * Holds hosts, the builder types that collect modifiers in a chain, to one contract, partly while
 * compiling and partly at run time. ExpectHosts unpacks a list of types and runs ExpectHost on
 * each; that asserts base classes and chaining statically through ChainsToItself, then moves one
 * small chain through construction, a builder call, assignment and conversion to a ModifierObject.
 * A new host is covered once it is added to the lists in the test, with its extra kinds if it has
 * them.
 */
#include <concepts>
#include <typeinfo>

#include <gtest/gtest.h>

#include "framework/zxui/ui/animation/zx_animated_conditional_view.h"
#include "framework/zxui/ui/animation/zx_animated_visibility_view.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/builder/zx_pinnable_container_modifier.h"
#include "framework/zxui/ui/builder/zx_reset_focus_target_modifier.h"
#include "framework/zxui/ui/drawing/zx_progress_indicator.h"
#include "framework/zxui/ui/drawing/zx_shadow.h"
#include "framework/zxui/ui/image/zx_animated_image.h"
#include "framework/zxui/ui/image/zx_image.h"
#include "framework/zxui/ui/input/zx_button.h"
#include "framework/zxui/ui/input/zx_drop_target.h"
#include "framework/zxui/ui/input/zx_gesture_detector_view.h"
#include "framework/zxui/ui/input/zx_interaction_view.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_modifier.h"
#include "framework/zxui/ui/layout/lazy_view/zx_over_scroll_controller.h"
#include "framework/zxui/ui/layout/pager/zx_pager.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_box_child_modifier.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_column_child_modifier.h"
#include "framework/zxui/ui/layout/zx_grid.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/layout/zx_row_child_modifier.h"
#include "framework/zxui/ui/layout/zx_spacer.h"
#include "framework/zxui/ui/layout/zx_virtual_view.h"
#include "framework/zxui/ui/layout/zx_visibility.h"
#include "framework/zxui/ui/text/zx_rich_text.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxui/ui/text/zx_text_field_modifier.h"
#include "framework/zxui/ui/window/zx_window_modifier.h"
#include "framework/zxuiext/zx_contribute_container.h"
#include "framework/zxuiext/zx_window_docker.h"

namespace zxui {
namespace {

// A call of each kind that sizes, places, draws or takes input: a host's own method of the same
// name would hide it. Never evaluated, because compiling them all for every host takes very long.
template <typename Host>
concept ChainsToItself = requires(Host host, Indication& indication) {
  {
    // The type check sees the value category too: a last call that returned a reference or a base
    // type would fail, so the chain must come back as a Host by value.
    std::move(host)
        .Width(1)
        .WidthNegotiation(SizeNegotiationMode::kMin)
        .AspectRadio(1)
        .FillMaxSize()
    } -> std::same_as<Host>;
  {
    std::move(host)
        .Padding(1)
        .ImePadding()
        .Offset(1, 1)
        .OnSelfPlaced({})
        .OnSizeChanged({})
        .OnPlacedAbsolutely({})
    } -> std::same_as<Host>;
  {
    std::move(host)
        .Background(Color())
        .Border(Color(), 1)
        .IndicatorLine(Color(), 1)
        .DrawBehind({})
        .Indication({}, indication)
    } -> std::same_as<Host>;
  {
    std::move(host)
        .Clip(Shape::Rectangle())
        .ClipToBounds()
        .Layer(RenderLayerProperties(), {})
        .Shadow(1)
    } -> std::same_as<Host>;
  {
    std::move(host)
        .Clickable(std::function<void()>())
        .OnKeyEvent({})
        .Focusable()
        .DefaultFocusProperties()
        .OnFocusEvent({})
        .FocusRequester({})
        .FocusRestorer()
    } -> std::same_as<Host>;
};

// The builders that only some hosts have.
enum Extras { kNone = 0, kEnabled = 1, kTooltip = 2 };

// Extras must match exactly in both directions. With kEnabled | kTooltip the mask is 3, and 3 & 2
// is not zero, so TooltipModifierT must be a base; with kNone the same base must be absent.
template <typename Host, int kExtras = kNone>
void ExpectHost() {
  static_assert(std::derived_from<Host, ModifierT<Host>> && ChainsToItself<Host>);
  static_assert(std::derived_from<Host, EnableModifierT<Host>> == ((kExtras & kEnabled) != 0));
  static_assert(std::derived_from<Host, TooltipModifierT<Host>> == ((kExtras & kTooltip) != 0));
  static_assert(!std::copy_constructible<Host>);

  // All hosts run through the same lines, so this trace tells which one failed.
  SCOPED_TRACE(typeid(Host).name());
  Host first;
  // The call moves the chain out of first into the returned host, so first tests false until the
  // assignment gives it the chain again.
  Host second = first.MinWidth(1);
  EXPECT_FALSE(first);
  first = std::move(second);
  const ModifierObject chain = std::move(first);
  // Only MinWidth added an element; a host that started with one of its own would give 2 here.
  EXPECT_EQ(chain.elements().size(), 1u);
}

template <typename... Host>
void ExpectHosts() {
  (ExpectHost<Host>(), ...);
}

TEST(HostTableTest, EveryHostHasItsKindsStartsEmptyAndHandsItsChainOn) {
  // These hosts are checked with kNone, so one that gains an enabled or tooltip base stops
  // compiling here until it gets a line with its flags.
  ExpectHosts<Modifier, TextModifier, TextFieldModifier, RichTextModifier, ImageModifier,
              AnimatedImageModifier, WindowModifier, VisibilityModifier, SpacerModifier,
              ShadowModifier, ProgressIndicatorModifier, BoxModifier, BoxChildModifier, RowModifier,
              RowChildModifier, ColumnModifier, ColumnChildModifier, GridModifier,
              GridChildModifier, HorizontalPagerModifier, GestureDetectorViewModifier,
              ScrollViewModifier, OverScrollModifier, LazyViewModifier, AnimatedVisibilityModifier,
              VirtualViewModifier, ConditionalViewModifier, AnimatedConditionalViewModifier,
              ext::WindowDockerModifier, ext::ContributeContainerModifier>();
  ExpectHost<ButtonModifier, kEnabled>();
  ExpectHost<DropTargetModifier, kEnabled>();
  ExpectHost<InteractionViewModifier, kEnabled | kTooltip>();
  // Both hosts fail at least one of the chains, which also proves that the concept can come out
  // false instead of accepting every type.
  static_assert(!ChainsToItself<ResetFocusTargetModifier> &&
                !ChainsToItself<PinnableContainerModifier>);
}

}  // namespace
}  // namespace zxui
