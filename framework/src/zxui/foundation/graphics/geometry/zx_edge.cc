/*
 * Carries an edge's type and spacing to and from a Variant map, the spacing as its bare dp number.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_edge.h"

namespace zxui {

Edge Edge::From(const Variant& variant) {
  return {variant.Get("type").AsEnum<Type>(), variant.GetDouble("space")};
}

Variant Edge::ToVariant() const { return VariantMap{{"space", space.value}, {"type", type}}; }

}  // namespace zxui
