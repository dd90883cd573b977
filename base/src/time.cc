#include "base/time.h"

#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace util::time {
namespace {

// A reader of an installed clock marks itself as inside it, so that `SetClock` can wait until no
// thread is still reading the clock that it retires.
//
// Every measure and placement of a layout pass reads the clock twice, so the common mark costs no
// more than two plain stores: each thread marks itself in a place of its own, and the writer makes
// those marks visible with a barrier that the kernel runs on every thread of the process
// (membarrier). A reader whose mark the barrier has not shown has not loaded the clock yet, and
// will load the new one.
//
// Where the kernel offers no such barrier, or once a thread's mark has left the list at its exit,
// readers count themselves instead in one of two shared slots. New readers go to the other slot
// than the one being drained, so a stream of them never keeps the retiring one from draining.
// Without a clock, nothing is marked.
std::atomic<Clock*> g_clock = nullptr;
std::atomic<unsigned> g_reader_slot = 0;
std::array<std::atomic<int>, 2> g_readers = {};
std::mutex g_installing;
// Set once, before the first clock is installed, when the barrier is available.
std::atomic<bool> g_barrier_available = false;

// What a thread marks of its reads. Trivial, so that a read reaches it without a guard, and that it
// stays readable while the thread ends.
struct ReaderMark {
  // The reads of this thread that are inside a clock; a signal handler may nest one.
  std::atomic<int> inside = 0;
  bool registered = false;  // In the list below, which the writer waits on.
  bool gone = false;        // Taken out of it as the thread ends.
};

// In the static block of thread storage, so that reaching it takes a load rather than a call; it
// takes a few bytes of the room that the loader keeps there for libraries opened late.
[[gnu::tls_model("initial-exec")]] constinit thread_local ReaderMark t_mark;

// The marks of the threads that have read an installed clock.
struct Marks {
  std::mutex mutex;
  std::vector<ReaderMark*> list;
};

// Never destroyed: a thread may read the clock while the process exits.
Marks& AllMarks() {
  static Marks& marks = *new Marks;
  return marks;
}

// Keeps this thread's mark in the list for the life of the thread.
struct MarkRegistration {
  MarkRegistration() {
    Marks& marks = AllMarks();
    const std::lock_guard lock(marks.mutex);
    marks.list.push_back(&t_mark);
    t_mark.registered = true;
  }
  ~MarkRegistration() {
    Marks& marks = AllMarks();
    const std::lock_guard lock(marks.mutex);
    std::erase(marks.list, &t_mark);
    t_mark.registered = false;
    t_mark.gone = true;
  }
};

int64_t SystemUsec() {
  const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(uptime).count();
}

bool RunBarrier(int command) { return syscall(SYS_membarrier, command, 0, 0) == 0; }

bool RegisterBarrier() {
  const long commands = syscall(SYS_membarrier, MEMBARRIER_CMD_QUERY, 0, 0);
  return commands > 0 && (commands & MEMBARRIER_CMD_PRIVATE_EXPEDITED) != 0 &&
         RunBarrier(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED);
}

void WaitUntilZero(const std::atomic<int>& readers) {
  while (readers.load(std::memory_order_acquire) != 0) std::this_thread::yield();
}

[[gnu::noinline]] int64_t ReadCounted() {
  std::atomic<int>& readers = g_readers[g_reader_slot.load(std::memory_order_relaxed) & 1];
  // Counted before the clock is loaded, so that a writer that has replaced it sees this read.
  readers.fetch_add(1);
  const Clock* clock = g_clock.load();
  const int64_t now = clock ? clock->NowUsec() : SystemUsec();
  readers.fetch_sub(1, std::memory_order_release);
  return now;
}

int64_t ReadMarked(ReaderMark& mark) {
  mark.inside.store(mark.inside.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  // The writer's barrier, not one here, orders the mark before the load.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const Clock* clock = g_clock.load(std::memory_order_acquire);
  const int64_t now = clock ? clock->NowUsec() : SystemUsec();
  mark.inside.store(mark.inside.load(std::memory_order_relaxed) - 1, std::memory_order_release);
  return now;
}

[[gnu::noinline]] bool RegisterThisThread() {
  if (t_mark.gone) return false;
  thread_local const MarkRegistration registration;
  return t_mark.registered;
}

}  // namespace

int64_t GetTickTimestampUsec() {
  if (!g_clock.load(std::memory_order_acquire)) return SystemUsec();
  if (g_barrier_available.load(std::memory_order_relaxed)) {
    ReaderMark& mark = t_mark;
    if (mark.registered || RegisterThisThread()) return ReadMarked(mark);
  }
  return ReadCounted();
}

Clock* SetClock(Clock* clock) {
  const std::lock_guard installing(g_installing);
  static const bool barrier = [] {
    const bool available = RegisterBarrier();
    g_barrier_available.store(available, std::memory_order_relaxed);
    return available;
  }();
  Clock* retired = g_clock.exchange(clock);
  if (barrier) {
    // Makes every mark made before a read of the retired clock visible here, and has every read
    // that begins after it see the new clock. Once registered, the barrier does not fail; should it
    // all the same, the marks are given far longer than a store takes to become visible.
    if (!RunBarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Marks& marks = AllMarks();
    const std::lock_guard lock(marks.mutex);
    for (const ReaderMark* mark : marks.list) WaitUntilZero(mark->inside);
  }
  // A reader may have picked its slot just before a flip, so each slot is drained in turn.
  for (int round = 0; round < 2; ++round) {
    const unsigned slot = g_reader_slot.fetch_xor(1) & 1;
    WaitUntilZero(g_readers[slot]);
  }
  return retired;
}

}  // namespace util::time
