#pragma once

#include <set>
#include <vector>

#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_layout_aware_element.h"

namespace zxui {

// Who wants to hear of a layout node's moves. Only a node that has such elements, or lies on the
// way to one, has this.
struct LayoutNode::PositionAwareness {
  template <typename Element>
  struct Audience {
    std::vector<Element*> elements;
    // Whether any of the elements wants to hear.
    ZXObservableObject aware;
    // The children that are aware themselves, or lead to a node that is.
    std::set<LayoutNode*> children;
  };

  Audience<PositionInRootAwareElement> in_root;
  Audience<ViewRootPositionOnScreenAwareElement> on_screen;
};

}  // namespace zxui
