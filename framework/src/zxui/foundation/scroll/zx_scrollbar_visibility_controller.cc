/*
 * Shows the scrollbar on scrolling or hovering and hides it again after a delay. While it is
 * pinned, by kAlways or by hovering in kHover, presses and scrolls leave it alone.
 */
#include "framework/zxui/foundation/scroll/zx_scrollbar_visibility_controller.h"

#include <utility>

namespace zxui {

ScrollbarVisibilityControllerImpl::ScrollbarVisibilityControllerImpl(ZXValue<ScrollbarMode> mode)
    : mode_(std::move(mode)) {}

void ScrollbarVisibilityControllerImpl::OnPress() {
  if (!IsPinned()) active_ = true;
}

void ScrollbarVisibilityControllerImpl::OnRelease() {
  if (IsPinned()) return;
  active_ = false;
  DismissDelayed();
}

void ScrollbarVisibilityControllerImpl::OnScroll(double delta, bool hold) {
  if (mode() == ScrollbarMode::kNever) {
    DismissDelayed();
    visible_.SetIfNotEqual(false);
    return;
  }
  if (IsPinned() || WithinEpsilon(delta, 0)) return;
  Show();
  // During a drag with the pointer down no timer is started; OnRelease does that.
  if (!hold || !active_) DismissDelayed();
}

void ScrollbarVisibilityControllerImpl::OnHoverEnter() {
  // Recorded in every mode, so that it is right if the mode changes to kHover while the pointer is
  // here.
  hovered_ = true;
  if (mode() != ScrollbarMode::kHover) return;
  active_ = true;
  Show();
}

void ScrollbarVisibilityControllerImpl::OnHoverExit() {
  hovered_ = false;
  if (mode() != ScrollbarMode::kHover) return;
  active_ = false;
  DismissDelayed();
}

ZXValue<bool> ScrollbarVisibilityControllerImpl::Visible() const {
  return mode_.Zip(visible_.AsValue(), [](ScrollbarMode mode, bool visible) {
    return mode == ScrollbarMode::kAlways || (mode != ScrollbarMode::kNever && visible);
  });
}

void ScrollbarVisibilityControllerImpl::Show() {
  // A timer from an earlier scroll would otherwise hide the bar just shown.
  dismiss_task_.Cancel();
  visible_.SetIfNotEqual(true);
}

void ScrollbarVisibilityControllerImpl::DismissDelayed() {
  // Captures the value and not this, so the task does not depend on the controller's lifetime.
  dismiss_task_.Post([visible = visible_] { visible.SetIfNotEqual(false); }, kDismissDelayMs);
}

bool ScrollbarVisibilityControllerImpl::IsPinned() const {
  return mode() == ScrollbarMode::kAlways || (mode() == ScrollbarMode::kHover && hovered_);
}

}  // namespace zxui
