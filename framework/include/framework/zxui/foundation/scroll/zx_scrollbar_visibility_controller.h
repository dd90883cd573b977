#pragma once

#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"

namespace zxui {

// Decides from a `ScrollbarMode` and the user's doings when a scrollbar shows. GUI thread only.
class ScrollbarVisibilityController {
 public:
  static constexpr uint64_t kDismissDelayMs = 1000;

  virtual ~ScrollbarVisibilityController() = default;

  // Any press in the scroll area, on the thumb or not.
  virtual void OnPress() = 0;
  virtual void OnRelease() = 0;
  // With `hold`, a step during a press keeps the scrollbar until the release.
  virtual void OnScroll(double delta, bool hold) = 0;
  virtual void OnHoverEnter() = 0;
  virtual void OnHoverExit() = 0;

  virtual ZXValue<bool> Visible() const = 0;
  virtual void Show() = 0;

 protected:
  virtual void DismissDelayed() = 0;
};

// Keeps the decision in a flag of its own, which `Visible` follows.
class ScrollbarVisibilityControllerImpl : public ScrollbarVisibilityController {
 public:
  explicit ScrollbarVisibilityControllerImpl(ZXValue<ScrollbarMode> mode);

  void OnPress() override;
  void OnRelease() override;
  void OnScroll(double delta, bool hold) override;
  void OnHoverEnter() override;
  void OnHoverExit() override;
  ZXValue<bool> Visible() const override;
  void Show() override;

 protected:
  void DismissDelayed() override;
  ScrollbarMode mode() const { return mode_.SnapshotValue(); }

 private:
  // Whether the scrollbar shows whatever is pressed or scrolled.
  bool IsPinned() const;

  const ZXValue<ScrollbarMode> mode_;
  const ZXMutableValue<bool> visible_{false};
  bool active_ = false;
  bool hovered_ = false;
  PendingTask dismiss_task_;
};

}  // namespace zxui
