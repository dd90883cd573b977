#include "framework/zxui/foundation/layout/zx_measure_result.h"

#include <utility>

#include "base/log.h"

namespace zxui {
namespace {

void PlaceNothing(double /*x*/, double /*y*/) {}

}  // namespace

MeasureResult::MeasureResult(double width, double height, PlaceFunction place)
    : width_(width), height_(height), children_place_func_(std::move(place)) {}

MeasureResult::MeasureResult(double width, double height, Placeable child, Offset child_offset)
    : width_(width),
      height_(height),
      children_place_func_(child.Empty() ? PlaceNothing : std::move(child.place_)),
      children_offset_(child_offset) {}

PlaceFunction MeasureResult::GetChildrenPlaceFunc() const {
  if (children_offset_ == Offset::Zero()) return children_place_func_;
  return [result = *this](double x, double y) { result.PlaceChildren(x, y); };
}

void MeasureResult::PlaceChildren(double x, double y) const {
  if (IsEmpty()) {
    KLOG(kError) << "error:children_place_func is null, please check!";
    return;
  }
  children_place_func_(x + children_offset_.x, y + children_offset_.y);
}

MeasureResult Layout(double width, double height, PlaceFunction place) {
  return {width, height, std::move(place)};
}

MeasureResult Layout(double width, double height, Placeable child, Offset child_offset) {
  return {width, height, std::move(child), child_offset};
}

MeasureResult Layout(double width, double height) { return {width, height, PlaceNothing}; }

}  // namespace zxui
