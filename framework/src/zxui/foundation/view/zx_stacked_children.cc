#include "zxui/foundation/view/zx_stacked_children.h"

#include <algorithm>
#include <utility>

namespace zxui {

StackedChildren::StackedChildren(Measurables& children, const Constraints& constraints) {
  placeables_.Reserve(children.Size());
  children.ForEach([&](Measurable* child) {
    Placeable placeable = child->Measure(constraints);
    width_ = std::max(width_, placeable.GetWidth());
    height_ = std::max(height_, placeable.GetHeight());
    placeables_.Add(std::move(placeable));
  });
}

MeasureResult StackedChildren::ToResult(double width, double height) && {
  return Layout(width, height, [placeables = std::move(placeables_)](double x, double y) {
    placeables.PlaceChildren(x, y);
  });
}

MeasureResult WrapChild(Measurable& child, const Constraints& constraints) {
  Placeable placeable = child.Measure(constraints);
  const double width = placeable.GetWidth();
  const double height = placeable.GetHeight();
  return Layout(width, height, std::move(placeable), Offset());
}

}  // namespace zxui
