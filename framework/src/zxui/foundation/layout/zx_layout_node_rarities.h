#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/zxui/foundation/layout/zx_layout_node.h"

namespace zxui {

// The part of a layout node that most nodes leave empty, kept apart so that they do not carry it.
struct LayoutNode::Rarities {
  std::string tag;
  // The sources of the parent data that can change.
  std::vector<ZXObservableObject> parent_data_sources;
  // The chain of modifier-local providers, made for the first consumer or provider.
  std::unique_ptr<ModifierLocalProviderNode> provider_head;
  ModifierLocalProviderNode* provider_tail = nullptr;
  // Made for a node with position-aware elements, or on the way to one.
  std::unique_ptr<PositionAwareness> position_awareness;
};

}  // namespace zxui
