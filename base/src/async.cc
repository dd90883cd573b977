#include "base/async.h"

#include "base/file.h"
#include "base/fs_util.h"
#include "base/looper.h"

namespace base::async {

using threading::LooperThread;

void Async::PostTask(std::function<void()> task, const Location& location) {
  LooperThread::FileLooper()->Post(std::move(task), location);
}

void Async::PostTaskAndReply(const AsyncTaskScope& scope, std::function<void()> task,
                             std::function<void()> reply, const Location& location) {
  std::function<void()> guarded_reply = [alive = scope.Watch(), reply = std::move(reply)] {
    if (alive && reply) reply();
  };
  // The reply is moved on, so that what it holds is released on the thread that it came from.
  PostTask(
      [task = std::move(task), reply = std::move(guarded_reply),
       origin = LooperThread::CurrentLooper(), location]() mutable {
        if (task) task();
        origin->Post(std::exchange(reply, nullptr), location);
      },
      location);
}

void ReadSmallFile(const AsyncTaskScope& scope, std::string path,
                   std::function<void(std::string&&)> callback, const Location& location) {
  if (!callback) return;
  Async::PostTaskWithScope(
      scope,
      [path = std::move(path)] {
        constexpr int64_t kMaxSize = util::file_system::FSUtil::kMaxEntrySize;
        return util::file::ReadAppResFileContent(path, kMaxSize).value_or("");
      },
      std::move(callback), location);
}

}  // namespace base::async
