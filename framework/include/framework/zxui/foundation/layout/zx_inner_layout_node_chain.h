#pragma once

#include <memory>

#include "framework/zxui/foundation/layout/zx_measurable.h"
#include "framework/zxui/foundation/modifier/zx_inspectable.h"

namespace zxui {

class MeasurableNode;
class ModifierNode;

// The nodes made of a view's layout, layer and draw elements, outermost first, followed by the node
// of its content. Measuring the chain measures its first measurable node, which measures inwards.
class InnerLayoutNodeChain final : public Measurable, public Inspectable {
 public:
  class Node : public Inspectable {
   public:
    virtual void OnMount() {}
    virtual void OnUnmount() {}

    // The node in its other roles; null for a role that it does not have.
    virtual ModifierNode* AsModifierNode() { return nullptr; }
    virtual MeasurableNode* AsMeasurableNode() { return nullptr; }
  };

  // Fills an empty chain, outermost node first. It holds what only the building needs.
  class Builder {
   public:
    explicit Builder(InnerLayoutNodeChain& chain) : chain_(chain) {}

    // Appends `node`. Only a modifier node can be followed by another node.
    void Then(std::unique_ptr<Node> node);

   private:
    InnerLayoutNodeChain& chain_;
    ModifierNode* last_ = nullptr;
    // The first of the nodes at the end that have yet to learn their next measurable node.
    ModifierNode* awaiting_measurable_ = nullptr;
  };

  void MountNodes();
  void UnmountNodes();

  // The chain must hold a measurable node.
  Placeable Measure(const Constraints& constraints) override;
  double MeasureNegotiation(NegotiationMode mode, double size) override;
  Variant GetParentData() const override;

  Variant GetInspectorInfo() const override;

 private:
  template <typename Visit>
  void ForEachNode(Visit visit) const;

  // What a measure reads comes first, beside the object's own header: a layout node keeps the
  // chain at the end of the cache line that its measure reads.
  MeasurableNode* first_measurable_ = nullptr;
  std::unique_ptr<Node> head_;
};

}  // namespace zxui
