#include "zxui/foundation/pointer/zx_hit_test.h"

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"

namespace zxui {
namespace {

using NodePtr = std::shared_ptr<PointerInputModifierNode>;
using OutOfBounds = HitTestBehavior::OutOfBounds;

// What travels down the tree. The position is converted level by level, never from the root.
struct HitTest {
  HitTest In(const LayoutCoordinates& inner) const {
    if (&inner == coordinates) return *this;
    return {inner.AncestorToLocal(coordinates, position), &inner, out_of_bounds};
  }

  bool IsInside() const { return Rect::FromSize(coordinates->Size()).Contains(position); }

  Offset position;
  const LayoutCoordinates* coordinates;
  OutOfBounds out_of_bounds = OutOfBounds::Ignore;
};

HitTestBehavior BehaviorOf(const HitTest& hit, const NodePtr& node) {
  const HitTestBehavior inherited{.out_of_bounds = hit.out_of_bounds};
  return node ? node->options().hit_test_behavior.value_or(inherited) : inherited;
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

    const NodePtr head = std::static_pointer_cast<PointerInputModifierNode>(
        chain.FirstOf(PointerInputModifierNode::kType));
    HitTest hit = outer.In(*layout_node->coordinates());
    if (hit.IsInside()) return HitTestNode(chain, head, hit);
    hit.out_of_bounds = BehaviorOf(hit, head).out_of_bounds;
    return hit.out_of_bounds != OutOfBounds::Ignore && !layout_node->clip() &&
           SpeculativeHitTest(chain, head, hit);
  }

 private:
  bool HitTestNode(const ModifierTreeNodeChain& chain, const NodePtr& node, const HitTest& outer) {
    if (!node) return HitTestLayoutNodeChildren(chain, outer);
    if (!node->IsValid() || !node->layout_coordinates()) return false;

    const HitTestBehavior behavior = BehaviorOf(outer, node);
    HitTest hit = outer.In(*node->layout_coordinates());
    hit.out_of_bounds = behavior.out_of_bounds;
    if (behavior.in_bounds == HitTestBehavior::InBounds::Speculative) {
      return HitIfAnythingInsideIs(chain, node, hit);
    }
    if (!hit.IsInside()) return SpeculativeHitTest(chain, node, hit);
    result_.push_back(node);
    HitTestInside(chain, node, hit);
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
        return HitTestInside(chain, node, hit);
      default:
        return false;
    }
  }

  bool HitIfAnythingInsideIs(const ModifierTreeNodeChain& chain, const NodePtr& node,
                             const HitTest& hit) {
    result_.push_back(node);
    if (HitTestInside(chain, node, hit)) return true;
    result_.pop_back();
    return false;
  }

  bool HitTestInside(const ModifierTreeNodeChain& chain, const NodePtr& node, const HitTest& hit) {
    return HitTestNode(chain, node ? node->FindChild() : nullptr, hit);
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
