#include "framework/zxui/foundation/modifier/zx_transparent_layout_element.h"

#include <utility>

#include "framework/zxui/foundation/layout/zx_measurable.h"

namespace zxui {

TransparentLayoutElement::TransparentLayoutElement(uint64_t flags, std::string_view name,
                                                   ZXObservableObject&& value)
    : LayoutModifierElement(flags, name, std::move(value)) {}

MeasureResult TransparentLayoutElement::Measure(Measurable* measurable,
                                                const Constraints& constraints) {
  Placeable content = measurable->Measure(constraints);
  const ZXPSize size(content.GetWidth(), content.GetHeight());
  OnContentMeasured(size, constraints);
  return Layout(
      size.width, size.height,
      [this, alive = lifetime_.Watch(), content = std::move(content)](double x, double y) {
        content.PlaceAt(x, y);
        if (alive) OnContentPlaced();
      });
}

double TransparentLayoutElement::MeasureNegotiation(Measurable* measurable, NegotiationMode mode,
                                                    double size) {
  return measurable->MeasureNegotiation(mode, size);
}

}  // namespace zxui
