#include "framework/zxui/platform/Qt/zx_qt_scheduler.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <QTimer>

namespace zxui {

ZXQtScheduler::ZXQtScheduler() { Runtime::SharedInstance()->SetSchedule(this); }

// Another scheduler may have taken over since.
ZXQtScheduler::~ZXQtScheduler() {
  Runtime* runtime = Runtime::SharedInstance();
  if (runtime->GetSchedule() == this) runtime->SetSchedule(nullptr);
}

uint64_t ZXQtScheduler::Post(std::function<void()> task, uint64_t delay_ms, base::Location) {
  const uint64_t id = ++last_id_;
  QTimer* timer = timers_[id] = new QTimer(&timer_owner_);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);  // A coarse timer would make frames uneven.
  // The task may cancel itself, post more or destroy the scheduler, so it runs as a copy of its own
  // once its timer is done with.
  timer->callOnTimeout([this, id, task = std::move(task)] {
    const std::function<void()> run = task;
    Cancel(id);
    if (run) run();
  });
  timer->start(static_cast<int>(std::min<uint64_t>(delay_ms, INT_MAX)));
  return id;
}

void ZXQtScheduler::Cancel(uint64_t id) {
  if (const auto entry = timers_.extract(id)) {
    entry.mapped()->stop();
    entry.mapped()->deleteLater();
  }
}

}  // namespace zxui
