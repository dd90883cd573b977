#include "framework/zxui/foundation/interaction/zx_for_each_gesture.h"

#include <utility>

namespace zxui {
namespace {

bool IsGestureStep(const PointerEvent& event) {
  return event.type == PointerEventType::Press || event.type == PointerEventType::Release ||
         event.type == PointerEventType::Move;
}

bool Consumes(ForEachGesture::Result result) {
  return result == ForEachGesture::Result::kConsumeFirst ||
         result == ForEachGesture::Result::kConsumeAll;
}

}  // namespace

ForEachGesture::ForEachGesture(std::string name) : name_(std::move(name)) {}

void ForEachGesture::OnGesturePointerEvent(GestureFunction function) {
  function_ = std::move(function);
}

void ForEachGesture::Detect(PointerEvent& event, PointerEventPass pass, const ZXPSize& size) {
  if (pass == PointerEventPass::Main) OnMainPass(event, size);
  if (pass == PointerEventPass::Final) OnFinalPass(event, size);
}

void ForEachGesture::OnMainPass(PointerEvent& event, const ZXPSize& size) {
  last_result_ = Result::kContinue;
  if (state_ == State::kFinished) return;
  if (!IsGestureStep(event) && event.type != PointerEventType::Cancel) return;

  last_result_ = Run(event, size);
  if (last_result_ == Result::kFinish) state_ = State::kFinished;
  if (Consumes(last_result_)) state_ = State::kRunning;
  if (last_result_ == Result::kConsumeAll) event.ConsumeAllChanges();
  if (last_result_ == Result::kConsumeFirst && !event.changes.empty()) event.changes[0].Consume();
}

void ForEachGesture::OnFinalPass(const PointerEvent& event, const ZXPSize& size) {
  const bool taken_over = state_ == State::kRunning && IsGestureStep(event) &&
                          event.AnyPointersConsumed() && !Consumes(last_result_);
  if (taken_over) {
    state_ = State::kFinished;
    PointerEvent cancel = PointerEvent::CreateCancelEvent(event.uptime);
    Run(cancel, size);
  }
  if (!event.AnyPointersPressed()) state_ = State::kIdle;
}

ForEachGesture::Result ForEachGesture::Run(PointerEvent& event, const ZXPSize& size) const {
  return function_ ? function_(event, size) : Result::kContinue;
}

}  // namespace zxui
