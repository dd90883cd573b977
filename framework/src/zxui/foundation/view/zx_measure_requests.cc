#include "zxui/foundation/view/zx_measure_requests.h"

#include <algorithm>
#include <functional>

namespace zxui {
namespace {

bool ComesBefore(const MeasureRequest& a, const MeasureRequest& b) {
  return a.depth != b.depth ? a.depth < b.depth : std::less<>()(a.node, b.node);
}

}  // namespace

void MeasureRequests::Withdraw(LayoutNode* node) {
  pending_.erase(node);
  if (const auto entry = taken_.extract(node)) {
    const MeasureRequest request{.depth = entry.mapped(), .node = node};
    std::lower_bound(working_.begin(), working_.end(), request, ComesBefore)->valid = false;
  }
}

const std::vector<MeasureRequest>& MeasureRequests::Take() {
  // clear() would cost as much as the largest burst there has ever been.
  taken_.erase(taken_.begin(), taken_.end());
  taken_.swap(pending_);
  working_.clear();
  for (const auto& [node, depth] : taken_) working_.push_back({.depth = depth, .node = node});
  std::sort(working_.begin(), working_.end(), ComesBefore);
  return working_;
}

}  // namespace zxui
