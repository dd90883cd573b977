#pragma once

#include <cstdint>
#include <functional>

#include <QSize>

#include "framework/zxui/foundation/reactive/zx_runtime.h"

namespace zxui {

// Keeps an aligned window in place while its size is still settling: re-applies the position on a
// short beat until two looks at the size agree. GUI thread only.
class ZXQtAlignedPositionController {
 public:
  // An empty predicate counts as false, an empty size callback as an invalid size.
  ZXQtAlignedPositionController(std::function<bool()> should_adjust,
                                std::function<bool()> is_layout_pending,
                                std::function<bool()> is_interacting,
                                std::function<QSize()> current_window_size,
                                std::function<void()> apply_position);
  ZXQtAlignedPositionController(const ZXQtAlignedPositionController&) = delete;
  ZXQtAlignedPositionController& operator=(const ZXQtAlignedPositionController&) = delete;

  // Starts re-applying the position; does nothing if that is already under way.
  void StartAdjust();
  // Starts again if the window took a new size shortly after the last re-application.
  void OnResized();
  // Takes one step of the adjustment under way, if there is one.
  void TryAdjust();
  // Abandons the adjustment and forgets the last size.
  void Stop();

 private:
  bool StopIfUnwanted();
  void BeginAdjust();
  bool WaitsForUser(uint64_t now);
  void ApplyPosition(QSize size, uint64_t now);
  void ScheduleAdjust(uint64_t delay_ms);
  void FinishAdjust();
  QSize CurrentWindowSize() const;

  std::function<bool()> should_adjust_;
  std::function<bool()> is_layout_pending_;
  std::function<bool()> is_interacting_;
  std::function<QSize()> current_window_size_;
  std::function<void()> apply_position_;

  bool adjusting_ = false;
  bool applying_ = false;
  int apply_count_ = 0;
  QSize last_size_;
  uint64_t last_change_ms_ = 0;
  uint64_t deadline_ms_ = 0;
  uint64_t interacting_since_ms_ = 0;
  PendingTask next_step_;
};

}  // namespace zxui
