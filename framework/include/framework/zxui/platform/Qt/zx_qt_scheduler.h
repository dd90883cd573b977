#pragma once

#include <cstdint>
#include <functional>

#include <QObject>

#include "base/owned_ptr.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"

class QTimer;

namespace zxui {

// Runs the toolkit's deferred work (frames, animations, gestures, lazy lists) on Qt's event loop,
// for as long as it lives: make one after the QApplication and before the first view, and keep it
// until the last view is gone. GUI thread only.
//
//   const QApplication application(argc, argv);
//   const zxui::ZXQtScheduler scheduler;
class ZXQtScheduler final : public ZXRunnableScheduler {
 public:
  // Becomes the runtime's scheduler, in place of any other.
  ZXQtScheduler();
  ZXQtScheduler(const ZXQtScheduler&) = delete;
  ZXQtScheduler& operator=(const ZXQtScheduler&) = delete;
  // Tasks that have not run are dropped.
  ~ZXQtScheduler() override;

  uint64_t Post(std::function<void()> task, uint64_t delay_ms, base::Location from) override;
  void Cancel(uint64_t id) override;

 private:
  struct Timers;  // by id, until each has run or is cancelled

  QObject timer_owner_;
  const base::OwnedPtr<Timers> timers_;
  uint64_t last_id_ = 0;
};

}  // namespace zxui
