/*
 * Recognises a tap from pointer events and reports hover beside it. An event first updates the
 * hover state, then goes through the gesture helper, which calls back into a small state machine
 * held in `pressed_`. A press starts it, and it ends either as a release followed by a tap, or as
 * a cancel. The results returned to the helper tell it whether to consume, go on or finish.
 */
#include "framework/zxui/foundation/interaction/zx_tap_gesture_detector.h"

#include <utility>

#include "zxui/foundation/interaction/zx_call_copy.h"

namespace zxui {

using Result = ForEachGesture::Result;

std::shared_ptr<TapGestureDetector> TapGestureDetector::Create(Options options) {
  return std::make_shared<TapGestureDetector>(options);
}

TapGestureDetector::TapGestureDetector(Options options)
    : gesture_("tap_gesture_detector"), consume_press_(options.consume_press) {
  // The helper keeps a raw pointer to this detector, so the detector must stay at its address
  // while the helper can call back.
  gesture_.OnGesturePointerEvent([this](PointerEvent& event, const ZXPSize& size) {
    return OnGesturePointerEvent(event, size);
  });
}

TapGestureDetector::~TapGestureDetector() = default;

TapGestureDetector& TapGestureDetector::OnTap(std::function<void()> callback) {
  on_tap_ = ShareCaptures(std::move(callback));
  return *this;
}

TapGestureDetector& TapGestureDetector::OnPressDown(std::function<void(const Point&)> callback) {
  on_press_down_ = ShareCaptures(std::move(callback));
  return *this;
}

TapGestureDetector& TapGestureDetector::OnPressRelease(std::function<void()> callback) {
  on_press_release_ = ShareCaptures(std::move(callback));
  return *this;
}

TapGestureDetector& TapGestureDetector::OnPressCancel(std::function<void()> callback) {
  on_press_cancel_ = ShareCaptures(std::move(callback));
  return *this;
}

TapGestureDetector& TapGestureDetector::OnHoverEnter(std::function<void()> callback) {
  on_hover_enter_ = ShareCaptures(std::move(callback));
  return *this;
}

TapGestureDetector& TapGestureDetector::OnHoverExit(std::function<void()> callback) {
  on_hover_exit_ = ShareCaptures(std::move(callback));
  return *this;
}

void TapGestureDetector::SetEnabled(ZXValue<bool> enabled) { enabled_ = std::move(enabled); }

void TapGestureDetector::OnPointerInput(PointerEvent& event, PointerEventPass pass,
                                        const ZXPSize& size) {
  HandleHoverEvent(event, pass);
  gesture_.Detect(event, pass, size);
}

void TapGestureDetector::Detect(PointerEvent& event, PointerEventPass pass, const ZXPSize& size) {
  OnPointerInput(event, pass, size);
}

void TapGestureDetector::HandleHoverEvent(const PointerEvent& event, PointerEventPass pass) {
  // The flag is exchanged only when the event matches, so repeated begins report one enter, and an
  // end without an earlier begin reports nothing.
  if (event.BeginsHover(pass) && !std::exchange(hovered_, true)) CallCopy(on_hover_enter_);
  if (event.EndsHover(pass) && std::exchange(hovered_, false)) CallCopy(on_hover_exit_);
}

Result TapGestureDetector::OnGesturePointerEvent(const PointerEvent& event, const ZXPSize& size) {
  if (!pressed_) return event.InitialPointerChangedToPressed() ? OnPress(event) : Result::kContinue;

  // All pointers must be outside to give up the press; with two fingers down, one sliding out does
  // not cancel it.
  const bool left_node =
      event.AllPointersMatch([&](const auto& change) { return change.IsOutOfBounds(size); });
  // Tested before the release, so lifting outside the node cancels instead of tapping.
  if (left_node || event.type == PointerEventType::Cancel) return CancelPress();
  if (!event.AllPointersChangedToReleased(PointerEvent::Require::Any)) return Result::kContinue;
  // A release that something else has consumed belongs to that consumer, and so counts as a
  // cancel.
  return event.AnyPointersConsumed() ? CancelPress() : FinishPress();
}

Result TapGestureDetector::OnPress(const PointerEvent& event) {
  pressed_ = true;
  CallCopy(on_press_down_, Point(event.GetPosition()));
  return DecidePressConsumeResult();
}

Result TapGestureDetector::FinishPress() {
  // First, because a callback that unmounts the view brings a Cancel.
  pressed_ = false;
  CallCopy(on_press_release_);
  CallCopy(on_tap_);
  return DecidePressConsumeResult();
}

Result TapGestureDetector::CancelPress() {
  // Cleared before the callback, so a further cancel arriving from inside it finds no press and is
  // not reported twice.
  pressed_ = false;
  CallCopy(on_press_cancel_);
  return Result::kFinish;
}

// Shared by press and finished tap, so both are consumed or both left for others; a cancel
// finishes the gesture whatever the option says.
Result TapGestureDetector::DecidePressConsumeResult() const {
  return consume_press_ ? Result::kConsumeFirst : Result::kContinue;
}

}  // namespace zxui
