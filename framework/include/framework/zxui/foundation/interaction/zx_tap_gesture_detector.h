#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/interaction/zx_for_each_gesture.h"
#include "framework/zxui/foundation/pointer/zx_pointer_input_filter.h"

namespace zxui {

// Recognises a press and a release inside the node, and hovering. Every press down is followed by
// either a release and then the tap, or a cancel: all pointers left the node, or another handler
// took the gesture. All callbacks are optional.
class TapGestureDetector : public PointerInputFilter {
 public:
  struct Options {
    // Hides the press and the release from the handlers further out.
    bool consume_press = false;
  };

  static std::shared_ptr<TapGestureDetector> Create(Options options);
  explicit TapGestureDetector(Options options);
  ~TapGestureDetector() override;

  TapGestureDetector& OnTap(std::function<void()> callback);
  TapGestureDetector& OnPressDown(std::function<void(const Point&)> callback);
  TapGestureDetector& OnPressRelease(std::function<void()> callback);
  TapGestureDetector& OnPressCancel(std::function<void()> callback);
  TapGestureDetector& OnHoverEnter(std::function<void()> callback);
  TapGestureDetector& OnHoverExit(std::function<void()> callback);

  void SetEnabled(ZXValue<bool> enabled);

  // PointerInputFilter:
  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize& size) override;
  const ZXValue<bool>& enabled() const override { return enabled_; }

  // The same as OnPointerInput().
  void Detect(PointerEvent& event, PointerEventPass pass, const ZXPSize& size);

 private:
  void HandleHoverEvent(const PointerEvent& event, PointerEventPass pass);
  ForEachGesture::Result OnGesturePointerEvent(const PointerEvent& event, const ZXPSize& size);
  ForEachGesture::Result OnPress(const PointerEvent& event);
  ForEachGesture::Result FinishPress();
  ForEachGesture::Result CancelPress();
  ForEachGesture::Result DecidePressConsumeResult() const;

  ForEachGesture gesture_;
  std::function<void()> on_tap_;
  std::function<void(const Point&)> on_press_down_;
  std::function<void()> on_press_release_;
  std::function<void()> on_press_cancel_;
  std::function<void()> on_hover_enter_;
  std::function<void()> on_hover_exit_;
  ZXValue<bool> enabled_ = true;
  const bool consume_press_;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace zxui
