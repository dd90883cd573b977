#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include <QTimer>

#include "framework/zxui/foundation/reactive/zx_runtime.h"

// Runs the toolkit's deferred work on Qt's event loop, for as long as it lives. Every host needs a
// scheduler; make this one after the QApplication and before the first view.
class TimerScheduler final : public zxui::ZXRunnableScheduler {
 public:
  TimerScheduler();
  ~TimerScheduler() override;

  uint64_t Post(std::function<void()> task, uint64_t delay_ms, base::Location from) override;
  void Cancel(uint64_t id) override;

 private:
  QObject timer_owner_;
  std::unordered_map<uint64_t, QTimer*> timers_;
  uint64_t last_id_ = 0;
};
