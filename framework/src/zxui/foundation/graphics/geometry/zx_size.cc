/*
 * Carries sizes in pixels or dp, and ranges between two sizes, to and from Variant maps,
 * converting between the units through Dp.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"

using zxui::Dp;

ZXPSize ZXPSize::From(const Variant& variant) {
  return {variant.GetDouble("width"), variant.GetDouble("height")};
}

Variant ZXPSize::ToVariant() const { return VariantMap{{"height", height}, {"width", width}}; }

ZXDSize ZXDSize::From(const ZXPSize& pixels) {
  return {zxui::Dp::FromPx(pixels.width), zxui::Dp::FromPx(pixels.height)};
}

ZXPSize ZXDSize::ToPixelSize() const { return {width.ToPx(), height.ToPx()}; }

ZXDSize ZXDSize::From(const Variant& variant) {
  return {Dp::From(variant.Get("width")), Dp::From(variant.Get("height"))};
}

// Borrows the pixel size's map form but stores dp numbers, unconverted.
Variant ZXDSize::ToVariant() const { return ZXPSize(width.value, height.value).ToVariant(); }

template <typename T>
ZXClosedRange<T> ZXClosedRange<T>::From(const Variant& variant) {
  return {T::From(variant.Get("min")), T::From(variant.Get("max"))};
}

template <typename T>
Variant ZXClosedRange<T>::ToVariant() const {
  return VariantMap{{"max", max.ToVariant()}, {"min", min.ToVariant()}};
}

// The template's member bodies live in this source file, so a range over another type needs its
// own instantiation here to link.
template struct ZXClosedRange<ZXDSize>;
