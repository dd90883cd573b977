// How a focus target changes state. What it answers about the tree is in
// focus_target_node_queries.cc.

#include "framework/zxui/foundation/focus/focus_target_node.h"

#include <utility>

#include "base/scoped.h"
#include "framework/zxui/foundation/focus/focus_owner.h"
#include "framework/zxui/foundation/focus/zx_focus_event_modifier_element.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "zxui/foundation/focus/focus_properties_node.h"
#include "zxui/foundation/focus/focus_requester_node.h"

namespace zxui {
namespace {

using State = FocusStateValue;
using Result = CustomDestinationResult;

Result RedirectTo(const std::shared_ptr<FocusRequester>& destination) {
  if (destination == FocusRequester::Default()) return Result::None;
  if (destination == FocusRequester::Cancel()) return Result::Cancelled;
  return destination->RequestFocus() ? Result::Redirected : Result::RedirectFailed;
}

}  // namespace

std::shared_ptr<FocusTargetNode> FocusTargetNode::Create(ZXObservableObject&& deactivation) {
  return std::make_shared<FocusTargetNode>(std::move(deactivation));
}

FocusTargetNode::FocusTargetNode(ZXObservableObject&& deactivation)
    : deactivation_(std::move(deactivation)) {
  // A value that cannot change never notifies, and watching it would only cost a node.
  if (deactivation_.IsStateless()) return;
  deactivation_.AsObserver(
      [this](const Variant& deactivated) { OnDeactivationChanged(deactivated.AsBoolean()); });
}

FocusTargetNode::~FocusTargetNode() { SetFocusPropertiesNode(nullptr); }

void FocusTargetNode::OnAttach() { attached_ = true; }

void FocusTargetNode::OnDetach() {
  ClearFocusIfIneligible();
  UnregisterFromRequester();
  attached_ = false;
}

void FocusTargetNode::SetHidden(ZXObservableObject&& hidden) {
  hidden_ = std::move(hidden);
  hidden_.AsObserver(
      [this](const Variant& is_hidden) {
        if (is_hidden.AsBoolean() && state_.HasFocus()) ForceClearTreeFocus();
      },
      /*notify_now=*/true);
}

void FocusTargetNode::SetFocusPropertiesNode(const std::shared_ptr<FocusPropertiesNode>& node) {
  const uint64_t id = framework::ObserverIdOf(this);
  if (const auto previous = std::exchange(properties_node_, node).lock()) previous->UnObserve(id);
  if (node) node->Observe(id, [this](const Variant&) { ClearFocusIfIneligible(); });
}

void FocusTargetNode::SetFocusEventNode(const std::shared_ptr<OnFocusEventNode>& node) {
  event_node_ = node;
}

void FocusTargetNode::SetFocusRequesterNode(std::weak_ptr<FocusRequesterNode>&& node) {
  UnregisterFromRequester();
  requester_node_ = std::move(node);
  RegisterWithRequester();
}

void FocusTargetNode::SetBeyondBoundsLayout(const std::shared_ptr<BeyondBoundsLayout>& layout) {
  beyond_bounds_layout_ = layout;
}

bool FocusTargetNode::RequestFocus() {
  const Result custom = PerformCustomRequestFocus(FocusDirection::Enter);
  return custom == Result::None ? PerformRequestFocus() : custom == Result::Redirected;
}

bool FocusTargetNode::PerformRequestFocus() {
  if (IsDeactivated()) {
    KLOG(kWarning) << "Ignore node can not request focus";
    return false;
  }
  if (IsHidden()) {
    KLOG(kWarning) << "an invisible node request focus";
    return false;
  }
  if (!FetchFocusProperties().CanFocus()) {
    return FindChildCorrespondingToFocusEnter(FocusDirection::Enter,
                                              &FocusTargetNode::PerformRequestFocus);
  }
  if (state_.value() == State::ActiveParent) {
    if (!ClearChildFocus(/*force=*/false, /*refresh=*/true) || !GrantFocus()) return false;
  } else if (!state_.IsFocused() && !RequestFocusFromParent()) {
    return false;
  }
  RefreshFocusEventNodes();
  return true;
}

bool FocusTargetNode::RequestFocusFromParent() {
  const auto parent = EffectiveParent();
  if (!parent) return RequestFocusForOwner() && GrantFocus();
  const State state_before = parent->state_.value();
  if (!parent->RequestFocusForChild(this)) return false;
  if (parent->state_.value() != state_before) parent->RefreshFocusEventNodes();
  return true;
}

bool FocusTargetNode::RequestFocusForChild(FocusTargetNode* child) {
  if (child->EffectiveParent().get() != this) {
    KLOG(kError) << "Non child node cannot request focus";
    return false;
  }
  switch (state_.value()) {
    case State::Active:
      if (!child->GrantFocus()) return false;
      state_.set_value(State::ActiveParent);
      return true;
    case State::ActiveParent:
      if (!ClearChildFocus(/*force=*/false, /*refresh=*/true)) return false;
      // The callback of the target that lost focus may have sent it outside this one, or cleared
      // it.
      if (state_.value() != State::ActiveParent) {
        return state_.HasFocus() && RequestFocusForChild(child);
      }
      if (child->GrantFocus()) return true;
      // A path that ends nowhere would get no keys, not even Tab.
      state_.set_value(State::Active);
      ForceClearTreeFocus();
      return false;
    case State::Captured:
      return false;
    case State::Inactive:
      // Focus comes down from the root: this target takes it first, and then hands it on.
      if (const auto parent = EffectiveParent()) {
        if (!parent->RequestFocusForChild(this) || !RequestFocusForChild(child)) return false;
        parent->RefreshFocusEventNodes();
        return true;
      }
      if (!RequestFocusForOwner()) return false;
      state_.set_value(State::Active);
      return RequestFocusForChild(child);
  }
  KLOG(kError) << "unreached branch";
  return false;
}

bool FocusTargetNode::RequestFocusForOwner() {
  return layout_node_ && layout_node_->GetOwner() && owner() &&
         owner()->GetFocusOwner()->RequestRootNodeFocus();
}

bool FocusTargetNode::GrantFocus() {
  if (state_.IsFocused()) return true;
  // The callbacks of the target that has just lost focus may have changed this one.
  if (!attached_) {
    KLOG(kError) << "can not  grant  current node focus: because it is unmounted. Maybe you  "
                    "remove the focus node in FoucsEvent callback";
    return false;
  }
  if (IsDeactivated()) {
    KLOG(kError) << "can not  grant  current node focus: because it is ignore. Maybe you  "
                    "change focusable to false in FoucsEvent callback";
    return false;
  }
  if (IsHidden()) {
    KLOG(kError) << "can not  grant  current node focus: because it is invisible. Maybe you  "
                    "change visbility to false in FoucsEvent callback";
    return false;
  }
  state_.set_value(State::Active);
  return true;
}

bool FocusTargetNode::ClearFocus(bool force, bool refresh) {
  if (!state_.HasFocus()) return true;
  if (state_.IsCaptured() && !force) return false;
  if (state_.value() == State::ActiveParent && !ClearChildFocus(force, refresh)) return false;
  ChangeState(State::Inactive, refresh);
  // The callback may have asked for focus again.
  return !state_.HasFocus();
}

bool FocusTargetNode::ClearChildFocus(bool force, bool refresh) {
  // A child that has only just been deactivated still lies on the focused path.
  const auto child = ActiveChild(/*skip_deactivated=*/state_.value() != State::ActiveParent);
  // If the child's callback gives focus to another target below this one, that stands.
  if (child) return child->ClearFocus(force, refresh) && !ActiveChild();
  KLOG(kError) << "ActiveParent must have a focusedChild";
  return true;
}

bool FocusTargetNode::CaptureFocus() {
  if (!state_.IsFocused()) return false;
  if (!state_.IsCaptured()) ChangeState(State::Captured);
  return true;
}

bool FocusTargetNode::FreeFocus() {
  if (!state_.IsFocused()) return false;
  if (state_.IsCaptured()) ChangeState(State::Active);
  return true;
}

bool FocusTargetNode::SaveFocusedChild() {
  saved_child_.reset();
  saved_self_ = state_.IsFocused();
  if (saved_self_) return true;
  if (!state_.HasFocus()) {
    KLOG(kTrace) << "current node has no focus";
    return false;
  }
  const auto child = ActiveChild();
  if (!child) {
    KLOG(kError) << "no  active child";
    return false;
  }
  saved_child_ = child;
  return child->SaveFocusedChild();
}

bool FocusTargetNode::RestoreFocusedChild() {
  if (const auto child = saved_child_.lock()) return child->RestoreFocusedChild();
  return std::exchange(saved_self_, false) && RequestFocus();
}

Result FocusTargetNode::PerformCustomRequestFocus(FocusDirection direction) {
  if (state_.IsFocused()) return Result::None;
  if (state_.HasFocus()) return PerformCustomClearFocusBelow(direction);

  const auto parent = EffectiveParent();
  if (!parent) return Result::None;
  if (parent->state_.IsCaptured()) return Result::Cancelled;
  const bool enters_parent = parent->state_.value() != State::ActiveParent;
  const Result further_out = parent->PerformCustomRequestFocus(direction);
  return further_out == Result::None && enters_parent ? parent->PerformCustomEnterFocus(direction)
                                                      : further_out;
}

Result FocusTargetNode::PerformCustomClearFocus(FocusDirection direction) {
  if (state_.IsCaptured()) return Result::Cancelled;
  if (state_.value() != State::ActiveParent) return Result::None;
  const Result further_in = PerformCustomClearFocusBelow(direction);
  return further_in == Result::None ? PerformCustomExitFocus(direction) : further_in;
}

Result FocusTargetNode::PerformCustomClearFocusBelow(FocusDirection direction) {
  if (const auto child = ActiveChild()) return child->PerformCustomClearFocus(direction);
  KLOG(kError) << "active parent can not find a active child";
  return Result::None;
}

Result FocusTargetNode::PerformCustomEnterFocus(FocusDirection direction) {
  if (in_custom_enter_) return Result::None;
  const base::ScopedValue running(in_custom_enter_, true);
  return RedirectTo(FetchFocusProperties().Enter(direction));
}

Result FocusTargetNode::PerformCustomExitFocus(FocusDirection direction) {
  if (in_custom_exit_) return Result::None;
  const base::ScopedValue running(in_custom_exit_, true);
  return RedirectTo(FetchFocusProperties().Exit(direction));
}

void FocusTargetNode::RefreshFocusEventNodes() {
  const auto keep_state_alive = shared_from_this();
  if (const auto event_node = event_node_.lock()) event_node->OnFocusEvent(state_);
}

void FocusTargetNode::ChangeState(FocusStateValue value, bool refresh) {
  state_.set_value(value);
  if (refresh) RefreshFocusEventNodes();
}

void FocusTargetNode::OnDeactivationChanged(bool deactivated) {
  if (state_.IsFocused()) {
    if (deactivated) ForceClearTreeFocus();
  } else if (!deactivated) {
    // While the target was deactivated, focus went past it to the targets below.
    const bool focus_below = ActiveChild() != nullptr;
    ChangeState(focus_below ? State::ActiveParent : State::Inactive, /*refresh=*/focus_below);
  }
}

void FocusTargetNode::ClearFocusIfIneligible() {
  if (state_.IsFocused() && (!IsFocusable() || IsDeactivated())) ForceClearTreeFocus();
}

void FocusTargetNode::ForceClearTreeFocus() {
  if (owner()) owner()->GetFocusOwner()->ClearFocus(/*force=*/true);
}

void FocusTargetNode::RegisterWithRequester() {
  const auto requester_node = requester_node_.lock();
  if (!requester_node) return;
  const auto parent = EffectiveParent();
  const bool is_topmost = !parent || parent->requester_node_.lock() != requester_node;
  if (is_topmost) requester_node->AddFocusTarget(this);
}

void FocusTargetNode::UnregisterFromRequester() {
  if (const auto requester_node = requester_node_.lock()) requester_node->RemoveFocusTarget(this);
}

}  // namespace zxui
