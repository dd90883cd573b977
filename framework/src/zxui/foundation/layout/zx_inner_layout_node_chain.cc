/*
 * Builds and runs a singly linked chain of nodes in which modifiers own their successor and a node
 * that is no modifier ends the chain. While building, modifiers are also pointed at the next
 * measurable node, which may lie several links further on. Measuring enters at the first
 * measurable node, so the chain needs one before it is measured; mounting, unmounting and
 * inspection walk from the head.
 */
#include "framework/zxui/foundation/layout/zx_inner_layout_node_chain.h"

#include <utility>

#include "base/log.h"
#include "zxui/foundation/layout/zx_modifier_node.h"

namespace zxui {

void InnerLayoutNodeChain::Builder::Then(std::unique_ptr<Node> node) {
  // A head without a last modifier means the chain has already ended; the new node is then
  // dropped.
  if (chain_.head_ && !last_) {
    KLOG(kError) << "error:only can current_node is type of ModifierNode call this function, "
                    "please check";
    return;
  }
  MeasurableNode* const measurable = node->AsMeasurableNode();
  ModifierNode* const modifier = node->AsModifierNode();
  if (!chain_.first_measurable_) chain_.first_measurable_ = measurable;
  if (ModifierNode* last = std::exchange(last_, modifier)) {
    last->SetNext(std::move(node));
  } else {
    chain_.head_ = std::move(node);
  }
  // Every node since the last measurable one, that one included, measures through this one.
  if (measurable) {
    // Relies on the new node being linked above. For a draw modifier, a layer modifier and the
    // content, the first gets the layer modifier, which in turn gets the content.
    for (ModifierNode* waiting = awaiting_measurable_; waiting && waiting != modifier;) {
      waiting->SetNextMeasurableNode(measurable);
      Node* next = waiting->next();
      waiting = next ? next->AsModifierNode() : nullptr;
    }
    awaiting_measurable_ = modifier;
  } else if (!awaiting_measurable_) {
    awaiting_measurable_ = modifier;
  }
}

template <typename Visit>
void InnerLayoutNodeChain::ForEachNode(Visit visit) const {
  for (Node* node = head_.get(); node;) {
    visit(*node);
    const ModifierNode* modifier = node->AsModifierNode();
    node = modifier ? modifier->next() : nullptr;
  }
}

void InnerLayoutNodeChain::MountNodes() {
  ForEachNode([](Node& node) { node.OnMount(); });
}

void InnerLayoutNodeChain::UnmountNodes() {
  ForEachNode([](Node& node) { node.OnUnmount(); });
}

Placeable InnerLayoutNodeChain::Measure(const Constraints& constraints) {
  return first_measurable_->Measure(constraints);
}

double InnerLayoutNodeChain::MeasureNegotiation(NegotiationMode mode, double size) {
  return first_measurable_->MeasureNegotiation(mode, size);
}

Variant InnerLayoutNodeChain::GetParentData() const { return {}; }

Variant InnerLayoutNodeChain::GetInspectorInfo() const {
  Variant record = VariantMap{{"ref", reinterpret_cast<int64_t>(this)}};
  VariantArray nodes;
  ForEachNode([&](const Node& node) { nodes.push_back(node.GetInspectorInfo()); });
  if (!nodes.empty()) record.Set("measurable_nodes", std::move(nodes));
  return record;
}

}  // namespace zxui
