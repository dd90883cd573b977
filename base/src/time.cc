#include "base/time.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <shared_mutex>

namespace util::time {
namespace {

// Readers of an installed clock hold the lock shared, so that `SetClock` returns only once no
// thread is still inside the clock that it retires. Without one, nothing is locked.
std::atomic<Clock*> g_clock = nullptr;
std::shared_mutex g_clock_readers;

int64_t SystemUsec() {
  const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(uptime).count();
}

}  // namespace

int64_t GetTickTimestampUsec() {
  if (!g_clock.load(std::memory_order_acquire)) return SystemUsec();
  const std::shared_lock reading(g_clock_readers);
  const Clock* clock = g_clock.load(std::memory_order_acquire);
  return clock ? clock->NowUsec() : SystemUsec();
}

Clock* SetClock(Clock* clock) {
  const std::unique_lock installing(g_clock_readers);
  return g_clock.exchange(clock);
}

}  // namespace util::time
