#include <utility>

#include "framework/zxui/foundation/modifier/sizing/zx_size_elements.h"
#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"

ZXFill ZXFill::From(const Variant& variant) {
  return {ZXFromVariant<Mode>(variant.Get("mode")), variant.GetDouble("fraction")};
}

Variant ZXFill::ToVariant() const {
  return VariantMap{{"fraction", fraction}, {"mode", static_cast<int32_t>(mode)}};
}

namespace zxui {
namespace {

// Every fill bears it, and none looks it up.
const ModifierElementName& FillName() {
  static const ModifierElementName name("fill");
  return name;
}

}  // namespace

FillModifierElement::FillModifierElement(ZXValue<ZXFill>&& fill)
    : LayoutModifierElement(FillName(), std::move(fill), embedded_context()) {}

// Nearly every view that fills does so with a constant, which is read where it is.
FillModifierElement::FillModifierElement(ZXFill fill)
    : LayoutModifierElement(FillName(), ZXObservableObject(), embedded_context()),
      read_fraction_(fill.fraction),
      read_mode_(fill.mode),
      read_(true) {
  DeferProperty();
}

Variant FillModifierElement::DeferredPropertyValue() const {
  return ZXFill{read_mode_, read_fraction_}.ToVariant();
}

MeasureResult FillModifierElement::Measure(Measurable* measurable, const Constraints& incoming) {
  using enum ZXFill::Mode;
  const auto [mode, fraction] = CurrentFill();
  Constraints filled = incoming;
  if (mode == kWidth || mode == kSize) filled.ConstrainWidth(incoming.max_width * fraction);
  if (mode == kHeight || mode == kSize) filled.ConstrainHeight(incoming.max_height * fraction);
  return LayoutAround(measurable->Measure(filled));
}

// Measure runs far more often than the fill changes. A constant is read once; a bound value at
// every measure, which costs about what comparing it with the value last read would.
ZXFill FillModifierElement::CurrentFill() {
  if (read_) return {read_mode_, read_fraction_};
  const ZXFill fill = ZXFill::From(property().Value());
  if (property().IsStateless()) {
    read_mode_ = fill.mode;
    read_fraction_ = fill.fraction;
    read_ = true;
  }
  return fill;
}

}  // namespace zxui
