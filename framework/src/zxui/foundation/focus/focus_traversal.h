#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/focus/focus_target_node.h"

// The searches behind a focus move. Each offers targets to `on_found` and returns whether it
// accepted one. They keep no state and do not wrap around.
namespace zxui {

using FocusTargetPtr = std::shared_ptr<FocusTargetNode>;

bool FocusSearch(const FocusTargetPtr& root, FocusDirection direction,
                 const FocusTargetVisitor& on_found);

// Where the properties of `target` send a move; FocusRequester::Default() when they do not.
std::shared_ptr<FocusRequester> CustomFocusSearch(const FocusTargetPtr& target,
                                                  FocusDirection direction);

// In tab order: a target before its children, and children in the order of their placement.
bool OneDimensionalFocusSearch(const FocusTargetPtr& target, FocusDirection direction,
                               const FocusTargetVisitor& on_found);

// By geometry, from the innermost group around the focused target outwards.
bool TwoDimensionalFocusSearch(const FocusTargetPtr& target, FocusDirection direction,
                               const FocusTargetVisitor& on_found);

// The nearest of `targets` that lies in `direction` from `source`, or null.
FocusTargetPtr FindBestCandidate(const Rect& source, FocusDirection direction,
                                 const FocusTargetList& targets);

// The direct children that are neither hidden nor deactivated.
FocusTargetList CollectSearchChildren(const FocusTargetNode& target);

// The active child of an ActiveParent; logs an error when there is none.
FocusTargetPtr RequireActiveChild(const FocusTargetNode& parent);

// Whether a move may stop at the target.
bool IsTraversalStop(const FocusTargetNode& target);

// Runs `search` over the children that `parent` has, and again for each one that its lazy view, if
// any, lays out beyond the viewport.
bool SearchGeneratingChildren(FocusTargetNode& parent, FocusDirection direction,
                              const std::function<bool()>& search);

}  // namespace zxui
