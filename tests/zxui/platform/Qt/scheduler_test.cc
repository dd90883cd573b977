/*
 * Checks that tasks posted to the runtime run from Qt's event loop, in order of delay, and only
 * while a ZXQtScheduler exists. Creating one installs it as the runtime's schedule and destroying
 * it leaves null there, so the fixture restores the schedule it found.
 */
#include <memory>
#include <string>

#include <QTest>
#include <gmock/gmock.h>

#include "framework/zxui/platform/Qt/zx_qt_scheduler.h"

namespace kelmar::test {
namespace {

using namespace zxui;

class QtSchedulerTest : public testing::Test {
 protected:
  void TearDown() override { runtime().SetSchedule(previous_); }
  static Runtime& runtime() { return *Runtime::SharedInstance(); }
  std::function<void()> Note(char letter) {
    return [this, letter] { runs_ += letter; };
  }

  ZXRunnableScheduler* const previous_ = runtime().GetSchedule();
  std::string runs_;
};

TEST_F(QtSchedulerTest, RunsTasksInTimeOnQtsLoopUntilItIsGone) {
  {
    const ZXQtScheduler scheduler;
    EXPECT_EQ(runtime().GetSchedule(), &scheduler);
    runtime().Post(Note('c'), 40);
    runtime().Post(Note('a'), 0);
    runtime().Cancel(runtime().Post(Note('x'), 10));
    uint64_t self = 0;
    // The id exists only once Post() returns, so the task captures self by reference. It cancels
    // itself while running, then posts 'b', which still precedes 'c' at 40.
    self = runtime().Post(
        [&] {
          runtime().Cancel(self);
          runtime().Post(Note('b'), 0);
        },
        5);
    EXPECT_EQ(runs_, "") << "never within the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs_.size() == 3; }));
    EXPECT_EQ(runs_, "abc");
    runtime().Post(Note('y'), 0);
  }
  EXPECT_EQ(runtime().GetSchedule(), nullptr);
  QTest::qWait(20);
  EXPECT_EQ(runs_, "abc");
}

TEST_F(QtSchedulerTest, ATaskMayDestroyTheScheduler) {
  auto scheduler = std::make_unique<ZXQtScheduler>();
  runtime().Post([&] {
    // The task outlives its scheduler: 'a' is still noted, while the pending 'x' never runs.
    scheduler.reset();
    runs_ += 'a';
  });
  runtime().Post(Note('x'), 5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !scheduler; }));
  QTest::qWait(20);
  EXPECT_EQ(runs_, "a");
}

}  // namespace
}  // namespace kelmar::test
