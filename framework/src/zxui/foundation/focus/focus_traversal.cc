/*
 * Routes a focus move to the search that suits its direction and holds the helpers that the one-
 * and two-dimensional searches share. Tab moves go to the first and arrow moves to the second,
 * both from the root, while Enter and Exit start at the target that has focus now. Nothing is kept
 * between calls, so a search reads the tree as it stands at that moment.
 */
#include "zxui/foundation/focus/focus_traversal.h"

#include "base/log.h"

namespace zxui {

bool FocusSearch(const FocusTargetPtr& root, FocusDirection direction,
                 const FocusTargetVisitor& on_found) {
  switch (direction) {
    case FocusDirection::Previous:
    case FocusDirection::Next:
      return OneDimensionalFocusSearch(root, direction, on_found);
    case FocusDirection::Left:
    case FocusDirection::Right:
    case FocusDirection::Up:
    case FocusDirection::Down:
      return TwoDimensionalFocusSearch(root, direction, on_found);
    case FocusDirection::Enter: {
      const FocusTargetPtr active = root->FindActiveFocusNode();
      return active && TwoDimensionalFocusSearch(active, direction, on_found);
    }
    case FocusDirection::Exit: {
      const FocusTargetPtr active = root->FindActiveFocusNode();
      const FocusTargetPtr ancestor = active ? active->FindNonDeactivatedParent() : nullptr;
      // The root itself is not offered: when it is the nearest ancestor that is not deactivated,
      // the move fails.
      return ancestor && ancestor != root && on_found(ancestor);
    }
  }
  KLOG(kError) << "unreached branch";
  return false;
}

std::shared_ptr<FocusRequester> CustomFocusSearch(const FocusTargetPtr& target,
                                                  FocusDirection direction) {
  const FocusProperties properties = target->FetchFocusProperties();
  switch (direction) {
    case FocusDirection::Previous:
      return properties.Previous();
    case FocusDirection::Next:
      return properties.Next();
    case FocusDirection::Left:
      return properties.Left();
    case FocusDirection::Right:
      return properties.Right();
    case FocusDirection::Up:
      return properties.UP();
    case FocusDirection::Down:
      return properties.Down();
    case FocusDirection::Enter:
      return properties.Enter(direction);
    case FocusDirection::Exit:
      return properties.Exit(direction);
  }
  KLOG(kError) << "unreached branch";
  return FocusRequester::Default();
}

FocusTargetList CollectSearchChildren(const FocusTargetNode& target) {
  FocusTargetList children;
  for (FocusTargetNode* child = target.first_child(); child; child = child->next_sibling()) {
    // Skipping a child skips its whole subtree, since its own children are not raised into the
    // list.
    if (!child->IsHidden() && !child->IsDeactivated()) {
      children.push_back(child->shared_from_this());
    }
  }
  return children;
}

FocusTargetPtr RequireActiveChild(const FocusTargetNode& parent) {
  FocusTargetPtr child = parent.ActiveChild();
  if (!child) KLOG(kError) << "ActiveParent must have a focusedChild";
  return child;
}

bool IsTraversalStop(const FocusTargetNode& target) {
  return target.IsFocusable() && !target.SkipTraversal();
}

bool SearchGeneratingChildren(FocusTargetNode& parent, FocusDirection direction,
                              const std::function<bool()>& search) {
  // The children already there are tried first, so nothing more is laid out when one of them is
  // accepted.
  if (search()) return true;
  bool found = false;
  parent.SearchBeyondBounds(direction, [&](bool has_more) {
    // The searches collect the children afresh on each run, so this one can see what was just laid
    // out. `found` stays false if the callback does not run at all.
    found = search();
    KLOG(kTrace) << " founded:" << static_cast<int>(found)
                 << ",has more:" << static_cast<int>(has_more);
    return found;
  });
  return found;
}

}  // namespace zxui
