#pragma once

#include <cstdint>
#include <deque>

#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_scroll_controller.h"

namespace zxui {

// Tells from the recent scroll steps whether a list is at rest, moves or races.
class ScrollStateManager {
 public:
  using ScrollState = LazyScrollController::ScrollState;

  ZXValue<ScrollState> scroll_state() const { return scroll_state_; }
  // Observers of the state may destroy this object.
  void Update(double delta);

 private:
  struct Sample {
    int64_t time_us;
    double delta;
  };

  ScrollState StateOfSamples() const;
  void DoNextTimeWindowCheck();

  std::deque<Sample> samples_;
  const ZXMutableValue<ScrollState> scroll_state_;
  PendingTask check_task_;
};

}  // namespace zxui
