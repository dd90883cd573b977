#include "framework/zxui/foundation/graphics/text/zx_text_unit.h"

#include <bit>
#include <cstdint>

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

// A screen's texts mostly share a few sizes, and a variant's copies share its map until one is
// written: the last unit written hands out its map again rather than a new one for every text.
// The value is compared bit for bit, so that -0.0 and each NaN keep their own form.
Variant TextUnit::ToVariant() const {
  struct Written {
    uint64_t value_bits;
    TextUnitType type;
    Variant form;
  };
  thread_local Written last{0, TextUnitType::Unspecified, {}};
  const auto value_bits = std::bit_cast<uint64_t>(value);
  if (last.form.IsNull() || last.value_bits != value_bits || last.type != type) {
    last = {value_bits, type, VariantMap{{"type", type}, {"value", value}}};
  }
  return last.form;
}

}  // namespace zxui
