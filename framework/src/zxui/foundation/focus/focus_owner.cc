#include "framework/zxui/foundation/focus/focus_owner.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/zxui/foundation/focus/concrete_view_focus_target.h"
#include "framework/zxui/foundation/focus/zx_key_input_event_node.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/view/zx_key_event.h"
#include "framework/zxui/foundation/view/zx_native_view_root.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "zxui/foundation/focus/focus_traversal.h"

namespace zxui {

// The top of the focus tree, bound to the root widget. It holds focus when no other target does.
class RootFocusTargetNode final : public ConcreteViewFocusTarget {
 public:
  RootFocusTargetNode() : ConcreteViewFocusTarget(Variant(false)) {}

  bool IsRoot() const override { return true; }

  // The root widget keeps its platform focus.
  bool ClearFocus(bool force, bool refresh) override {
    return FocusTargetNode::ClearFocus(force, refresh);  // NOLINT(bugprone-parent-virtual-call)
  }

  void OnNativeViewFocusChanged(bool focused) override {
    KLOG(kTrace) << " root native view focus changed:" << static_cast<int>(focused);
    if (!owner()) return;
    FocusOwner* focus_owner = owner()->GetFocusOwner();
    focused ? focus_owner->TakeFocus() : focus_owner->ReleaseFocus();
  }

