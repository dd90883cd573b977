#include "zxui/foundation/focus/focus_requester_node.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "zxui/foundation/focus/focus_requester_impl.h"
#include "zxui/foundation/focus/weak_list.h"

namespace zxui {

void FocusRequesterNode::Attach(const std::shared_ptr<FocusRequester>& requester) {
  if (!requester) {
    KLOG(kError) << "requester is null. Use FocusRequester::Create() to create new one";
    return;
  }
  requester_ = std::static_pointer_cast<FocusRequesterImpl>(requester);
  requester_->AddNode(weak_from_this());
}

void FocusRequesterNode::Detach() {
  SetFrameScheduler(nullptr);
  if (requester_) requester_->RemoveNode(weak_from_this());
  ClearParent();
}

void FocusRequesterNode::SetParent(const std::shared_ptr<FocusRequesterNode>& parent) {
  if (parent == parent_.lock()) return;
  ClearParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(weak_from_this());
}

void FocusRequesterNode::ClearParent() {
  if (const auto parent = std::exchange(parent_, {}).lock()) {
    RemoveWeak(parent->children_, weak_from_this());
  }
}

void FocusRequesterNode::SetFrameScheduler(FrameScheduler* scheduler) {
  FrameScheduler* const previous = std::exchange(scheduler_, scheduler);
  if (!requester_ || previous == scheduler) return;
  if (previous) requester_->OnNodeLeftTree(previous);
  if (scheduler) requester_->SetFrameScheduler(scheduler);
}

void FocusRequesterNode::AddFocusTarget(FocusTargetNode* target) {
  targets_.push_back(target->weak_from_this());
}

void FocusRequesterNode::RemoveFocusTarget(FocusTargetNode* target) {
  RemoveWeak(targets_, target->weak_from_this());
}

bool FocusRequesterNode::ForEachFocusTarget(
    const std::function<bool(FocusTargetNode*)>& visit) const {
  const auto visit_targets_of = [&](const auto& node) {
    return std::ranges::any_of(LockAll(node->targets_),
                               [&](const auto& target) { return visit(target.get()); });
  };
  return visit_targets_of(this) || std::ranges::any_of(LockAll(children_), visit_targets_of);
}

void FocusRequesterNode::CollectFocusTargets(FocusTargetList& out) const {
  for (const auto& target : LockAll(targets_)) {
    if (target->IsFocusable()) {
      out.push_back(target);
    } else {
      target->CollectFocusableChildren(out);
    }
  }
  for (const auto& child : LockAll(children_)) child->CollectFocusTargets(out);
}

bool FocusRequesterNode::RequestFocus() const {
  return ForEachFocusTarget(&FocusTargetNode::RequestFocus);
}

bool FocusRequesterNode::CaptureFocus() const {
  return ForEachFocusTarget(&FocusTargetNode::CaptureFocus);
}

bool FocusRequesterNode::FreeFocus() const {
  return ForEachFocusTarget(&FocusTargetNode::FreeFocus);
}

bool FocusRequesterNode::SaveFocusedChild() const {
  return !IsBoundToMarker() && ForEachFocusTarget(&FocusTargetNode::SaveFocusedChild);
}

bool FocusRequesterNode::RestoreFocusedChild() const {
  return !IsBoundToMarker() && ForEachFocusTarget(&FocusTargetNode::RestoreFocusedChild);
}

bool FocusRequesterNode::IsBoundToMarker() const {
  return requester_ == FocusRequester::Default() || requester_ == FocusRequester::Cancel();
}

}  // namespace zxui
