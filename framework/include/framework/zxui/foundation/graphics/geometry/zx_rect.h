#pragma once

#include <string>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"

namespace zxui {

// A rectangle in pixels, given by its edges. The variant form is {"left", "top", "right",
// "bottom"}.
struct Rect {
  constexpr Rect() = default;
  constexpr Rect(double left, double top, double right, double bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  static constexpr Rect FromLTRB(double left, double top, double right, double bottom) {
    return {left, top, right, bottom};
  }
  static constexpr Rect FromLTWH(double left, double top, double width, double height) {
    return {left, top, left + width, top + height};
  }
  static constexpr Rect FromOffsetAndSize(const Offset& offset, const ZXPSize& size) {
    return FromLTWH(offset.x, offset.y, size.width, size.height);
  }
  // The rectangle of that size at the origin.
  static constexpr Rect FromSize(const ZXPSize& size) { return {0, 0, size.width, size.height}; }

  constexpr double Width() const { return right - left; }
  constexpr double Height() const { return bottom - top; }
  constexpr ZXPSize Size() const { return {Width(), Height()}; }
  constexpr Offset TopLeft() const { return {left, top}; }
  constexpr double CenterX() const { return Width() * 0.5 + left; }
  constexpr double CenterY() const { return Height() * 0.5 + top; }
  // Whether the width or the height is 0.
  constexpr bool isEmpty() const { return Width() == 0 || Height() == 0; }

  // The left and top edges are inside, the right and bottom ones are not.
  constexpr bool Contains(const Offset& point) const {
    return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
  }
  // Shared edges count as inside.
  constexpr bool Contains(const Rect& inner) const {
    return left <= inner.left && top <= inner.top && inner.right <= right && inner.bottom <= bottom;
  }

  constexpr Rect Translate(double dx, double dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  constexpr Rect Translate(const Offset& offset) const { return Translate(offset.x, offset.y); }
  // Every edge moved inwards by `inset`.
  constexpr Rect Deflate(double inset) const {
    return {left + inset, top + inset, right - inset, bottom - inset};
  }
  // The common part. It has a negative extent when there is none.
  Rect Intersect(const Rect& other) const;

  static Rect From(const Variant& variant);
  Variant ToVariant() const;
  // "{left, top, right, bottom}"
  std::string ToString() const;

  constexpr bool operator==(const Rect&) const = default;

  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

}  // namespace zxui
