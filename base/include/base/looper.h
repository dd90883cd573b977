#pragma once

#include <memory>
#include <optional>

#include "base/runnable_executor.h"

namespace base {

// The main thread is the one that loaded the library or, later, made the Qt application.
bool IsMainThread();

// Calls `callback` at once when the caller is not on the main thread; on it, does nothing.
template <typename Callback>
void CallbackIfNotInMainThread(Callback&& callback, const Location& = {}) {
  if (!IsMainThread()) callback();
}

namespace threading {

// A queue of tasks that one thread runs in the order in which they fall due. Any thread may post
// and cancel, and a post never runs its task inline. Loopers live as long as the process.
class LooperThread : public RunnableExecutor {
 public:
  // Runs on Qt's event loop; tasks posted before the application exists wait for it.
  static LooperThread* MainLooper();
  // One background thread, for file work.
  static LooperThread* FileLooper();
  // Returns once the file looper has run what was posted to it before the call and is due; at
  // once on the file looper itself, or when it has not started or is stopping.
  static void FinishFileWork();
  // The calling thread's looper; the main looper on a thread that has none.
  static LooperThread* CurrentLooper();

  // Starts the loopers now rather than on first use.
  static void InitializeLoopers();

  TaskId Post(std::function<void()> task, const Location& location = {}) override;
  TaskId PostDelayed(std::function<void()> task, int64_t delay_ms,
                     const Location& location = {}) override;
  // Returns false when the task has already started or is unknown.
  bool Cancel(TaskId id);
  // Drops every task that has not started.
  void CancelAll();

  // For code that drives the main looper without an event loop. `RunDueTasks` leaves what those
  // tasks post for the next call and tells whether any ran; the delay is empty with nothing queued.
  bool RunDueTasks();
  std::optional<int64_t> NextDelayMsec() const;

 protected:
  LooperThread();
  ~LooperThread() override;

  // The next task falls due earlier than it did. Called on the posting thread.
  virtual void Wake() = 0;

 private:
  class Queue;
  const std::unique_ptr<Queue> queue_;
};

}  // namespace threading
}  // namespace base
