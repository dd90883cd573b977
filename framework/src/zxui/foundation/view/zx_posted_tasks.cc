#include "zxui/foundation/view/zx_posted_tasks.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"

namespace zxui {

PostedTasks::~PostedTasks() {
  for (const auto& [id, task] : tasks_) Runtime::SharedInstance()->Cancel(id);
}

uint64_t PostedTasks::Post(std::function<void()> task, uint64_t delay_ms, base::Location location) {
  // The scheduler names the id only after it has taken the runner.
  const auto id = std::make_shared<uint64_t>(0);
  *id = Runtime::SharedInstance()->Post(
      [self = weak_from_this(), id] { HandleAndEraseRunnable(self, *id); }, delay_ms, location);
  if (*id != 0) tasks_[*id] = std::move(task);
  return *id;
}

void PostedTasks::Cancel(uint64_t id) {
  Runtime::SharedInstance()->Cancel(id);
  tasks_.erase(id);
}

void PostedTasks::HandleAndEraseRunnable(const std::weak_ptr<PostedTasks>& owner, uint64_t id) {
  if (owner.expired()) return;
  // Taken out first: the task may cancel itself or free its view.
  const auto entry = owner.lock()->tasks_.extract(id);
  if (!entry) {
    KLOG(kError) << "error:something wrong here, please check!";
    return;
  }
  if (entry.mapped()) entry.mapped()();
}

}  // namespace zxui
