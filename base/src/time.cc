#include "base/time.h"

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace util::time {
namespace {

// A reader of an installed clock counts itself in one of two slots while it is inside the clock,
// so that `SetClock` can wait until no thread is still reading the clock that it retires. New
// readers go to the other slot, so a stream of them never keeps the retiring one from draining.
// Without a clock, nothing is counted.
std::atomic<Clock*> g_clock = nullptr;
std::atomic<unsigned> g_reader_slot = 0;
std::array<std::atomic<int>, 2> g_readers = {};
std::mutex g_installing;

int64_t SystemUsec() {
  const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(uptime).count();
}

void WaitUntilNoneRead(std::atomic<int>& readers) {
  while (readers.load() != 0) std::this_thread::yield();
}

}  // namespace

int64_t GetTickTimestampUsec() {
  if (!g_clock.load(std::memory_order_acquire)) return SystemUsec();
  std::atomic<int>& readers = g_readers[g_reader_slot.load(std::memory_order_relaxed) & 1];
  // Counted before the clock is loaded, so that a writer that has replaced it sees this read.
  readers.fetch_add(1);
  const Clock* clock = g_clock.load();
  const int64_t now = clock ? clock->NowUsec() : SystemUsec();
  readers.fetch_sub(1, std::memory_order_release);
  return now;
}

Clock* SetClock(Clock* clock) {
  const std::lock_guard installing(g_installing);
  Clock* retired = g_clock.exchange(clock);
  // A reader may have picked its slot just before a flip, so each slot is drained in turn.
  for (int round = 0; round < 2; ++round) {
    const unsigned slot = g_reader_slot.fetch_xor(1) & 1;
    WaitUntilNoneRead(g_readers[slot]);
  }
  return retired;
}

}  // namespace util::time
