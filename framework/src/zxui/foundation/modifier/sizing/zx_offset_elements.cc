#include "framework/zxui/foundation/modifier/sizing/zx_offset_elements.h"

#include <utility>

#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"

namespace zxui {

PaddingModifierElement::PaddingModifierElement(ZXValue<ZXPadding> padding)
    : LayoutModifierElement("padding", std::move(padding)) {}

MeasureResult PaddingModifierElement::Measure(Measurable* measurable, const Constraints& incoming) {
  return MeasurePadded(measurable, incoming, ZXPadding::From(property().Value()));
}

RatioOffsetModifierElement::RatioOffsetModifierElement(ZXValue<Offset> ratio)
    : LayoutModifierElement(kName, std::move(ratio)) {}

MeasureResult RatioOffsetModifierElement::Measure(Measurable* measurable,
                                                  const Constraints& incoming) {
  Placeable child = measurable->Measure(incoming);
  const Offset ratio = Offset::From(property().Value());
  const Offset shift(ratio.x * child.GetWidth(), ratio.y * child.GetHeight());
  return LayoutAround(std::move(child), shift);
}

TranslationModifierElement::TranslationModifierElement(ZXValue<DOffset> offset)
    : LayoutModifierElement(kName, std::move(offset)) {}

MeasureResult TranslationModifierElement::Measure(Measurable* measurable,
                                                  const Constraints& incoming) {
  Placeable child = measurable->Measure(incoming);
  return LayoutAround(std::move(child), DOffset::From(property().Value()).ToOffset());
}

}  // namespace zxui
