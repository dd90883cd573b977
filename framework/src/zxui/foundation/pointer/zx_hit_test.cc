#include "zxui/foundation/pointer/zx_hit_test.h"

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"

namespace zxui {
namespace {

using NodeRef = std::shared_ptr<ModifierTreeNode>;
using NodePtr = std::shared_ptr<PointerInputModifierNode>;
using OutOfBounds = HitTestBehavior::OutOfBounds;

// What travels down the tree. The position is converted level by level, never from the root.
struct HitTest {
  // Into the coordinates of a layout node, read through the node, so that a sibling which the
  // pointer misses costs no visit of its coordinates object.
  HitTest In(const LayoutNode& node) const {
    const LayoutCoordinates* inner = node.coordinates().get();
    if (inner == coordinates) return *this;
    return {node.AncestorToLocal(coordinates, position), inner, out_of_bounds};
  }
  HitTest In(const LayoutCoordinates& inner) const {
    if (&inner == coordinates) return *this;
    return {inner.AncestorToLocal(coordinates, position), &inner, out_of_bounds};
  }

  bool IsInside(ZXPSize size) const { return Rect::FromSize(size).Contains(position); }

  Offset position;
  const LayoutCoordinates* coordinates;
  OutOfBounds out_of_bounds = OutOfBounds::Ignore;
};

// The first pointer-input node from `start` inwards, as the chain's FirstOf() finds it. It points
// into the chain and counts no reference: most of the nodes that a walk looks at are missed.
const NodeRef* FirstFrom(const NodeRef& start) {
  for (const NodeRef* node = &start; *node; node = &(*node)->child()) {
    if (!((*node)->aggregated_child_type_set() & PointerInputModifierNode::kType)) break;
    if ((*node)->type() & PointerInputModifierNode::kType) return node;
  }
  return nullptr;
}

HitTestBehavior BehaviorOf(const HitTest& hit, const ModifierTreeNode* node) {
  const HitTestBehavior inherited{.out_of_bounds = hit.out_of_bounds};
  if (!node) return inherited;
  return static_cast<const PointerInputModifierNode*>(node)->options().hit_test_behavior.value_or(
      inherited);
}

// Each step returns whether it hit a node inside that node's bounds.
class HitTesterImpl {
 public:
  explicit HitTesterImpl(HitTestResult& result) : result_(result) {}

  bool HitTestLayoutNode(const ModifierTreeNodeChain& chain, const HitTest& outer) {
    const LayoutNode* layout_node = chain.layout_node();
    if (!layout_node) {
      KLOG(kError) << "chain is not mounted";
      return false;
    }
    if (layout_node->IsHidden()) return false;

    const NodeRef* head = FirstFrom(chain.head());
    HitTest hit = outer.In(*layout_node);
    if (hit.IsInside(layout_node->GetSize())) return HitTestNode(chain, head, hit);
    hit.out_of_bounds = BehaviorOf(hit, head ? head->get() : nullptr).out_of_bounds;
    if (hit.out_of_bounds == OutOfBounds::Ignore || layout_node->clip()) return false;
    return SpeculativeHitTest(
        chain, head ? std::static_pointer_cast<PointerInputModifierNode>(*head) : NodePtr(), hit);
  }

 private:
  // The node is held from here on, as its filter's code runs.
  bool HitTestNode(const ModifierTreeNodeChain& chain, const NodeRef* ref, const HitTest& outer) {
    if (!ref) return HitTestLayoutNodeChildren(chain, outer);
    const NodePtr node = std::static_pointer_cast<PointerInputModifierNode>(*ref);
    if (!node->IsValid() || !node->layout_coordinates()) return false;

    const HitTestBehavior behavior = BehaviorOf(outer, node.get());
    HitTest hit = outer.In(*node->layout_coordinates());
    hit.out_of_bounds = behavior.out_of_bounds;
    if (behavior.in_bounds == HitTestBehavior::InBounds::Speculative) {
      return HitIfAnythingInsideIs(chain, node, hit);
    }
    if (!hit.IsInside(hit.coordinates->Size())) return SpeculativeHitTest(chain, node, hit);
    result_.push_back(node);
    HitTestInside(chain, node.get(), hit);
    return true;
  }

  // The pointer is outside `node`, which may be empty.
  bool SpeculativeHitTest(const ModifierTreeNodeChain& chain, const NodePtr& node,
                          const HitTest& hit) {
    switch (hit.out_of_bounds) {
      case OutOfBounds::HitAndPassThrough:
        if (node) return node->IsValid() && HitIfAnythingInsideIs(chain, node, hit);
        [[fallthrough]];
      case OutOfBounds::PassThrough:
        return HitTestInside(chain, node.get(), hit);
      default:
        return false;
    }
  }

  bool HitIfAnythingInsideIs(const ModifierTreeNodeChain& chain, const NodePtr& node,
                             const HitTest& hit) {
    result_.push_back(node);
    if (HitTestInside(chain, node.get(), hit)) return true;
    result_.pop_back();
    return false;
  }

  bool HitTestInside(const ModifierTreeNodeChain& chain, const ModifierTreeNode* node,
                     const HitTest& hit) {
    return HitTestNode(chain, node ? FirstFrom(node->child()) : nullptr, hit);
  }

  bool HitTestLayoutNodeChildren(const ModifierTreeNodeChain& chain, const HitTest& hit) {
    for (size_t i = chain.children().size(); i-- > 0;) {
      const ModifierTreeNodeChain& child = *chain.children()[i];
      const bool placed =
          child.layout_node() && child.layout_node()->place_order() != LayoutNode::kNotPlaced;
      if (placed && HitTestLayoutNode(child, hit)) return true;
    }
    return false;
  }

  HitTestResult& result_;
};

}  // namespace

void HitTestRoot(const LayoutNode& root, Offset position, HitTestResult& result) {
  HitTesterImpl(result).HitTestLayoutNode(*root.modifier_tree(),
                                          {position, root.coordinates().get()});
}

}  // namespace zxui
