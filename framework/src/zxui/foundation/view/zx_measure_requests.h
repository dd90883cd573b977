#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/zxui/foundation/view/zx_owner.h"

namespace zxui {

// The layout nodes that wait for a traversal, and those that the current one works on.
class MeasureRequests {
 public:
  // Replaces an earlier request of the node.
  void Add(LayoutNode* node, int32_t depth);
  // Drops the node's pending request and marks the one being worked on as invalid.
  void Withdraw(LayoutNode* node);
  // A traversal that only draws, for a change that neither sizes nor moves a node.
  void AddPass() { pass_ = true; }
  bool HasPending() const { return first_.node || !pending_.empty() || pass_; }

  // Makes the pending requests the ones worked on, shallowest first.
  const std::vector<MeasureRequest>& Take();

 private:
  using Depths = std::unordered_map<LayoutNode*, int32_t>;

  // Most traversals serve one request, which is kept here rather than in a node of the map. A node
  // is here or in the map, never in both.
  MeasureRequest first_{.node = nullptr};
  Depths pending_;
  // A node has no depth any more when it is withdrawn; this is how it is found.
  MeasureRequest taken_first_{.node = nullptr};
  Depths taken_;
  std::vector<MeasureRequest> working_;
  bool pass_ = false;
};

}  // namespace zxui
