/*
 * Builds measure results, each a size with an action that places the children, and hands that
 * action out as a plain function on request.
 */
#include "framework/zxui/foundation/layout/zx_measure_result.h"

#include <utility>

#include "base/log.h"

namespace zxui {

void MeasureResult::PlaceNothing(double /*x*/, double /*y*/) {}

MeasureResult::MeasureResult(double width, double height, PlaceAction place)
    : children_place_(std::move(place)), width_(width), height_(height) {}

PlaceFunction MeasureResult::GetChildrenPlaceFunc() const {
  if (IsEmpty()) return {};
  // The lambda captures a copy of the result, so it can be called after this object is gone or
  // overwritten.
  return [result = *this](double x, double y) { result.PlaceChildren(x, y); };
}

[[gnu::cold, gnu::noinline]] void MeasureResult::ReportEmpty() {
  KLOG(kError) << "error:children_place_func is null, please check!";
}

MeasureResult Layout(double width, double height, PlaceFunction place) {
  return {width, height, PlaceAction(std::move(place))};
}

MeasureResult Layout(double width, double height) {
  // An empty child places nothing.
  return {width, height, Placeable(), Offset::Zero()};
}

}  // namespace zxui
