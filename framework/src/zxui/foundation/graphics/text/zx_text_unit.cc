#include "framework/zxui/foundation/graphics/text/zx_text_unit.h"

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "zxui/foundation/graphics/geometry/zx_pixels.h"

namespace zxui {

double TextUnit::ToPx() const { return ToPx(Scope<Density>::Current()); }

double TextUnit::ToPx(Density* density) const {
  if (!isSp()) KLOG(kError) << "error: Only Sp can convert to Px!";
  if (!density) {
    KLOG(kError) << kNoDensityMessage;
    return value;
  }
  return value * density->font_scale();
}

double TextUnit::RoundToPx() const { return RoundPixels(ToPx()); }

double TextUnit::RoundToPx(Density* density) const { return RoundPixels(ToPx(density)); }

TextUnit TextUnit::FromPx(double px, Density* density) {
  if (!density) density = Scope<Density>::Current();
  if (!density) {
    KLOG(kError) << kNoDensityMessage;
    return {px, TextUnitType::Sp};
  }
  return {px / density->font_scale(), TextUnitType::Sp};
}

TextUnit TextUnit::From(const Variant& variant) {
  return {variant.GetDouble("value"), variant.Get("type").AsEnum<TextUnitType>()};
}

Variant TextUnit::ToVariant() const { return VariantMap{{"type", type}, {"value", value}}; }

}  // namespace zxui
