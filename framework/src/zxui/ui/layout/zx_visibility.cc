/*
 * Wraps a single child that can be hidden, with or without giving up its room. The two properties
 * are bound in the constructor and used twice: their observers mark the view as hidden or as
 * keeping its size, and layout reads them back through TakesRoom(). Measuring and negotiation both
 * ask it, so they agree on whether the child counts.
 */
#include "framework/zxui/ui/layout/zx_visibility.h"

#include <utility>

#include "zxui/foundation/view/zx_stacked_children.h"

namespace zxui {
namespace {

constexpr char kVisible[] = "visible";
constexpr char kMaintainSize[] = "maintain_size";

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(VisibilityModifier);

VisibilityView::VisibilityView(VisibilityModifier&& modifier, const ZXValue<bool>& visible,
                               const ZXValue<bool>& maintain_size, std::function<void()> content,
                               ZXEnvironmentObject environment)
    : SingleChildNaturalView(std::move(modifier), std::move(content), std::move(environment)) {
  SetPropertyWithObserver(
      kVisible, visible, [this](const Variant& value) { OnVisibilityChanged(value.AsBoolean()); },
      PropertyFlags::kNotifyNow);
  SetPropertyWithObserver(
      kMaintainSize, maintain_size,
      [this](const Variant& value) { OnMaintainSizeChanged(value.AsBoolean()); },
      PropertyFlags::kNotifyNow);
}

void VisibilityView::OnVisibilityChanged(bool visible) { MarkHidden(!visible); }

void VisibilityView::OnMaintainSizeChanged(bool maintain_size) { MarkMaintainSize(maintain_size); }

// Either property is enough: hidden with maintain_size set still takes the child's room, while
// hidden without it takes none. A visible view ignores maintain_size.
bool VisibilityView::TakesRoom() const {
  return GetProperty(kVisible).Value().AsBoolean() ||
         GetProperty(kMaintainSize).Value().AsBoolean();
}

MeasureResult VisibilityView::PerformMeasure(Measurable* child, const Constraints& constraints) {
  // With no child, or a collapsed one, the result is 0 by 0 whatever minimum the constraints
  // carry, and the child is not measured in this pass.
  return child && TakesRoom() ? WrapChild(*child, constraints) : Layout(0, 0);
}

double VisibilityView::PerformMeasureNegotiation(Measurable* child, NegotiationMode mode,
                                                 double size) {
  // Has to use the same condition as PerformMeasure(), or a parent would reserve room for a child
  // that then collapses.
  return child && TakesRoom() ? child->MeasureNegotiation(mode, size) : 0;
}

}  // namespace zxui

using namespace zxui;

View& ZXVisibility(const ZXValue<bool>& visible, const ZXValue<bool>& maintain_size,
                   VisibilityModifier&& modifier, std::function<void()> content,
                   ZXEnvironmentObject environment) {
  // The same value drives the semantics and the view, so that the two follow one source.
  return ZXMake<VisibilityView>(std::move(modifier).SemanticsVisible(visible), visible,
                                maintain_size, std::move(content), std::move(environment));
}

View& ZXVisibility(const ZXValue<bool>& visible, const ZXValue<bool>& maintain_size,
                   std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXVisibility(visible, maintain_size, VisibilityModifier(), std::move(content),
                      std::move(environment));
}

View& ZXVisibility(const ZXValue<bool>& visible, VisibilityModifier&& modifier,
                   std::function<void()> content, ZXEnvironmentObject environment) {
  // Without a say on maintain_size, hiding gives up the room.
  return ZXVisibility(visible, false, std::move(modifier), std::move(content),
                      std::move(environment));
}

View& ZXVisibility(const ZXValue<bool>& visible, std::function<void()> content,
                   ZXEnvironmentObject environment) {
  return ZXVisibility(visible, VisibilityModifier(), std::move(content), std::move(environment));
}
