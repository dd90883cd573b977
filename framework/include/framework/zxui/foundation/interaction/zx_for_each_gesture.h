#pragma once

#include <functional>
#include <string>

#include "framework/zxui/foundation/pointer/zx_pointer_event.h"

namespace zxui {

// Runs a gesture function over a node's events, one gesture after the other. The function sees
// presses, moves, releases and cancels in the Main pass; once it has consumed something, it also
// gets a Cancel when another handler takes the gesture over. After a gesture has finished or been
// taken over, the next begins only when all pointers are up.
class ForEachGesture {
 public:
  enum class Result : int32_t { kContinue = 0, kConsumeFirst = 1, kConsumeAll = 2, kFinish = 3 };
  using GestureFunction = std::function<Result(PointerEvent&, const ZXPSize&)>;

  explicit ForEachGesture(std::string name);
  ForEachGesture(ForEachGesture&&) = default;
  ForEachGesture& operator=(ForEachGesture&&) = default;

  const std::string& name() const { return name_; }

  // Installs or replaces the gesture function, but not from within it.
  void OnGesturePointerEvent(GestureFunction function);

  // Call it in every pass.
  void Detect(PointerEvent& event, PointerEventPass pass, const ZXPSize& size);

 private:
  enum class State { kIdle, kRunning, kFinished };

  void OnMainPass(PointerEvent& event, const ZXPSize& size);
  void OnFinalPass(const PointerEvent& event, const ZXPSize& size);
  Result Run(PointerEvent& event, const ZXPSize& size) const;

  GestureFunction function_;
  State state_ = State::kIdle;
  Result last_result_ = Result::kContinue;
  std::string name_;
};

}  // namespace zxui
