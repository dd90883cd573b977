#include "zxui/ui/layout/zx_child_order.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "framework/zxui/foundation/view/zx_view.h"

namespace zxui {
namespace {

// Marks the members of one longest ascending subsequence.
std::vector<bool> LongestAscendingRun(const std::vector<int>& values) {
  // For each length, the smallest value in which a run of that length ends, as its index.
  std::vector<int> ends;
  std::vector<int> previous(values.size());
  for (int i = 0; i < std::ssize(values); ++i) {
    const auto end =
        std::ranges::lower_bound(ends, values[i], {}, [&](int k) { return values[k]; });
    previous[i] = end == ends.begin() ? -1 : *(end - 1);
    if (end == ends.end()) {
      ends.push_back(i);
    } else {
      *end = i;
    }
  }
  std::vector<bool> members(values.size());
  for (int i = ends.empty() ? -1 : ends.back(); i >= 0; i = previous[i]) members[i] = true;
  return members;
}

}  // namespace

void OrderLastChildren(View& parent, const std::vector<View*>& views) {
  const base::PointerList<View>& children = parent.GetChildren();
  const std::unordered_set<View*> last(views.begin(), views.end());
  std::unordered_map<View*, int> position_of;
  std::vector<View*> wanted;
  for (View* child : children) {
    position_of.emplace(child, static_cast<int>(position_of.size()));
    if (!last.contains(child)) wanted.push_back(child);
  }
  wanted.insert(wanted.end(), views.begin(), views.end());

  std::vector<int> positions;
  positions.reserve(wanted.size());
  for (View* view : wanted) positions.push_back(position_of[view]);
  const std::vector<bool> stays = LongestAscendingRun(positions);

  // From the back, so that each view finds its successor in place.
  for (size_t i = wanted.size(); i-- > 0;) {
    if (stays[i]) continue;
    const int before =
        i + 1 < wanted.size() ? children.IndexOf(wanted[i + 1]) : static_cast<int>(children.size());
    wanted[i]->MoveTo(children.IndexOf(wanted[i]) < before ? before - 1 : before);
  }
}

}  // namespace zxui
