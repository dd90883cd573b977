#include "base/time.h"

#include <atomic>
#include <chrono>

namespace util::time {
namespace {

std::atomic<Clock*> g_clock = nullptr;

}  // namespace

int64_t GetTickTimestampUsec() {
  if (const Clock* clock = g_clock.load()) return clock->NowUsec();
  const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(uptime).count();
}

Clock* SetClock(Clock* clock) { return g_clock.exchange(clock); }

}  // namespace util::time
