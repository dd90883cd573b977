/*
 * Ties the elements of a view's inner chain into measuring: a layout node hands its element the
 * next measurable node and the constraints, keeps the result and returns itself as the placeable.
 * Inspector records are built in layers, identity and element first, then the measurement.
 */
#include "zxui/foundation/layout/zx_modifier_node.h"

#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "zxui/foundation/modifier/zx_inspector_record.h"

namespace zxui {

Variant ModifierNode::GetInspectorInfo() const {
  Variant record = IdentityRecord(*this);
  record.Set("element", ElementRecord(*element_));
  return record;
}

Owner* MeasurableModifierNode::GetOwner() const { return layout_node_->GetOwner(); }

Variant MeasurableModifierNode::GetInspectorInfo() const {
  Variant record = ModifierNode::GetInspectorInfo();
  AddMeasurementTo(record);
  return record;
}

LayoutModifierNode::LayoutModifierNode(LayoutModifierElement* element, LayoutNode* layout_node,
                                       const MeasurableNode* parent)
    : MeasurableModifierNode(element, layout_node, parent) {}

Placeable LayoutModifierNode::PerformMeasure(const Constraints& constraints) {
  // The last result then stays in place and the element is not asked again; SetMeasureResult is
  // skipped too, so OnMeasured does not run.
  if (KeepsLastResult(layout_node(), constraints)) return AsPlaceable(this);
  SetMeasureResult(element<LayoutModifierElement>().Measure(next_measurable_node(), constraints));
  return AsPlaceable(this);
}

double LayoutModifierNode::PerformMeasureNegotiation(NegotiationMode mode, double size) {
  return element<LayoutModifierElement>().MeasureNegotiation(next_measurable_node(), mode, size);
}

}  // namespace zxui
