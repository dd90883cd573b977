#include "framework/zxui/platform/Qt/zx_qt_scheduler.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <unordered_map>
#include <utility>

#include <QTimer>

namespace zxui {

struct ZXQtScheduler::Timers {
  std::unordered_map<uint64_t, QTimer*> by_id;
};

ZXQtScheduler::ZXQtScheduler() : timers_(std::make_unique<Timers>()) {
  Runtime::SharedInstance()->SetSchedule(this);
}

// Another scheduler may have taken over since.
ZXQtScheduler::~ZXQtScheduler() {
  Runtime* runtime = Runtime::SharedInstance();
  if (runtime->GetSchedule() == this) runtime->SetSchedule(nullptr);
}

uint64_t ZXQtScheduler::Post(std::function<void()> task, uint64_t delay_ms, base::Location) {
  const uint64_t id = ++last_id_;
  QTimer* timer = timers_->by_id[id] = new QTimer(&timer_owner_);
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
  if (const auto entry = timers_->by_id.extract(id)) {
    entry.mapped()->stop();
    entry.mapped()->deleteLater();
  }
}

}  // namespace zxui
