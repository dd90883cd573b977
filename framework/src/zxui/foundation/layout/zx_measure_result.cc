#include "framework/zxui/foundation/layout/zx_measure_result.h"

#include <utility>

#include "base/log.h"

namespace zxui {
namespace {

void PlaceNothing(double /*x*/, double /*y*/) {}

}  // namespace

MeasureResult::MeasureResult(double width, double height, PlaceAction place)
    : width_(width), height_(height), children_place_(std::move(place)) {}

MeasureResult::MeasureResult(double width, double height, Placeable child, Offset child_offset)
    : width_(width),
      height_(height),
      children_place_(child.Empty() ? PlaceAction(PlaceNothing) : std::move(child.place_)),
      children_offset_(child_offset) {}

PlaceFunction MeasureResult::GetChildrenPlaceFunc() const {
  if (IsEmpty()) return {};
  return [result = *this](double x, double y) { result.PlaceChildren(x, y); };
}

[[gnu::cold, gnu::noinline]] void MeasureResult::ReportEmpty() {
  KLOG(kError) << "error:children_place_func is null, please check!";
}

MeasureResult Layout(double width, double height, PlaceFunction place) {
  return {width, height, PlaceAction(std::move(place))};
}

MeasureResult Layout(double width, double height, Placeable child, Offset child_offset) {
  return {width, height, std::move(child), child_offset};
}

MeasureResult Layout(double width, double height) {
  return {width, height, PlaceAction(PlaceNothing)};
}

}  // namespace zxui
