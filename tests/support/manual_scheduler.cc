/*
 * Forwards the toolkit's tasks to the main looper and remembers the ids of those still waiting.
 */
#include "support/manual_scheduler.h"

#include <memory>
#include <utility>

#include "base/looper.h"

namespace kelmar::test {

using base::threading::LooperThread;
using zxui::Runtime;

ManualScheduler::ManualScheduler() : previous_(Runtime::SharedInstance()->GetSchedule()) {
  Runtime::SharedInstance()->SetSchedule(this);
}

ManualScheduler::~ManualScheduler() {
  while (!pending_.empty()) ManualScheduler::Cancel(*pending_.begin());
  // Runs after the loop above has cancelled the waiting tasks, which hold this object's address.
  Runtime::SharedInstance()->SetSchedule(previous_);
}

uint64_t ManualScheduler::Post(std::function<void()> task, uint64_t delay_ms, base::Location from) {
  // The id is known only once PostDelayed returns, so the task reads it through a shared cell.
  const auto id = std::make_shared<uint64_t>();
  *id = LooperThread::MainLooper()->PostDelayed(
      [this, id, task = std::move(task)] {
        // Erased before the task runs, so a running task no longer counts as pending.
        pending_.erase(*id);
        task();
      },
      static_cast<int64_t>(delay_ms), from);
  pending_.insert(*id);
  return *id;
}

void ManualScheduler::Cancel(uint64_t id) {
  if (pending_.erase(id) > 0) LooperThread::MainLooper()->Cancel(id);
}

}  // namespace kelmar::test
