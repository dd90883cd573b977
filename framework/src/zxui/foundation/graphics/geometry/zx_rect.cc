/*
 * Intersects rectangles given by their four edges and carries them to and from maps and text.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"

#include <algorithm>
#include <sstream>

namespace zxui {

// Rectangles that don't meet give crossed edges, not an empty rectangle at zero: spans 0 to 10 and
// 20 to 30 yield left 20 and right 10.
Rect Rect::Intersect(const Rect& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Rect Rect::From(const Variant& variant) {
  return {variant.GetDouble("left"), variant.GetDouble("top"), variant.GetDouble("right"),
          variant.GetDouble("bottom")};
}

Variant Rect::ToVariant() const {
  return VariantMap{{"left", left}, {"top", top}, {"right", right}, {"bottom", bottom}};
}

std::string Rect::ToString() const {
  std::ostringstream text;
  text << '{' << left << ", " << top << ", " << right << ", " << bottom << '}';
  return text.str();
}

}  // namespace zxui
