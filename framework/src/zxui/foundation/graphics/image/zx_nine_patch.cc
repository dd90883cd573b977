/*
 * Carries nine-patch insets and their density to and from a Variant map, borrowing Rect's keys for
 * the four insets.
 */
#include "framework/zxui/foundation/graphics/image/zx_nine_patch.h"

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"

namespace zxui {

NinePatch NinePatch::From(const Variant& variant) {
  const auto [left, top, right, bottom] = Rect::From(variant.Get("insets"));
  // A form without a density counts as density 1, so insets alone are enough.
  return NinePatch({left, top, right, bottom}, variant.GetDouble("density", 1));
}

Variant NinePatch::ToVariant() const {
  const Rect edges(insets.left, insets.top, insets.right, insets.bottom);
  return VariantMap{{"density", density}, {"insets", edges.ToVariant()}};
}

}  // namespace zxui
