#pragma once

#include <concepts>
#include <utility>

#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/layout/zx_placeable.h"

namespace zxui {

// What a measure policy or a layout element answers: its own size in pixels, and how to place its
// children. Made with Layout().
class MeasureResult {
 public:
  MeasureResult() = default;
  MeasureResult(double width, double height, PlaceAction place);
  MeasureResult(double width, double height, Placeable child, Offset child_offset)
      : children_offset_(child_offset),
        children_place_(child.Empty() ? PlaceAction(&PlaceNothing) : std::move(child.place_)),
        width_(width),
        height_(height) {}

  double GetWidth() const { return width_; }
  double GetHeight() const { return height_; }
  // True without a place function.
  bool IsEmpty() const { return !children_place_; }

  PlaceFunction GetChildrenPlaceFunc() const;
  // (x, y) is the origin of whatever was measured. Logs an error when empty.
  void PlaceChildren(double x, double y) const {
    if (IsEmpty()) [[unlikely]] {
      ReportEmpty();
      return;
    }
    children_place_(x + children_offset_.x, y + children_offset_.y);
  }

 private:
  static void ReportEmpty();
  static void PlaceNothing(double x, double y);

  // What placing reads comes first, the offset before the function: where a node keeps its result
  // after its position, a placement that calls a small function, such as a node's own, then reads
  // no further than the line that the position is in.
  Offset children_offset_;
  PlaceAction children_place_;
  double width_ = 0;
  double height_ = 0;
};

// A result of the given size. `place` is called with the origin, relative to which it places the
// children; it may be called many times, long after the measure.
MeasureResult Layout(double width, double height, PlaceFunction place);
// The same with any other callable, which a small one that is plain data keeps in line.
template <typename Callable>
requires std::constructible_from<PlaceAction, Callable&&> MeasureResult Layout(double width,
                                                                               double height,
                                                                               Callable&& place) {
  return {width, height, PlaceAction(std::forward<Callable>(place))};
}

// A result that places one child at a fixed offset from the origin. Unlike a place function that
// captures the child, it allocates nothing. In line, as most measures of a modifier end with it.
inline MeasureResult Layout(double width, double height, Placeable child, Offset child_offset) {
  return {width, height, std::move(child), child_offset};
}

// A result with nothing to place.
MeasureResult Layout(double width, double height);

}  // namespace zxui
