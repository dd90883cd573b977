#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "base/location.h"

namespace zxui {

// The tasks that one view has posted to the runtime. Destroying it cancels them, and none runs
// after that even if the scheduler cannot cancel.
class PostedTasks : public std::enable_shared_from_this<PostedTasks> {
 public:
  ~PostedTasks();

  // 0 when the runtime has no scheduler.
  uint64_t Post(std::function<void()> task, uint64_t delay_ms, base::Location location);
  void Cancel(uint64_t id);

 private:
  static void HandleAndEraseRunnable(const std::weak_ptr<PostedTasks>& owner, uint64_t id);

  std::unordered_map<uint64_t, std::function<void()>> tasks_;
};

}  // namespace zxui
