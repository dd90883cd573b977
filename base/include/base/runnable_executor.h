#pragma once

#include <cstdint>
#include <functional>

#include "base/location.h"

namespace base {

// Something that runs tasks: a looper, or an adapter of the host's.
class RunnableExecutor {
 public:
  // 0 stands for a task that cannot be cancelled.
  using TaskId = uint64_t;

  virtual ~RunnableExecutor() = default;

  virtual TaskId Post(std::function<void()> task, const Location& location = {}) = 0;
  virtual TaskId PostDelayed(std::function<void()> task, int64_t delay_ms,
                             const Location& location = {}) = 0;
  // Whether the calling thread is the one on which the tasks run.
  virtual bool IsCurrent() const = 0;
};

}  // namespace base