  bool RequestNativeViewFocus() {
    if (native_view()) return native_view()->RequestFocus();
    KLOG(kError) << "please attach native view";
    return false;
  }
};

namespace {

class DetachedFocusManager final : public FocusManager {
 public:
  void ClearFocus(bool /*force*/) override {}
  bool MoveFocus(FocusDirection /*direction*/) override { return false; }
};

std::optional<FocusDirection> NavigationDirectionOf(const KeyEvent& event) {
  if (event.type != KeyEventType::kKeyDown) return std::nullopt;
  if (event.key_code == KeyCode::kBack) return FocusDirection::Exit;
  if (event.key_code != KeyCode::kTab) return std::nullopt;
  return event.modifiers == KeyModifiers::kShift ? FocusDirection::Previous : FocusDirection::Next;
}

// These two take a share of the root because a focus callback may free the tree and its owner.
void ReturnFocusToRoot(FocusTargetPtr root, bool force) {
  using Result = CustomDestinationResult;
  if (!force && root->PerformCustomClearFocus(FocusDirection::Exit) != Result::None) return;
  if (!root->GetFocusState().HasFocus() || !root->ClearFocus(force, /*refresh=*/true)) return;
  root->SetFocusStateValue(FocusStateValue::Active);
}

bool MoveFocusBelow(FocusTargetPtr root, FocusDirection direction) {
  const FocusTargetPtr source = root->FindActiveFocusNode();
  if (!source) return false;
  const auto custom = CustomFocusSearch(source, direction);
  if (custom == FocusRequester::Cancel()) return false;
  if (custom != FocusRequester::Default()) return custom->RequestFocus();

  bool cancelled = false;
  const bool found = FocusSearch(root, direction, [&](const FocusTargetPtr& destination) {
    const CustomDestinationResult result = destination->PerformCustomRequestFocus(direction);
    if (result != CustomDestinationResult::None) {
      cancelled = result != CustomDestinationResult::Redirected;
      return true;
    }
    if (destination->PerformRequestFocus()) return true;
    // The source's callback has kept focus or sent it elsewhere, and would do so for every offer.
    const FocusTargetPtr active = root->FindActiveFocusNode();
    cancelled = active && active != root;
    return cancelled;
  });
  if (found) return !cancelled;

  // From the root, the same move reaches the other end of the tab order.
  const bool wraps = direction == FocusDirection::Next || direction == FocusDirection::Previous;
  if (!wraps || source == root) return false;
  ReturnFocusToRoot(root, /*force=*/false);
  return root->GetFocusState().IsFocused() && MoveFocusBelow(root, direction);
}

}  // namespace

FocusManager& FocusManager::Of(View* view) {
  static DetachedFocusManager detached;
  if (view && view->owner()) return *view->owner()->GetFocusOwner();
  return detached;
}

FocusOwner::FocusOwner(NativeViewRoot* native_root)
    : root_focus_node_(std::make_shared<RootFocusTargetNode>()),
      root_key_input_node_(std::make_shared<KeyInputEventNode>(
          nullptr, [self = base::WeakRef(this, lifetime_)](const KeyEvent& event) {
            return self && self->HandleNavigationKey(event);
          })) {
  root_focus_node_->Attach(native_root);
}

FocusOwner::~FocusOwner() { root_focus_node_->SetOwner(nullptr); }

void FocusOwner::Attach(Owner* owner) {
  root_focus_node_->SetOwner(owner);
  root_key_input_node_->SetOwner(owner);
}

void FocusOwner::Detach() {
  root_focus_node_->DetachFromParent();
  root_key_input_node_->DetachFromParent();
}

std::shared_ptr<KeyInputEventNode> FocusOwner::GetRootKeyInputNode() const {
  return root_key_input_node_;
}

std::shared_ptr<FocusTargetNode> FocusOwner::GetRootFocusNode() const { return root_focus_node_; }

void FocusOwner::ClearFocus(bool force) { ReturnFocusToRoot(root_focus_node_, force); }

bool FocusOwner::MoveFocus(FocusDirection direction) {
  return MoveFocusBelow(root_focus_node_, direction);
}

bool FocusOwner::DispatchKeyEvent(const KeyEvent& event) {
  const FocusTargetPtr active = root_focus_node_->FindActiveFocusNode();
  if (!active) {
    KLOG(kTrace) << "no active focus node";
    return false;
  }
  KeyInputEventNode* node = active->KeyInputNodeBelow();
  if (!node) node = active->KeyInputNodeAbove();
  std::vector<std::shared_ptr<KeyInputEventNode>> path;
  for (; node; node = node->parent()) path.push_back(node->shared_from_this());

  // A node whose view an earlier handler has unmounted has lost its owner, and hears no more.
  return std::any_of(path.rbegin(), path.rend(),
                     [&](const auto& n) { return n->owner() && n->OnPreviewKeyEvent(event); }) ||
         std::ranges::any_of(path,
                             [&](const auto& n) { return n->owner() && n->OnKeyEvent(event); });
}

bool FocusOwner::HandleNavigationKey(const KeyEvent& event) {
  if (!root_focus_node_->GetFocusState().HasFocus()) {
    KLOG(kTrace) << "root view no focus";
    return false;
  }
  const std::optional<FocusDirection> direction = NavigationDirectionOf(event);
  return direction && MoveFocus(*direction);
}

void FocusOwner::OnHiddenChanged(LayoutNode* layout_node, bool hidden) {
  const FocusTargetPtr active = hidden ? root_focus_node_->FindActiveFocusNode() : nullptr;
  if (!active) return;
  // The views inside are told only later that they are hidden.
  const LayoutNode* ancestor = active->layout_node();
  while (ancestor && ancestor != layout_node) ancestor = ancestor->parent();
  if (ancestor || active->IsHidden()) ClearFocus(/*force=*/true);
}

bool FocusOwner::RequestFocus(NativeView* view) {
  if (!view) return false;
  if (!root_focus_node_->GetFocusState().HasFocus()) {
    KLOG(kError) << " must request root focus node first";
  }
  const auto alive = lifetime_.Watch();
  const bool was_requesting = std::exchange(requesting_, true);
  const bool focused = view->RequestFocus();
  if (alive) requesting_ = was_requesting;
  return focused;
}

bool FocusOwner::RequestRootNodeFocus() {
  if (!root_focus_node_->GetFocusState().HasFocus()) {
    return root_focus_node_->RequestNativeViewFocus();
  }
  KLOG(kError) << "should not reach here";
  return true;
}

void FocusOwner::TakeFocus() {
  KLOG(kTrace) << "own take focus";
  native_focused_ = true;
  if (!requesting_ && !root_focus_node_->GetFocusState().HasFocus()) {
    root_focus_node_->SetFocusStateValue(FocusStateValue::Active);
  }
}

void FocusOwner::ReleaseFocus() {
  KLOG(kTrace) << "owner lost focus";
  native_focused_ = false;
  if (!requesting_) ClearFocus(/*force=*/true);
}

}  // namespace zxui
