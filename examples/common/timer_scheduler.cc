/*
 * Gives each posted task a single-shot entry in `timers_`, which leaves the map when the task runs
 * or is cancelled.
 */
#include "common/timer_scheduler.h"

#include <algorithm>
#include <climits>

TimerScheduler::TimerScheduler() { zxui::Runtime::SharedInstance()->SetSchedule(this); }

TimerScheduler::~TimerScheduler() { zxui::Runtime::SharedInstance()->SetSchedule(nullptr); }

uint64_t TimerScheduler::Post(std::function<void()> task, uint64_t delay_ms, base::Location) {
  const uint64_t id = ++last_id_;
  QTimer* timer = timers_[id] = new QTimer(&timer_owner_);
  timer->setTimerType(Qt::PreciseTimer);  // A coarse timer would make frames uneven.
  timer->callOnTimeout([this, id, task = std::move(task)] {
    // Dropped first, so the task may post again or cancel its own id harmlessly; `deleteLater`
    // keeps this closure alive while it runs.
    Cancel(id);
    task();
  });
  // QTimer takes an int, so a delay of 3,000,000,000 ms is cut to 2,147,483,647 instead of turning
  // negative.
  timer->start(static_cast<int>(std::min<uint64_t>(delay_ms, INT_MAX)));
  return id;
}

void TimerScheduler::Cancel(uint64_t id) {
  if (const auto entry = timers_.extract(id)) {
    entry.mapped()->stop();
    entry.mapped()->deleteLater();
  }
}
