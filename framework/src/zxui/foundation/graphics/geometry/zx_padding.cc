/*
 * Carries four dp insets to and from a Variant map, written as bare numbers and read through
 * Dp::From, which takes maps too.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_padding.h"

using zxui::Dp;

ZXPadding ZXPadding::From(const Variant& variant) {
  return {Dp::From(variant.Get("start")), Dp::From(variant.Get("top")),
          Dp::From(variant.Get("end")), Dp::From(variant.Get("bottom"))};
}

Variant ZXPadding::ToVariant() const {
  return VariantMap{
      {"start", start.value}, {"top", top.value}, {"end", end.value}, {"bottom", bottom.value}};
}
