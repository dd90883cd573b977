/*
 * Runs a posted task at once on the calling thread, and leaves a delayed one to the main looper.
 * Both ways return 0, so the result can't tell one task from another.
 */
#include "framework/utility/main_thread_executor.h"

#include "base/looper.h"

namespace framework {

std::shared_ptr<base::RunnableExecutor> MainThreadExecutor::GetInstance() {
  static const auto instance = std::make_shared<MainThreadExecutor>();
  return instance;
}

MainThreadExecutor::TaskId MainThreadExecutor::Post(std::function<void()> task,
                                                    const base::Location& /*location*/) {
  // The task has ended before this returns, so the caller must not hold a non-recursive lock that
  // the task takes.
  if (task) task();
  return 0;
}

MainThreadExecutor::TaskId MainThreadExecutor::PostDelayed(std::function<void()> task,
                                                           int64_t delay_ms,
                                                           const base::Location& location) {
  if (task) {
    base::threading::LooperThread::MainLooper()->PostDelayed(std::move(task), delay_ms, location);
  }
  return 0;
}

}  // namespace framework
