#pragma once

#include "framework/zxui/foundation/layout/zx_measurable.h"

namespace zxui {

// Children that are measured under the same constraints and placed at the same origin.
class StackedChildren {
 public:
  StackedChildren(Measurables& children, const Constraints& constraints);

  // The largest width and the largest height among them.
  double width() const { return width_; }
  double height() const { return height_; }

  // The result of a parent of that size.
  MeasureResult ToResult(double width, double height) &&;

 private:
  Placeables placeables_;
  double width_ = 0;
  double height_ = 0;
};

// The result of a parent that is exactly as large as its one child.
MeasureResult WrapChild(Measurable& child, const Constraints& constraints);

}  // namespace zxui
