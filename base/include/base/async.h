#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "base/lifetime.h"
#include "base/location.h"

namespace base {

// Ties the replies of background tasks to their receiver, who holds it as a member: once it is
// destroyed or cancelled, no reply posted with it runs. It belongs to the posting thread.
class AsyncTaskScope {
 public:
  AsyncTaskScope() = default;
  AsyncTaskScope(const AsyncTaskScope&) = delete;
  AsyncTaskScope& operator=(const AsyncTaskScope&) = delete;

  // Drops the outstanding replies. The scope can be used again afterwards.
  void Cancel() { lifetime_.Invalidate(); }

  Lifetime::Watcher Watch() const { return lifetime_.Watch(); }

 private:
  Lifetime lifetime_;
};

namespace async {

// Runs tasks on the file looper, one after another. A task runs even when its reply is dropped, so
// it must not refer to the receiver.
class Async {
 public:
  static void PostTask(std::function<void()> task, const Location& location = {});

  // Runs `task`, and then `reply` on the caller's looper, with the task's result if it has one.
  template <typename Task, typename Reply>
  static void PostTaskWithScope(const AsyncTaskScope& scope, Task task, Reply reply,
                                const Location& location = {}) {
    using Result = std::invoke_result_t<Task&>;
    if constexpr (std::is_void_v<Result>) {
      PostTaskAndReply(scope, std::move(task), std::move(reply), location);
    } else {
      auto result = std::make_shared<std::optional<Result>>();
      PostTaskAndReply(
          scope, [result, task = std::move(task)]() mutable { result->emplace(task()); },
          [result, reply = std::move(reply)]() mutable { reply(std::move(**result)); }, location);
    }
  }

 private:
  static void PostTaskAndReply(const AsyncTaskScope& scope, std::function<void()> task,
                               std::function<void()> reply, const Location& location);
};

// Reads a file (also a Qt resource, or one inside a pack) in the background and hands its content,
// empty when it cannot be read, to `callback` on the caller's looper. A file larger than a packed
// file may be (`util::file_system::FSUtil::kMaxEntrySize`) counts as one that cannot be read.
void ReadSmallFile(const AsyncTaskScope& scope, std::string path,
                   std::function<void(std::string&&)> callback, const Location& location = {});

}  // namespace async
}  // namespace base
