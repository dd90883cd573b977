/*
 * Assembles scrolling from clipping, semantics, nested scroll, bring-into-view, the scroll element
 * and a scrollbar. ScrollModifiers creates one controller, dispatcher and scrollbar state per call
 * and shares them among the parts, so drags, nested scrolls and bring-into-view requests act on
 * the same position. Changes leave through on_change, which is expected to write the new state
 * back, as MakeScroll does with a state of its own. ScrollbarModifiers handles the thumb, and
 * MakeOverScrollEffect adds a spring at the edges.
 */
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/interaction/zx_general_gesture_detector.h"
#include "framework/zxui/foundation/modifier/zx_bring_into_view_elements.h"
#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "framework/zxui/foundation/scroll/zx_content_in_view_modifier_element.h"
#include "framework/zxui/foundation/scroll/zx_nested_scroll_modifier_element.h"
#include "framework/zxui/foundation/scroll/zx_scroll_modifier_element.h"
#include "framework/zxui/foundation/scroll/zx_scrollable_modifier_element.h"
#include "framework/zxui/foundation/scroll/zx_scrollbar_modifier_element.h"
#include "framework/zxui/foundation/scroll/zx_spring_edge_effect.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "zxui/foundation/scroll/zx_scrollbar_thumb.h"

namespace zxui {

ModifierObject ScrollModifiers(ScrollOrientation orientation, const ZXValue<ScrollState>& state,
                               const std::function<void(ScrollState)>& on_change,
                               const ZXValue<bool>& enabled, const ZXValue<ScrollbarMode>& mode) {
  const auto controller = std::make_shared<ScrollController>();
  const auto dispatcher = ScrollDispatcher::Create(controller, orientation);
  // Disabled scrolling forces kNever whatever mode was wanted; the wanted mode returns once
  // `enabled` is true again.
  const ZXValue<ScrollbarMode> effective_mode = enabled.Zip(
      mode, [](bool on, ScrollbarMode wanted) { return on ? wanted : ScrollbarMode::kNever; });
  const auto scrollbar =
      ScrollbarState::Create(orientation, state, effective_mode, thumb::kThickness, thumb::kMargin);

  const auto bring_into_view = [controller](const Offset& delta) {
    return controller->Scroll(delta.x, delta.y, ScrollByType::kBringIntoView);
  };
  // No scrollbar is passed to this step, unlike the one given to ScrollModifierElement.
  // ScrollbarModifiers itself hands the distance scrolled to OnScroll, so a thumb drag is reported
  // there.
  const auto drag_thumb = [step = ScrollBy(state, nullptr, on_change)](double delta) {
    return step(nullptr, delta, true);
  };
  // Replaces the range and keeps the current value: at value 120, a measured range of 800 gives
  // {120, 800}. The value is read when the range arrives, not when the chain is built.
  const auto report_range = [state, on_change](double range) {
    if (on_change) on_change({state.SnapshotValue().value, range});
  };
  const auto position = [](const ScrollState& now) { return ScrollableState{now.value}; };

  return Modifier()
      .ClipToBounds()
      .Then(std::make_unique<SemanticsModifierElement>("scrollable", Variant(true)))
      .NestedScrollSource(dispatcher)
      .ContentInView(orientation, bring_into_view)
      .Then(std::make_unique<ScrollModifierElement>(orientation, state, scrollbar,
                                                    ScrollBy(state, scrollbar, on_change), enabled,
                                                    controller, dispatcher))
      .Scrollbar(scrollbar, drag_thumb, enabled)
      .Scrollable(orientation, state.Map(position), report_range);
}

// The radius is converted to pixels at each draw, while `bounds` is used as it comes.
void DefaultScrollbar(Canvas& canvas, const Rect& bounds) {
  canvas.DrawRoundRect(Paint().SetFillColor(thumb::kColor).SetAntiAlias(true),
                       RoundRect::FromRectAndRadius(bounds, thumb::kRadius.ToPx()));
}

ModifierObject ScrollbarModifiers(const std::shared_ptr<ScrollbarState>& state,
                                  std::function<double(double)> scroll_by,
                                  const ZXValue<bool>& enabled, ScrollbarPainter painter) {
  // Without a state there is nothing to draw or drag, so the chain stays empty.
  if (!state) return {};
  GeneralGestureDetector::Options options{.enabled = enabled};
  // Down and up just record whether the thumb is held and return false. A drag is claimed in
  // on_drag, and there only while the thumb is pressed, so drags elsewhere are left to others.
  options.on_down = [state](const DownEvent& event) {
    state->OnPointerDown(event.position);
    return false;
  };
  options.on_up = [state](const UpEvent&) {
    state->OnPointerUp();
    return false;
  };
  options.on_drag = [state, scroll_by = std::move(scroll_by)](const DragEvent& event) {
    if (!state->thumb_pressed()) return false;
    const double delta = state->ContentDeltaOf(event.delta);
    // Reports what scroll_by returned rather than what was asked. If a delta of 40 scrolls by just
    // 25 at the end of the range, the scrollbar hears 25. A zero delta scrolls nothing but still
    // claims the drag.
    if (delta != 0 && scroll_by) state->OnScroll(scroll_by(delta), true);
    return true;
  };
  const auto on_size = [state](ZXPSize size) { state->SetViewportSize(size); };
  return Modifier()
      .OnPointerInput("scrollbar", GeneralGestureDetector::Create(std::move(options)))
      .Scrollbar(state->visible(), state->bounds(), on_size, std::move(painter));
}

namespace internal {

ModifierObject MakeScroll(ScrollOrientation orientation, const ZXValue<ScrollbarMode>& mode,
                          const ZXValue<bool>& enabled) {
  // The callback keeps a copy of this observable and writes to it, which closes the loop: the new
  // state comes back to the elements that were built on it. Each call starts from a default
  // ScrollState.
  const ZXMutableValue<ScrollState> state;
  return ScrollModifiers(
      orientation, state, [state](ScrollState next) { state.Set(next); }, enabled, mode);
}

ElementPtr MakeScrollable(ScrollOrientation orientation, const ZXValue<ScrollableState>& state,
                          std::function<void(double)> on_range) {
  return std::make_unique<ScrollableModifierElement>(state, orientation, std::move(on_range));
}

ElementPtr MakeScrollableContainer() {
  return std::make_unique<ScrollableContainerModifierElement>();
}

ElementPtr MakeDrawScrollbar(const ZXValue<bool>& visible, const ZXValue<Rect>& bounds,
                             std::function<void(ZXPSize)> on_size, ScrollbarPainter painter) {
  return std::make_unique<DrawScrollbarModifierElement>(visible, bounds, std::move(on_size),
                                                        std::move(painter));
}

ElementPtr MakeNestedScroll(std::string name, const ZXValue<bool>& enabled,
                            std::shared_ptr<NestedScrollConnection> connection) {
  return std::make_unique<NestedScrollModifierElement>(std::move(name), enabled,
                                                       std::move(connection));
}

ElementPtr MakeNestedScroll(std::shared_ptr<NestedScrollNode> node) {
  return std::make_unique<NestedScrollModifierElement>(std::move(node));
}

ModifierObject MakeContentInView(ScrollOrientation orientation,
                                 std::function<double(const Offset&)> scroll_by) {
  auto viewport = std::make_unique<ContentInViewModifierElement>(orientation, std::move(scroll_by));
  // Fetched before the element is moved into the chain, after which `viewport` is null.
  auto responder = viewport->GetBringIntoViewResponder();
  return Modifier().Then(std::move(viewport)).BringIntoViewResponder(std::move(responder));
}

// The effect element, the nested scroll connection and the offset share one state, so a pull taken
// by the connection can move the content. With another effect the connection is disabled, yet the
// elements stay in the chain and the effect can change later.
ModifierObject MakeOverScrollEffect(ScrollOrientation orientation,
                                    const ZXValue<EdgeEffect>& effect) {
  const auto state = CreateSpringEdgeEffectState(orientation);
  // The pull goes to one axis and the other stays 0: a pull of 12 becomes (0, 12) when vertical
  // and (12, 0) when horizontal.
  const auto along_axis = [orientation](Dp pull) {
    return IsVertical(orientation) ? DOffset(0, pull) : DOffset(pull, 0);
  };
  return Modifier()
      .Then(std::make_unique<SpringOverScrollEffectModifierElement>(state))
      .NestedScroll("scroll_spring_edge_effect", effect == EdgeEffect::kSpring,
                    SpringEdgeEffectScrollNestScrollConnection(state))
      .Offset(state->Offset().Map(along_axis));
}

}  // namespace internal

}  // namespace zxui
