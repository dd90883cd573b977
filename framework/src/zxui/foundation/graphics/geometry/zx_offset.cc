/*
 * Carries points and offsets in pixels, dp or ratios to and from the same map of "x" and "y",
 * which does not record the unit, so the reader must know which type was written.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"

namespace zxui {

Offset Offset::From(const Variant& variant) {
  return {variant.GetDouble("x"), variant.GetDouble("y")};
}

Variant Offset::ToVariant() const { return VariantMap{{"x", x}, {"y", y}}; }

Point Point::From(const Variant& variant) { return Point(Offset::From(variant)); }

Variant Point::ToVariant() const { return ToOffset().ToVariant(); }

// Needs a current density, as each coordinate is converted through Dp.
DOffset DOffset::FromOffset(const Offset& offset) {
  return {Dp::FromPx(offset.x), Dp::FromPx(offset.y)};
}

Offset DOffset::ToOffset() const { return {x.ToPx(), y.ToPx()}; }

DOffset DOffset::From(const Variant& variant) {
  return {Dp::From(variant.Get("x")), Dp::From(variant.Get("y"))};
}

// Writes the dp numbers without converting them, so the form doesn't depend on the density.
Variant DOffset::ToVariant() const { return Offset(x.value, y.value).ToVariant(); }

RatioOffset RatioOffset::From(const Variant& variant) {
  const auto [x, y] = Offset::From(variant);
  return {x, y};
}

Variant RatioOffset::ToVariant() const { return Offset(x, y).ToVariant(); }

}  // namespace zxui
