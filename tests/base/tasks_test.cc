/*
 * Checks when posted tasks, background replies and future continuations run, and what cancelling
 * them prevents. Tasks leave marks in ran_, and what is posted to the main looper waits until the
 * test moves clock_, so a test can look at ran_ both before and after. Background work is awaited
 * with WaitForFileLooper first; its replies then run on the main thread.
 */
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "base/async.h"
#include "base/fs_util.h"
#include "base/future.h"
#include "base/looper.h"
#include "base/scope_singleton.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace kelmar::test {
namespace {

using base::threading::LooperThread;
using base::threading::Promise;
using testing::ElementsAre;
using testing::IsEmpty;

class TasksTest : public testing::Test {
 protected:
  // The closure keeps a pointer to the fixture, so it must not run after the test has ended.
  auto Record(int mark) {
    return [this, mark] { ran_.push_back(mark); };
  }

  ManualClock clock_;
  LooperThread& main_ = *LooperThread::MainLooper();
  std::vector<int> ran_;
};

TEST_F(TasksTest, TasksRunWhenDueAndNeverInline) {
  main_.PostDelayed(Record(20), 20);
  main_.PostDelayed(Record(10), 10);
  const auto cancelled = main_.PostDelayed(Record(15), 15);
  main_.Post(Record(0));
  EXPECT_THAT(ran_, IsEmpty());

  EXPECT_TRUE(main_.Cancel(cancelled));
  // At 19 the tasks for 0 and 10 have run, in order of time and not of posting; one more step
  // reaches 20.
  clock_.Advance(19);
  EXPECT_THAT(ran_, ElementsAre(0, 10));
  clock_.Advance(1);
  EXPECT_THAT(ran_, ElementsAre(0, 10, 20));
}

TEST_F(TasksTest, ATaskMayCancelOneThatIsDueWithIt) {
  LooperThread::TaskId second = 0;
  // Captured by reference because the id is known only after the next Post; the task reads it when
  // it runs.
  main_.Post([&] { main_.Cancel(second); });
  second = main_.Post(Record(2));
  clock_.RunUntilIdle();
  EXPECT_THAT(ran_, IsEmpty());
}

TEST_F(TasksTest, BackgroundWorkRepliesOnTheMainThreadOnlyWhileItsScopeLives) {
  const TempDir dir;
  base::AsyncTaskScope scope;
  auto dying_scope = std::make_unique<base::AsyncTaskScope>();
  std::string content;
  base::async::Async::PostTaskWithScope(
      scope, [] { return base::IsMainThread(); },
      [&](bool ran_on_main) {
        // Assigns rather than appends: the first value comes from the work, the second from the
        // reply.
        ran_ = {ran_on_main, base::IsMainThread()};
      });
  base::async::ReadSmallFile(scope, dir.Write("a", "text"),
                             [&](std::string&& read) { content = read; });
  base::async::Async::PostTaskWithScope(
      *dying_scope, [] {}, Record(9));

  WaitForFileLooper();  // The replies are queued by now.
  // The reply is queued but has not run, so the scope's end must still stop it; otherwise a 9
  // would follow the two flags.
  dying_scope.reset();
  clock_.RunUntilIdle();
  EXPECT_THAT(ran_, ElementsAre(false, true));
  EXPECT_EQ(content, "text");
}

TEST_F(TasksTest, ASmallFileIsReadOnlyAsLargeAsAPackedFileMayBe) {
  constexpr int64_t kLimit = util::file_system::FSUtil::kMaxEntrySize;
  const TempDir dir;
  const base::AsyncTaskScope scope;
  std::vector<size_t> sizes;
  for (const int64_t size : {kLimit, kLimit + 1}) {
    const std::string path = dir.Write(std::to_string(size), "");
    // Sets the size without writing that many bytes from the test.
    std::filesystem::resize_file(path, size);
    base::async::ReadSmallFile(scope, path,
                               [&](std::string&& read) { sizes.push_back(read.size()); });
  }
  WaitForFileLooper();
  clock_.RunUntilIdle();
  // One byte over the limit still calls back, with an empty string.
  EXPECT_THAT(sizes, ElementsAre(kLimit, 0));
}

TEST_F(TasksTest, EveryContinuationGetsTheFirstValue) {
  const Promise<int> promise;
  const auto record = [&](int value) { ran_.push_back(value); };
  // Without a looper the chain runs inside Resolve, so 8 is there at once; the continuation given
  // main_ adds its 4 only when the clock runs.
  promise.GetFuture().Then([](int value) { return value * 2; }).Then(record);
  promise.GetFuture().Then(&main_, record);
  EXPECT_TRUE(promise.Resolve(4));
  EXPECT_FALSE(promise.Resolve(5));
  EXPECT_THAT(ran_, ElementsAre(8));
  clock_.RunUntilIdle();
  EXPECT_THAT(ran_, ElementsAre(8, 4));
}

TEST_F(TasksTest, ACancelledFutureRunsNoContinuationEvenIfItIsQueued) {
  for (const bool cancel_source : {true, false}) {
    const Promise<int> promise;
    const auto next = promise.GetFuture().Then(&main_, [&](int value) { ran_.push_back(value); });
    bool completed = false;
    next.OnComplete([&] { completed = true; });
    promise.Resolve(1);
    // The continuation is already queued here. Cancelling either end must stop it, while
    // OnComplete is still called.
    cancel_source ? promise.GetFuture().Cancel() : next.Cancel();
    clock_.RunUntilIdle();
    EXPECT_THAT(ran_, IsEmpty());
    EXPECT_TRUE(completed);
  }
}

TEST(ScopeSingletonTest, RacingThreadsShareOneObjectUntilItIsDestroyed) {
  // Static, as is the singleton, so that the local class and the captureless thread function can
  // use it.
  static std::atomic<int> alive = 0;
  struct Counted {
    Counted() { ++alive; }
    ~Counted() { --alive; }
  };
  static base::ScopeSingleton<Counted> singleton;
  {
    // jthread joins as it is destroyed, so all eight threads have finished when the count is read.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([] { singleton.Get(); });
  }
  EXPECT_EQ(alive, 1);
  base::DestroyScopeSingletons();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(singleton.GetIfExists(), nullptr);
}

}  // namespace
}  // namespace kelmar::test
