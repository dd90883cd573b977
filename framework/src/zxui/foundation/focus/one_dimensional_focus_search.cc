/*
 * Walks the focus tree depth first to find the next or previous stop for a tab move. From the root
 * the search follows the active children down to the focused target, then tries the siblings
 * beyond it and widens one level at a time as the recursion returns. Subtrees without focus are
 * entered through OneDimensionalFocusSearch again. Both directions share the sibling helpers and
 * differ in whether a target comes before or after its children.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "zxui/foundation/focus/focus_traversal.h"

namespace zxui {
namespace {

bool ForwardFocusSearch(const FocusTargetPtr& target, const FocusTargetVisitor& on_found);
bool BackwardFocusSearch(const FocusTargetPtr& target, const FocusTargetVisitor& on_found);

// Pairs a child with its sort key, so that the walk up the layout tree is done once per child and
// not in each comparison.
struct PlacedTarget {
  FocusTargetPtr target;
  // The place orders of the layout nodes from the root down to the target's.
  std::vector<int32_t> path;
};

// Vectors compare element by element and a prefix sorts first: {0, 2} comes before {0, 2, 1}, and
// that before {0, 3}.
bool CompareFocusOrder(const PlacedTarget& a, const PlacedTarget& b) { return a.path < b.path; }

// The children in the order in which a move in `direction` meets them.
FocusTargetList ChildrenInTabOrder(const FocusTargetNode& parent, FocusDirection direction) {
  FocusTargetList children = CollectSearchChildren(parent);
  std::vector<PlacedTarget> placed;
  for (FocusTargetPtr& child : children) {
    std::vector<int32_t> path;
    for (const LayoutNode* node = child->layout_node(); node; node = node->parent()) {
      path.push_back(node->place_order());
    }
    // Collected from the leaf upwards, the path must be turned so that the outermost place order
    // decides first.
    std::ranges::reverse(path);
    placed.push_back({std::move(child), std::move(path)});
  }
  // Stable, so children with equal paths keep the order of the child list.
  std::ranges::stable_sort(placed, CompareFocusOrder);
  std::ranges::transform(placed, children.begin(), &PlacedTarget::target);
  if (direction == FocusDirection::Previous) std::ranges::reverse(children);
  return children;
}

bool SearchEach(FocusTargetList::const_iterator first, FocusTargetList::const_iterator last,
                FocusDirection direction, const FocusTargetVisitor& on_found) {
  return std::any_of(first, last, [&](const FocusTargetPtr& target) {
    return OneDimensionalFocusSearch(target, direction, on_found);
  });
}

bool SearchAmongChildren(const FocusTargetPtr& parent, FocusDirection direction,
                         const FocusTargetVisitor& on_found) {
  const FocusTargetList children = ChildrenInTabOrder(*parent, direction);
  return SearchEach(children.begin(), children.end(), direction, on_found);
}

// Searches the siblings beyond the focused child; going backward, the parent comes after them.
bool SearchChildren(const FocusTargetPtr& parent, const FocusTargetPtr& focused_child,
                    FocusDirection direction, const FocusTargetVisitor& on_found) {
  const FocusTargetList children = ChildrenInTabOrder(*parent, direction);
  const auto focused = std::ranges::find(children, focused_child);
  // A focused child that is hidden or deactivated is missing from the list, which leaves no
  // position to go on from.
  if (focused == children.end()) {
    KLOG(kError) << "focus_target_node is not child of source";
    return false;
  }
  // The list already runs in the direction of travel, so the rest of it is right both ways: with
  // children A, B, C and focus on B, Next tries C, while Previous has C, B, A and tries A.
  if (SearchEach(focused + 1, children.end(), direction, on_found)) return true;
  return direction == FocusDirection::Previous && parent->IsFocusable() && !parent->IsRoot() &&
         on_found(parent);
}

bool GenerateAndSearchChildren(const FocusTargetPtr& parent, const FocusTargetPtr& focused_child,
                               FocusDirection direction, const FocusTargetVisitor& on_found) {
  return SearchGeneratingChildren(*parent, direction, [&] {
    return SearchChildren(parent, focused_child, direction, on_found);
  });
}

bool IsActiveParent(const FocusTargetPtr& target) {
  return target->GetFocusStateValue() == FocusStateValue::ActiveParent;
}

// The focused target is ruled out so that a move cannot end where it began; a forward search then
// goes on into its children.
bool CanMoveTo(const FocusTargetPtr& target) {
  return !target->GetFocusState().IsFocused() && IsTraversalStop(*target);
}

bool ForwardFocusSearch(const FocusTargetPtr& target, const FocusTargetVisitor& on_found) {
  constexpr FocusDirection kNext = FocusDirection::Next;
  if (!IsActiveParent(target)) {
    // A target that can be moved to settles the outcome for its subtree: if `on_found` refuses it,
    // its children are not tried.
    return CanMoveTo(target) ? on_found(target) : SearchAmongChildren(target, kNext, on_found);
  }
  const FocusTargetPtr child = RequireActiveChild(*target);
  return child && (ForwardFocusSearch(child, on_found) ||
                   GenerateAndSearchChildren(target, child, kNext, on_found));
}

bool BackwardFocusSearch(const FocusTargetPtr& target, const FocusTargetVisitor& on_found) {
  constexpr FocusDirection kPrevious = FocusDirection::Previous;
  if (!IsActiveParent(target)) {
    return SearchAmongChildren(target, kPrevious, on_found) ||
           (CanMoveTo(target) && on_found(target));
  }
  const FocusTargetPtr child = RequireActiveChild(*target);
  if (!child) return false;
  // What lies inside the focused target comes after it.
  if (!IsActiveParent(child)) return GenerateAndSearchChildren(target, child, kPrevious, on_found);
  return BackwardFocusSearch(child, on_found) ||
         GenerateAndSearchChildren(target, child, kPrevious, on_found) ||
         (IsTraversalStop(*child) && on_found(child));
}

}  // namespace

bool OneDimensionalFocusSearch(const FocusTargetPtr& target, FocusDirection direction,
                               const FocusTargetVisitor& on_found) {
  if (direction == FocusDirection::Next) return ForwardFocusSearch(target, on_found);
  if (direction == FocusDirection::Previous) return BackwardFocusSearch(target, on_found);
  KLOG(kError) << "This function should only be used for 1-D focus search";
  return false;
}

}  // namespace zxui
