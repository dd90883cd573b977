// What the library promises to threads that share its clock, singletons, log and analytics.
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "base/analytics.h"
#include "base/log.h"
#include "base/looper.h"
#include "base/scope_singleton.h"
#include "base/time.h"
#include "support/manual_clock.h"

namespace kelmar::test {
namespace {

using base::threading::LooperThread;
using namespace std::chrono_literals;

// Counts the reads that begin, or are still going on, once it has been retired. Such a clock is
// kept alive by the test, so that a late read shows as a count rather than as a crash.
class RetiredClock final : public util::time::Clock {
 public:
  int64_t NowUsec() const override {
    if (retired) ++late_reads;
    std::this_thread::yield();
    if (retired) ++late_reads;
    return 0;
  }

  std::atomic<bool> retired = false;
  mutable std::atomic<int> late_reads = 0;
};

TEST(ThreadsTest, AReplacedClockIsNeverReadAgain) {
  std::atomic<bool> done = false;
  std::jthread reader([&] {
    while (!done) util::time::GetTickTimestampUsec();
  });
  std::vector<std::unique_ptr<RetiredClock>> clocks;
  for (int i = 0; i < 5000; ++i) {
    clocks.push_back(std::make_unique<RetiredClock>());
    util::time::SetClock(clocks.back().get());
    if (i > 0) clocks[i - 1]->retired = true;
  }
  util::time::SetClock(nullptr);
  clocks.back()->retired = true;
  done = true;
  reader.join();

  int late_reads = 0;
  for (const auto& clock : clocks) late_reads += clock->late_reads;
  EXPECT_EQ(late_reads, 0);
}

// A thread's own mark of its reads goes with the thread; what it reads while it ends, and the
// clocks installed after it has gone, must not depend on that mark.
TEST(ThreadsTest, AClockIsReplacedSafelyAroundThreadsThatEnd) {
  class FixedClock final : public util::time::Clock {
   public:
    int64_t NowUsec() const override { return 42; }
  };
  // Built before the thread's first read, so destroyed after what that read set up.
  struct ReadsWhenDestroyed {
    ~ReadsWhenDestroyed() { *read_at_exit = util::time::GetTickTimestampUsec(); }
    int64_t* read_at_exit = nullptr;
  };
  FixedClock fixed;
  util::time::Clock* const previous = util::time::SetClock(&fixed);
  int64_t read_at_exit = 0;
  std::thread([&] {
    thread_local ReadsWhenDestroyed reads;
    reads.read_at_exit = &read_at_exit;
    EXPECT_EQ(util::time::GetTickTimestampUsec(), 42);
  }).join();
  EXPECT_EQ(read_at_exit, 42);

  for (int i = 0; i < 100; ++i) {
    std::thread([] { util::time::GetTickTimestampUsec(); }).join();
    RetiredClock replaced;
    util::time::SetClock(&replaced);
    EXPECT_EQ(util::time::SetClock(&fixed), &replaced);
  }
  EXPECT_EQ(util::time::SetClock(previous), &fixed);
}

TEST(ThreadsTest, ASingletonOutlivesTheFileTaskThatIsUsingIt) {
  static std::atomic<bool> destroyed = false;
  struct Counted {
    ~Counted() { destroyed = true; }
  };
  static base::ScopeSingleton<Counted> singleton;
  destroyed = false;
  std::promise<void> started;
  std::atomic<bool> used_after_destruction = false;
  LooperThread::FileLooper()->Post([&] {
    singleton.Get();
    started.set_value();
    std::this_thread::sleep_for(50ms);
    used_after_destruction = destroyed.load();
  });
  started.get_future().wait();

  base::DestroyScopeSingletons();
  EXPECT_TRUE(destroyed);
  WaitForFileLooper();
  EXPECT_FALSE(used_after_destruction);
}

// A sink that logs and an interceptor that reports, on two threads at once. With either called
// under its own lock, the two locks are taken in opposite orders and the threads can deadlock.
TEST(ThreadsTest, ASinkThatLogsAndAnInterceptorThatReportsRunSideBySide) {
  std::atomic<int> events = 0, lines = 0;
  const base::analytics::Sink before = base::analytics::SetSink([&](const std::string&, auto&) {
    ++events;
    KLOG(kError) << "event reported";
  });
  const auto interceptor = base::log::AddLogPreInterceptorFunction([&](const base::log::Record&) {
    ++lines;
    base::analytics::LogEventWithProperties("line logged", {});
  });
  constexpr int kRounds = 2000;
  {
    std::jthread logger([] {
      for (int i = 0; i < kRounds; ++i) KLOG(kError) << "line";
    });
    std::jthread reporter([] {
      for (int i = 0; i < kRounds; ++i) base::analytics::LogEventWithProperties("event", {});
    });
  }
  base::log::RemoveLogPreInterceptorFunction(interceptor);
  base::analytics::SetSink(before);
  // A line reaches the interceptor, whose event reaches the sink, whose line no interceptor sees.
  // An event reaches the sink, whose line goes round once more.
  EXPECT_EQ(lines, 2 * kRounds);
  EXPECT_EQ(events, 3 * kRounds);
}

TEST(ThreadsTest, AnInterceptorIsNotRunningOnceItsRemovalHasReturned) {
  std::atomic<bool> removed = false, called_after_removal = false;
  std::promise<void> called;
  std::atomic<bool> first = true;
  const auto interceptor = base::log::AddLogPreInterceptorFunction([&](const base::log::Record&) {
    if (first.exchange(false)) called.set_value();
    std::this_thread::sleep_for(20ms);
    if (removed) called_after_removal = true;
  });
  std::jthread logger([] { KLOG(kError) << "slow line"; });
  called.get_future().wait();
  base::log::RemoveLogPreInterceptorFunction(interceptor);
  removed = true;
  logger.join();
  EXPECT_FALSE(called_after_removal);
}

}  // namespace
}  // namespace kelmar::test
