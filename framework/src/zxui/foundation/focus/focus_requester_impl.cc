#include "zxui/foundation/focus/focus_requester_impl.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/scoped.h"
#include "zxui/foundation/focus/focus_requester_node.h"
#include "zxui/foundation/focus/weak_list.h"

namespace zxui {

std::shared_ptr<FocusRequester> FocusRequester::Create() {
  return std::make_shared<FocusRequesterImpl>();
}

std::shared_ptr<FocusRequester> FocusRequester::Default() {
  static const auto* const requester = new std::shared_ptr(Create());
  return *requester;
}

std::shared_ptr<FocusRequester> FocusRequester::Cancel() {
  static const auto* const requester = new std::shared_ptr(Create());
  return *requester;
}

FocusRequesterImpl::~FocusRequesterImpl() { SetFrameScheduler(nullptr); }

void FocusRequesterImpl::AddNode(std::weak_ptr<FocusRequesterNode> node) {
  nodes_.push_back(std::move(node));
}

void FocusRequesterImpl::RemoveNode(const std::weak_ptr<FocusRequesterNode>& node) {
  RemoveWeak(nodes_, node);
}

void FocusRequesterImpl::SetFrameScheduler(FrameScheduler* scheduler) {
  if (!scheduler_) {
    scheduler_ = scheduler;
    ScheduleDeferredRequest();
  } else if (!scheduler) {
    if (request_ == Request::kPending) scheduler_->RemovePostFrameCallback(this);
    request_ = Request::kNone;
    scheduler_ = nullptr;
  }
}

void FocusRequesterImpl::OnNodeLeftTree(FrameScheduler* scheduler) {
  if (scheduler != scheduler_) return;
  FrameScheduler* successor = nullptr;
  for (const auto& node : LockAll(nodes_)) {
    if (node->frame_scheduler() == scheduler) return;
    if (!successor) successor = node->frame_scheduler();
  }
  SetFrameScheduler(nullptr);
  SetFrameScheduler(successor);
}

void FocusRequesterImpl::CollectFocusTargets(FocusTargetList& out) {
  // The enter destination of a group among the targets may name this requester again.
  if (collecting_) return;
  const base::ScopedValue collecting(collecting_, true);
  for (const auto& node : LockAll(nodes_)) node->CollectFocusTargets(out);
}

bool FocusRequesterImpl::RequestFocus() { return AnyNode(&FocusRequesterNode::RequestFocus); }

bool FocusRequesterImpl::CaptureFocus() { return AnyNode(&FocusRequesterNode::CaptureFocus); }

bool FocusRequesterImpl::FreeFocus() { return AnyNode(&FocusRequesterNode::FreeFocus); }

bool FocusRequesterImpl::SaveFocusedChild() {
  return AnyNode(&FocusRequesterNode::SaveFocusedChild);
}

bool FocusRequesterImpl::RestoreFocusedChild() {
  return AnyNode(&FocusRequesterNode::RestoreFocusedChild);
}

void FocusRequesterImpl::PostRequestFocus(std::function<void(bool)> callback) {
  if (request_ == Request::kPending) return;
  if (nodes_.empty()) {
    KLOG(kError) << "dangling focus requester";
    return;
  }
  if (callback) callbacks_.push_back(std::move(callback));
  request_ = Request::kDeferred;
  ScheduleDeferredRequest();
}

void FocusRequesterImpl::OnPostFrame() {
  request_ = Request::kNone;
  // A callback may post again, or drop the last reference to this requester.
  const auto callbacks = std::exchange(callbacks_, {});
  const bool focused = RequestFocus();
  KLOG(kTrace) << "PostRequestFocused: " << static_cast<int>(focused);
  for (const auto& callback : callbacks) callback(focused);
}

bool FocusRequesterImpl::AnyNode(bool (FocusRequesterNode::*operation)() const) const {
  return std::ranges::any_of(LockAll(nodes_), std::mem_fn(operation));
}

void FocusRequesterImpl::ScheduleDeferredRequest() {
  if (!scheduler_ || request_ != Request::kDeferred) return;
  request_ = Request::kPending;
  scheduler_->AddPostFrameCallback(this);
}

}  // namespace zxui
