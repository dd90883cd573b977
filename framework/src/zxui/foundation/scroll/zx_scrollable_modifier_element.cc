/*
 * Measures its content without a limit along the scroll axis, takes at most the space it is given,
 * reports the overflow as scroll range and places the content shifted back by the scroll position.
 * A second element marks a scrollable container through a modifier local, which
 * InScrollableContainer looks up.
 */
#include "framework/zxui/foundation/scroll/zx_scrollable_modifier_element.h"

#include <algorithm>
#include <utility>

#include "base/scoped.h"
#include "framework/zxui/foundation/layout/zx_measurable.h"

namespace zxui {
namespace {

// Provider and lookup find each other through this object, so both have to use this one.
ModifierLocal<ScrollableContainerNode> g_scrollable_container;

}  // namespace

ScrollableModifierElement::ScrollableModifierElement(ZXValue<ScrollableState> state,
                                                     ScrollOrientation orientation,
                                                     std::function<void(double)> on_scroll_range)
    : LayoutModifierElement(kPlaceOnlyOnChange | kContentLayer, "scroll_state", std::move(state)),
      orientation_(orientation),
      on_scroll_range_(std::move(on_scroll_range)) {}

MeasureResult ScrollableModifierElement::Measure(Measurable* measurable,
                                                 const Constraints& constraints) {
  Constraints unbounded = constraints;
  (IsVertical(orientation_) ? unbounded.max_height : unbounded.max_width) = Constraints::kInfinity;
  const Placeable content = measurable->Measure(unbounded);
  const ZXPSize content_size(content.GetWidth(), content.GetHeight());
  const ZXPSize size(std::min(content_size.width, constraints.max_width),
                     std::min(content_size.height, constraints.max_height));

  // Content of 1000 in a viewport of 400 reports a range of 600; content that fits reports 0.
  if (on_scroll_range_ && !negotiating_) {
    on_scroll_range_(Along(orientation_, content_size) - Along(orientation_, size));
  }
  return Layout(size.width, size.height, [this, content](double x, double y) {
    // The position is read while placing and not while measuring, so a scroll needs no new
    // measure. A position of 50 puts the content 50 before the origin of the viewport.
    const Offset shift = OffsetAlong(orientation_, ScrollableState::From(property().Value()).value);
    content.PlaceAt(x - shift.x, y - shift.y);
  });
}

double ScrollableModifierElement::MeasureNegotiation(Measurable* measurable, NegotiationMode mode,
                                                     double size) {
  // The range of a trial measure is not the real one, and would cut the position back.
  const base::ScopedValue negotiating(negotiating_, true);
  return LayoutModifierElement::MeasureNegotiation(measurable, mode, size);
}

bool ScrollableContainerModifierElement::InScrollableContainer(ModifierLocalScope& scope) {
  return scope.Get(g_scrollable_container) != nullptr;
}

ScrollableContainerModifierElement::ScrollableContainerModifierElement()
    : ModifierElement(kPlainElement, kModifierLocalProvider, "scrollable_container"),
      SimpleModifierLocalProvider(&g_scrollable_container) {}

}  // namespace zxui
