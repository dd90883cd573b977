/*
 * Drives a node's measuring and placing: the public calls keep the bookkeeping, and PerformMeasure
 * and PerformMeasureNegotiation do the node's own work. A fresh result goes in through
 * SetMeasureResult, which then tells OnMeasured the size, and KeepsLastResult says when the last
 * one may be used again.
 */
#include "framework/zxui/foundation/layout/zx_measurable_node.h"

#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_node.h"

namespace zxui {

Variant MeasurableNode::GetParentData() const { return {}; }

double MeasurableNode::MeasureNegotiation(NegotiationMode mode, double size) {
  return PerformMeasureNegotiation(mode, size);
}

Placeable MeasurableNode::Measure(const Constraints& constraints) {
  // PerformMeasure must still see the previous constraints_, since KeepsLastResult compares
  // against them; storing the new ones first would compare them with themselves.
  Placeable placeable = PerformMeasure(constraints);
  constraints_ = constraints;
  return placeable;
}

ZXPSize MeasurableNode::GetSize() const { return {measured_width(), measured_height()}; }

void MeasurableNode::PerformPlaceAt(double x, double y) {
  SetPosition(x, y);
  OnPlaced();
  PlaceChildren(0, 0);
}

void MeasurableNode::SetMeasureResult(MeasureResult&& result) {
  measure_result_ = std::move(result);
  OnMeasured(GetSize());
}

void MeasurableNode::MeasureAround(Measurable& inner, const Constraints& constraints) {
  Placeable placeable = inner.Measure(constraints);
  // Read before the move below, as arguments are evaluated in no fixed order.
  const ZXPSize size(placeable.GetWidth(), placeable.GetHeight());
  SetMeasureResult(Layout(size.width, size.height, std::move(placeable), Offset::Zero()));
}

bool MeasurableNode::KeepsLastResult(LayoutNode& node, const Constraints& constraints) const {
  return has_measure_result() && constraints.IsEqual(constraints_) && node.KeepsSettledResults();
}

void MeasurableNode::AddMeasurementTo(Variant& record) const {
  record.Set("location", position().ToVariant());
  record.Set("constraints", constraints_.ToVariant());
  record.Set("measured_size", GetSize().ToVariant());
}

}  // namespace zxui
