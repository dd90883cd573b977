#pragma once

#include <memory>

#include "base/runnable_executor.h"

namespace framework {

// The executor for code that is on the main thread already: `Post` runs its task at once, on the
// calling thread. A delayed task goes to the main looper.
class MainThreadExecutor final : public base::RunnableExecutor {
 public:
  static std::shared_ptr<base::RunnableExecutor> GetInstance();

  // Both return 0.
  TaskId Post(std::function<void()> task, const base::Location& location = {}) override;
  TaskId PostDelayed(std::function<void()> task, int64_t delay_ms,
                     const base::Location& location = {}) override;
  bool IsCurrent() const override { return true; }
};

}  // namespace framework
