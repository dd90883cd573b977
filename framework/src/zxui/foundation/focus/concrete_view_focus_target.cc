#include "framework/zxui/foundation/focus/concrete_view_focus_target.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/focus/focus_owner.h"
#include "framework/zxui/foundation/view/zx_native_view.h"
#include "framework/zxui/foundation/view/zx_owner.h"

// A focus callback may unmount the view, so the owner and the native view are checked anew after
// every step that notifies.
namespace zxui {

ConcreteViewFocusTarget::ConcreteViewFocusTarget(ZXObservableObject&& deactivation)
    : FocusTargetNode(std::move(deactivation)) {}

ConcreteViewFocusTarget::~ConcreteViewFocusTarget() = default;

void ConcreteViewFocusTarget::Attach(NativeView* native_view) {
  if (!native_view) {
    KLOG(kError) << " attach native view is null";
    return;
  }
  if (native_view_) {
    KLOG(kError) << " attach native view call call only once";
    return;
  }
  native_view_ = native_view;
  native_view->SetFocusCallback([weak_self = weak_from_this()](bool focused) {
    if (const auto self = weak_self.lock()) {
      static_cast<ConcreteViewFocusTarget&>(*self).OnNativeViewFocusChanged(focused);
    }
  });
}

void ConcreteViewFocusTarget::OnDetach() {
  FocusTargetNode::OnDetach();
  native_view_ = nullptr;
}

bool ConcreteViewFocusTarget::PerformRequestFocus() {
  if (!owner()) {
    KLOG(kError) << "a target outside the focus tree requests focus";
    return false;
  }
  if (!native_view_) {
    KLOG(kError) << "please attach native view first";
    return false;
  }
  if (!FocusTargetNode::PerformRequestFocus() || !owner()) return false;
  // Focus went on to a target inside, or a callback has moved it: the widget must not take it back.
  if (!GetFocusState().IsFocused()) return true;
  if (owner()->GetFocusOwner()->RequestFocus(native_view_)) return true;
  KLOG(kWarning) << "request focus failed, clear current node focus force";
  if (owner()) owner()->GetFocusOwner()->ClearFocus(/*force=*/true);
  return false;
}

bool ConcreteViewFocusTarget::ClearFocus(bool force, bool refresh) {
  if (!native_view_) {
    KLOG(kError) << "please attach native view first";
    return false;
  }
  if (!FocusTargetNode::ClearFocus(force, refresh)) {
    KLOG(kWarning) << "the target keeps its focus";
    return false;
  }
  if (native_view_) native_view_->ClearFocus();
  return true;
}

void ConcreteViewFocusTarget::OnNativeViewFocusChanged(bool focused) {
  if (focused == GetFocusState().IsFocused() || !owner() || !native_view_) return;
  if (focused) {
    if (!RequestFocus() && native_view_) native_view_->ClearFocus();
    return;
  }
  owner()->GetFocusOwner()->ClearFocus();
  const bool kept_focus = GetFocusState().IsFocused() && owner();
  if (kept_focus && !owner()->GetFocusOwner()->RequestFocus(native_view_)) {
    KLOG(kError) << "sync focus state failed";
  }
}

}  // namespace zxui
