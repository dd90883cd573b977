#include "zxui/foundation/layout/zx_modifier_node.h"

#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "zxui/foundation/modifier/zx_inspector_record.h"

namespace zxui {

void ModifierNode::SetNext(std::unique_ptr<Node> next) {
  if (MeasurableNode* measurable = next->AsMeasurableNode()) {
    for (ModifierNode* node = this; node && !node->next_measurable_node_; node = node->prev_) {
      node->next_measurable_node_ = measurable;
    }
  }
  if (ModifierNode* modifier = next->AsModifierNode()) modifier->prev_ = this;
  next_ = std::move(next);
}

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
  SetMeasureResult(element<LayoutModifierElement>().Measure(next_measurable_node(), constraints));
  return AsPlaceable();
}

double LayoutModifierNode::PerformMeasureNegotiation(NegotiationMode mode, double size) {
  return element<LayoutModifierElement>().MeasureNegotiation(next_measurable_node(), mode, size);
}

}  // namespace zxui
