/*
 * Measures a child and places it at an offset within the result. Padding offsets the constraints
 * by its lengths and adds them to the child's size, while the ratio offset and the translation
 * pass the constraints on as they come and report the child's own size, so the shift does not
 * change the room it takes.
 */
#include "framework/zxui/foundation/modifier/sizing/zx_offset_elements.h"

#include <utility>

#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"

namespace zxui {

PaddingModifierElement::PaddingModifierElement(ZXValue<ZXPadding> padding)
    : LayoutModifierElement("padding", std::move(padding), embedded_context()) {}

// A padding is a map of four lengths, which every measure would look up by name.
PaddingModifierElement::PaddingModifierElement(const ZXPadding& padding)
    : LayoutModifierElement("padding", ZXObservableObject(), embedded_context()),
      constant_padding_(padding) {
  DeferProperty();
}

Variant PaddingModifierElement::DeferredPropertyValue() const {
  // Needs constant_padding_, which the constructor that defers the property has set.
  return constant_padding_->ToVariant();
}

ZXPadding PaddingModifierElement::CurrentPadding() {
  if (constant_padding_) return *constant_padding_;
  const ZXPadding padding = ZXPadding::From(property().Value());
  // A bound padding is not kept, as it may change between measures and has to be read each time.
  if (property().IsStateless()) constant_padding_ = padding;
  return padding;
}

MeasureResult PaddingModifierElement::Measure(Measurable* measurable, const Constraints& incoming) {
  return MeasurePadded(measurable, incoming, CurrentPadding());
}

RatioOffsetModifierElement::RatioOffsetModifierElement(ZXValue<Offset> ratio)
    : LayoutModifierElement(kName, std::move(ratio)) {}

MeasureResult RatioOffsetModifierElement::Measure(Measurable* measurable,
                                                  const Constraints& incoming) {
  Placeable child = measurable->Measure(incoming);
  const Offset ratio = Offset::From(property().Value());
  // The ratio is of the child's size, hence the measure first: 0.5 and -1 on a child of 80 by 40
  // shift it by 40 and -40.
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
