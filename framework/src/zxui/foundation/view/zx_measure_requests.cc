/*
 * Collects measure requests and hands them over in batches. Add fills the pending side, and Take
 * moves it to the working side and sorts it, so requests added during a traversal wait for the
 * next Take.
 */
#include "zxui/foundation/view/zx_measure_requests.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace zxui {
namespace {

// Nodes of equal depth are ordered by address, which makes the order total, so that Withdraw can
// find one exact entry by binary search.
bool ComesBefore(const MeasureRequest& a, const MeasureRequest& b) {
  return a.depth != b.depth ? a.depth < b.depth : std::less<>()(a.node, b.node);
}

}  // namespace

void MeasureRequests::Add(LayoutNode* node, int32_t depth) {
  if (first_.node == node || (!first_.node && pending_.empty())) {
    first_ = {.depth = depth, .node = node};
  } else {
    pending_[node] = depth;
  }
}

void MeasureRequests::Withdraw(LayoutNode* node) {
  if (first_.node == node) {
    first_.node = nullptr;
  } else if (!pending_.empty()) {
    pending_.erase(node);
  }
  MeasureRequest request{.node = node};
  if (taken_first_.node == node) {
    request.depth = taken_first_.depth;
    taken_first_.node = nullptr;
  } else if (const auto entry = taken_.empty() ? Depths::node_type() : taken_.extract(node)) {
    request.depth = entry.mapped();
  } else {
    return;
  }
  // Only the flag changes, so the list keeps its order and a caller may go on walking it. A node
  // taken at depth 3 is looked up as depth 3 plus its address.
  std::lower_bound(working_.begin(), working_.end(), request, ComesBefore)->valid = false;
}

const std::vector<MeasureRequest>& MeasureRequests::Take() {
  // clear() would cost as much as the largest burst there has ever been.
  if (!taken_.empty()) taken_.erase(taken_.begin(), taken_.end());
  if (!pending_.empty()) taken_.swap(pending_);
  taken_first_ = std::exchange(first_, {.node = nullptr});
  pass_ = false;
  working_.clear();
  if (taken_first_.node) working_.push_back(taken_first_);
  for (const auto& [node, depth] : taken_) working_.push_back({.depth = depth, .node = node});
  if (working_.size() > 1) std::sort(working_.begin(), working_.end(), ComesBefore);
  return working_;
}

}  // namespace zxui
