#pragma once

#include <memory>
#include <utility>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/layout/zx_inner_layout_node_chain.h"
#include "framework/zxui/foundation/layout/zx_measurable_node.h"

namespace zxui {

class LayoutModifierElement;
class LayoutNode;
class ModifierElement;

// The node of one element in a view's inner chain. It owns the rest of the chain.
class ModifierNode : public InnerLayoutNodeChain::Node {
 public:
  Node* next() const { return next_.get(); }
  // The nearest measurable node further in, however many draw nodes lie between.
  MeasurableNode* next_measurable_node() const { return next_measurable_node_; }
  void SetNext(std::unique_ptr<Node> next) { next_ = std::move(next); }
  // Set by the chain once the node further in is appended.
  void SetNextMeasurableNode(MeasurableNode* node) { next_measurable_node_ = node; }

  ModifierNode* AsModifierNode() final { return this; }
  Variant GetInspectorInfo() const override;

 protected:
  explicit ModifierNode(ModifierElement* element) : element_(element) {}

  // The element, as the class that was given to the constructor.
  template <typename Element>
  Element& element() const {
    return static_cast<Element&>(*element_);
  }

 private:
  ModifierElement* element_;
  MeasurableNode* next_measurable_node_ = nullptr;
  std::unique_ptr<Node> next_;
};

// A modifier node with a size and a position of its own.
class MeasurableModifierNode : public ModifierNode, public MeasurableNode {
 public:
  MeasurableNode* AsMeasurableNode() final { return this; }
  Owner* GetOwner() const final;
  Variant GetInspectorInfo() const final;

 protected:
  // `parent` is the next measurable node outwards, or `layout_node`.
  MeasurableModifierNode(ModifierElement* element, LayoutNode* layout_node,
                         const MeasurableNode* parent)
      : ModifierNode(element), MeasurableNode(parent), layout_node_(layout_node) {}

  LayoutNode& layout_node() const { return *layout_node_; }

 private:
  LayoutNode* layout_node_;
};

// Measures what lies inside it through a layout element.
class LayoutModifierNode final : public MeasurableModifierNode,
                                 public base::Pooled<LayoutModifierNode> {
 public:
  LayoutModifierNode(LayoutModifierElement* element, LayoutNode* layout_node,
                     const MeasurableNode* parent);

 private:
  Placeable PerformMeasure(const Constraints& constraints) override;
  double PerformMeasureNegotiation(NegotiationMode mode, double size) override;
};

}  // namespace zxui
