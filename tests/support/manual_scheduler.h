#pragma once

#include <cstddef>
#include <set>

#include "framework/zxui/foundation/reactive/zx_runtime.h"

namespace kelmar::test {

// The toolkit's scheduler for as long as it lives. It queues the tasks on the main looper, so a
// `ManualClock`, made before it, decides when they run. Those left at the end are dropped.
class ManualScheduler : public zxui::ZXRunnableScheduler {
 public:
  ManualScheduler();
  ~ManualScheduler() override;

  uint64_t Post(std::function<void()> task, uint64_t delay_ms, base::Location from) override;
  void Cancel(uint64_t id) override;

  // The tasks that have neither started nor been cancelled.
  size_t PendingCount() const { return pending_.size(); }

 private:
  zxui::ZXRunnableScheduler* const previous_;
  std::set<uint64_t> pending_;
};

}  // namespace kelmar::test
