/*
 * Keeps tasks ordered by due time for a thread that a subclass drives. Posting adds to the queue
 * and calls `Wake` if the new task is first in line; the subclass then calls `RunDueTasks` and
 * uses `NextDelayMsec` to learn how long to sleep. The queue has its own lock, which is not held
 * while a task runs.
 */
#include "base/looper.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>

#include "base/time.h"

namespace base::threading {
namespace {

using util::time::GetTickTimestampMsec;

// Tasks without a delay do not depend on the clock, which may be replaced while they wait.
constexpr int64_t kAtOnce = std::numeric_limits<int64_t>::min();

}  // namespace

class LooperThread::Queue {
 public:
  struct Added {
    TaskId id;
    bool is_next;
  };

  Added Add(std::function<void()> task, int64_t due) {
    const std::lock_guard lock(mutex_);
    const TaskId id = ++last_id_;
    due_times_[id] = due;
    // Tasks with the same due time run in the order of their ids, so those without a delay keep
    // their posting order.
    const auto entry = tasks_.emplace(Key(due, id), std::move(task)).first;
    return {id, entry == tasks_.begin()};
  }

  // Tasks leave the queue before they are run or destroyed, since either may post again.
  std::function<void()> Take(TaskId id) {
    const std::lock_guard lock(mutex_);
    const auto due = due_times_.extract(id);
    // An id that has run, was cancelled or never existed gives an empty function.
    return due ? std::move(tasks_.extract({due.mapped(), id}).mapped()) : nullptr;
  }

  std::vector<TaskId> DueAt(int64_t now) const {
    const std::lock_guard lock(mutex_);
    std::vector<TaskId> ids;
    for (const auto& [key, task] : tasks_) {
      if (key.first > now) break;
      ids.push_back(key.second);
    }
    return ids;
  }

  std::optional<int64_t> NextDueTime() const {
    const std::lock_guard lock(mutex_);
    if (tasks_.empty()) return std::nullopt;
    return tasks_.begin()->first.first;
  }

 private:
  using Key = std::pair<int64_t, TaskId>;

  mutable std::mutex mutex_;
  std::map<Key, std::function<void()>> tasks_;
  std::unordered_map<TaskId, int64_t> due_times_;
  TaskId last_id_ = 0;
};

LooperThread::LooperThread() : queue_(std::make_unique<Queue>()) {}
LooperThread::~LooperThread() = default;

void LooperThread::InitializeLoopers() {
  MainLooper();
  FileLooper();
}

LooperThread::TaskId LooperThread::Post(std::function<void()> task, const Location& location) {
  return PostDelayed(std::move(task), 0, location);
}

LooperThread::TaskId LooperThread::PostDelayed(std::function<void()> task, int64_t delay_ms,
                                               const Location&) {
  // Real ids start at 1, so 0 means that nothing was posted.
  if (!task) return 0;
  const int64_t due = delay_ms > 0 ? GetTickTimestampMsec() + delay_ms : kAtOnce;
  const auto [id, is_next] = queue_->Add(std::move(task), due);
  if (is_next) Wake();
  return id;
}

bool LooperThread::Cancel(TaskId id) { return queue_->Take(id) != nullptr; }

void LooperThread::CancelAll() {
  for (const TaskId id : queue_->DueAt(std::numeric_limits<int64_t>::max())) Cancel(id);
}

bool LooperThread::RunDueTasks() {
  bool ran = false;
  // The ids are fixed before the first task runs, so a task that posts itself again cannot keep
  // this loop going. One cancelled by an earlier task is skipped, because `Take` no longer finds
  // it.
  for (const TaskId id : queue_->DueAt(GetTickTimestampMsec())) {
    if (const auto task = queue_->Take(id)) {
      task();
      ran = true;
    }
  }
  return ran;
}

std::optional<int64_t> LooperThread::NextDelayMsec() const {
  const auto due = queue_->NextDueTime();
  if (!due) return std::nullopt;
  const int64_t now = GetTickTimestampMsec();
  // An overdue task gives 0. Taking the maximum first also avoids the overflow of subtracting from
  // `kAtOnce`, the smallest integer.
  return std::max(*due, now) - now;
}

}  // namespace base::threading
