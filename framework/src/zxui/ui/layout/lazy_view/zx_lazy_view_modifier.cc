/*
 * Collects the settings of a lazy view in a modifier chain and takes them out again in one step.
 * The builders store spacing, prefetch and scroll switches as keyed properties, while the
 * decoration, a plain function, goes into the chain's context. The LazyViewOptions constructor
 * then removes the properties, filling in defaults for those not set, and copies the decoration.
 */
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_modifier.h"

#include <utility>

#include "zxui/ui/layout/lazy_view/zx_lazy_beyond_bounds.h"
#include "zxui/ui/layout/lazy_view/zx_lazy_view_options.h"

namespace zxui {
namespace {

// A builder writes under one of these keys and LazyViewOptions removes by the same one, so a key
// changed on one side only would leave the option at its default.
constexpr char kScrollbarEnabledKey[] = "zx_lazy_view_scroll_bar_enabled";
constexpr char kGestureScrollEnabledKey[] = "zx_lazy_view_gestrue_scroll_enabled";
constexpr char kVerticalItemSpaceKey[] = "zx_lazy_view_vertical_item_space";
constexpr char kHorizontalItemSpaceKey[] = "zx_lazy_view_horizontal_item_space";
constexpr char kEnablePrefetchKey[] = "zx_lazy_view_enable_prefetch";

struct LazyViewModifierContext : ModifierContext {
  std::function<void()> decoration_;
};

}  // namespace

LazyViewModifier::LazyViewModifier() : LazyViewModifier(new LazyViewModifierContext) {}
KELMAR_DEFINE_MODIFIER_HAND_OVER(LazyViewModifier);

LazyViewModifier LazyViewModifier::ItemSpacedBy(const ZXValue<Dp>& vertical,
                                                const ZXValue<Dp>& horizontal) && {
  return ThenProperty(kVerticalItemSpaceKey, vertical)
      .ThenProperty(kHorizontalItemSpaceKey, horizontal);
}

LazyViewModifier LazyViewModifier::ItemSpacedBy(const ZXValue<Dp>& space) && {
  return std::move(*this).ItemSpacedBy(space, space);
}

LazyViewModifier LazyViewModifier::EnablePrefetch(const ZXValue<bool>& enabled) && {
  return ThenProperty(kEnablePrefetchKey, enabled);
}

LazyViewModifier LazyViewModifier::GestrueScrollEnabled(const ZXValue<bool>& enabled) && {
  return ThenProperty(kGestureScrollEnabledKey, enabled);
}

LazyViewModifier LazyViewModifier::ScrollbarEnabled(const ZXValue<bool>& enabled) && {
  return ThenProperty(kScrollbarEnabledKey, enabled);
}

LazyViewModifier LazyViewModifier::Decoration(std::function<void()> decoration) && {
  if (auto* context = GetContext<LazyViewModifierContext>()) {
    context->decoration_ = std::move(decoration);
  }
  return Self();
}

// Adds an element of its own instead of a property, so LazyViewOptions does not take it out.
LazyViewModifier LazyViewModifier::BeyondBounds(LazyViewStateGetter state_getter,
                                                ScrollOrientation orientation,
                                                std::function<void()> remeasure) && {
  return Then(std::make_unique<BeyondBoundsLayoutModifierElement>(
      std::move(state_getter), orientation, std::move(remeasure)));
}

std::function<void()> LazyViewModifier::ObtainDecoration() const {
  const auto* context = GetContext<LazyViewModifierContext>();
  return context ? context->decoration_ : nullptr;
}

// Unset options give an enabled scrollbar, no gesture scrolling, zero spacing and no prefetch. The
// modifier is changed: its properties are gone afterwards, so a second LazyViewOptions made from
// it would hold defaults, though the decoration stays in the context.
LazyViewOptions::LazyViewOptions(LazyViewModifier& modifier)
    : scrollbar_enabled(modifier.RemovePropertyInternal(kScrollbarEnabledKey, Variant(true))),
      gesture_scroll_enabled(
          modifier.RemovePropertyInternal(kGestureScrollEnabledKey, Variant(false))),
      vertical_item_space(modifier.RemovePropertyInternal(kVerticalItemSpaceKey, Variant(0.0))),
      horizontal_item_space(modifier.RemovePropertyInternal(kHorizontalItemSpaceKey, Variant(0.0))),
      prefetch_enabled(modifier.RemovePropertyInternal(kEnablePrefetchKey, Variant(false))),
      decoration(modifier.ObtainDecoration()) {}

}  // namespace zxui
