/*
 * Tests the shared runtime, scopes, an environment keyed by type and an event emitter, mostly at
 * their awkward moments: teardown with work outstanding, duplicate registration, and callbacks
 * that change or destroy their owner. The runtime tests use a manual clock, so delayed tasks run
 * only when a test advances it, and they record runs as letters in a string. The emitter tests
 * collect what handlers heard in a list.
 */
#include <gmock/gmock.h>

#include "framework/zxui/foundation/reactive/zx_environment_object.h"
#include "framework/zxui/foundation/reactive/zx_event_emitter.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/reactive/zx_view_root_params.h"
#include "support/log_capture.h"
#include "support/manual_clock.h"
#include "support/manual_scheduler.h"

namespace zxui {
namespace {

using kelmar::test::LogCapture;
using testing::ElementsAre;

class RuntimeTest : public testing::Test {
 protected:
  // The runtime is shared by the whole process, so settings and callbacks would leak into the next
  // test. Doing this here, before the fixture's members are destroyed, also lets leftover
  // callbacks still write to runs_.
  void TearDown() override { Runtime::Uninit(); }
  static Runtime& runtime() { return *Runtime::SharedInstance(); }
  std::function<void()> Note(char letter) {
    return [this, letter] { runs_ += letter; };
  }

  kelmar::test::ManualClock clock_;
  std::string runs_;
};

TEST_F(RuntimeTest, TasksGoToTheSchedulerAndAreDroppedWithoutOne) {
  const LogCapture log;
  EXPECT_EQ(runtime().Post(Note('x')), 0U);
  EXPECT_EQ(runtime().Post(Note('x')), 0U);
  // Two tasks were refused with id 0, but only one error is expected. It names the file of the
  // calling code. The refused tasks are not kept for later either, as no "x" runs once a scheduler
  // exists.
  EXPECT_THAT(log.Errors(), ElementsAre(testing::AllOf(testing::HasSubstr("no task scheduler"),
                                                       testing::HasSubstr("(runtime_test.cc:"),
                                                       testing::HasSubstr("ZXQtScheduler"))));
  const kelmar::test::ManualScheduler scheduler;
  // Posted in reverse, so that "ab" proves that the delay sets the order. The task cancelled
  // through its returned id leaves no letter.
  runtime().Post(Note('b'), 20);
  runtime().Post(Note('a'), 10);
  runtime().Cancel(runtime().Post(Note('y')));
  clock_.Advance(20);
  EXPECT_EQ(runs_, "ab");
}

TEST_F(RuntimeTest, APendingTaskIsReplacedByTheNextAndDiesWithItsHolder) {
  const kelmar::test::ManualScheduler scheduler;
  auto task = std::make_unique<PendingTask>();
  task->Post(Note('x'));
  task->Post(Note('a'), 5);
  EXPECT_EQ(scheduler.PendingCount(), 1U);
  clock_.Advance(5);
  EXPECT_FALSE(task->IsPending());
  task->Post(Note('y'));
  // The runtime goes first, so the holder is destroyed with its task still outstanding and nothing
  // left to cancel it in. That must work, and "y" must not run afterwards.
  Runtime::Uninit();
  task.reset();
  clock_.RunUntilIdle();
  EXPECT_EQ(runs_, "a");
}

TEST_F(RuntimeTest, UninitRunsItsCallbacksOnceAndForgetsTheSettings) {
  const LogCapture log;
  runtime().SetViewConfiguration({.velocity_tracker_strategy = 1});
  runtime().SetViewConfiguration({.velocity_tracker_strategy = 2});
  EXPECT_THAT(log.Errors(), ElementsAre("SetViewConfiguration  call only once"));
  // Settings are still readable while the callbacks run, and the value is 2: the second call was
  // reported but still took effect. A callback added during the teardown runs in that same
  // teardown, after those already waiting, hence "ab". The second Uninit finds nothing to run.
  runtime().AddOnUninitializeCallback([this] {
    EXPECT_EQ(runtime().GetViewConfiguration().velocity_tracker_strategy, 2);
    runtime().AddOnUninitializeCallback(Note('b'));
  });
  runtime().AddOnUninitializeCallback(Note('a'));
  Runtime::Uninit();
  Runtime::Uninit();
  EXPECT_EQ(runs_, "ab");
  EXPECT_EQ(runtime().GetViewConfiguration().velocity_tracker_strategy, -1);
}

TEST_F(RuntimeTest, ViewRootsAreAskedOfTheLatestFactoryOfThatName) {
  struct Factory : ContentViewFactory {
    ViewRoot* CreateViewRoot(ViewRootParams, const char* name, const Variant&) override {
      asked += name;
      return nullptr;
    }
    void DestroyViewRoot(ViewRoot*) override { asked += "~"; }
    std::string asked;
  } replaced, current;
  runtime().SetNamedContentViewFactory("entry", &replaced);
  runtime().SetNamedContentViewFactory("entry", &current);
  runtime().CreateViewRoot({}, "a", {}, "entry");
  runtime().CreateViewRoot({}, "b", {}, "Entry");
  runtime().DestroyRootView(nullptr, "entry");
  // The runtime was given raw pointers to local objects, so the name is cleared before they go out
  // of scope. After that "c" reaches no factory. Names match by exact case, so "Entry" reached
  // none either, and the replaced factory was never asked.
  runtime().SetNamedContentViewFactory("entry", nullptr);
  runtime().CreateViewRoot({}, "c", {}, "entry");
  EXPECT_EQ(replaced.asked + "|" + current.asked, "|a~");
}

TEST(ScopeTest, TheInnermostCountsAndStateScopesMayEndInAnyOrder) {
  int value = 0;
  {
    const Scope<int> outer(&value);
    {
      // A null value hides the outer scope instead of falling through to it, and the outer value
      // returns when this scope ends.
      const Scope<int> hiding(nullptr);
      EXPECT_EQ(Scope<int>::Current(), nullptr);
    }
    EXPECT_EQ(Scope<int>::Current(), &value);
  }
  EXPECT_EQ(Scope<int>::Current(), nullptr);

  auto first = MakeStateScope();
  auto second = MakeStateScope();
  // The handle made first is released first, against nesting order. The state scope must last
  // until the final handle is gone.
  first.reset();
  EXPECT_TRUE(IsInStateScope());
  second.reset();
  EXPECT_FALSE(IsInStateScope());
}

TEST(EnvironmentTest, KeepsTheFirstItemOfEachType) {
  const LogCapture log;
  const auto item = [](auto value) {
    return ZXEnvironmentItem::Of(std::make_shared<decltype(value)>(value));
  };
  ZXEnvironmentObject environment = ZXEnvironmentObject().With(item(1));
  EXPECT_FALSE(environment.Add(item(2)));
  // Merging goes item by item: the int is refused because 1 is already held, but the double is
  // still added. That refusal and the one from Add make the two log entries.
  environment.AddAll(ZXEnvironmentObject().With(item(3)).With(item(0.5)));
  EXPECT_EQ(*environment.Get<int>(), 1);
  EXPECT_EQ(log.Count("The same type of item already exist, please check!"), 2);
  const auto removed = environment.Remove(ZXEnvironmentKey<double>()).data();
  EXPECT_EQ(*std::static_pointer_cast<double>(removed), 0.5);
  EXPECT_EQ(environment.Get<double>(), nullptr);
}

class EventEmitterTest : public testing::Test {
 protected:
  static constexpr int64_t kEvent = 7;

  void Listen() {
    // Input and output may both be null, so they are checked first. Each call of Listen adds one
    // more handler for the same id.
    emitter_->OnEvent(kEvent, [this](const Variant* in, Variant* out) {
      heard_.push_back(in ? in->AsStr() : "none");
      if (out) *out = "answer";
    });
  }
  Variant Fire(const Variant& in) {
    Variant out;
    emitter_->FireEvent(kEvent, &in, &out);
    return out;
  }

  std::unique_ptr<EventEmitter> emitter_ = std::make_unique<EventEmitter>();
  std::vector<std::string> heard_;
};

TEST_F(EventEmitterTest, InterceptorsChangeOrStopAnEventInTheirOrder) {
  Listen();
  // Fired before the interceptors exist, because they read the input without a null check and this
  // event has none.
  emitter_->FireEvent(kEvent);
  for (const char* suffix : {"A", "B"}) {
    emitter_->OnInterceptEvent(kEvent, [suffix](Variant* in, Variant* out, const auto& next) {
      *in = in->AsStr() + suffix;
      // An event goes on only if the interceptor calls next. "go" becomes "goA", then "goAB", and
      // reaches the handler; "stop" becomes "stopA" and ends at the first interceptor, so the
      // result stays empty.
      if (*in != Variant("stopA")) next(in, out);
    });
  }
  EXPECT_EQ(Fire("go"), Variant("answer"));
  EXPECT_EQ(Fire("stop"), Variant());
  EXPECT_THAT(heard_, ElementsAre("none", "goAB"));
}

TEST_F(EventEmitterTest, AStickyInputReachesLaterHandlersUntilItIsRemoved) {
  const LogCapture log;
  const Variant input = "sticky";
  // Nobody listens yet; the first Listen gets the input on registering, and the second, after the
  // removal, gets nothing. The handler also writes an answer, which a sticky event cannot return,
  // hence the expected error.
  emitter_->FireStickyEvent(kEvent, &input);
  Listen();
  emitter_->RemoveStickyEvent(kEvent);
  Listen();
  EXPECT_THAT(heard_, ElementsAre("sticky"));
  EXPECT_THAT(log.Errors(), ElementsAre("sticky event could not have event result"));
}

TEST_F(EventEmitterTest, AHandlerMayListenToOtherIdsWhileTheOthersOfItsIdWait) {
  // Ids on both sides of the event's own, so that its handlers move while they are walked.
  emitter_->OnEvent(kEvent, [this](const Variant*, Variant*) {
    for (const int64_t id : {1, 2, 3, 20, 21}) {
      emitter_->OnEvent(
          id, [this, id](const Variant*, Variant*) { heard_.push_back(std::to_string(id)); });
    }
  });
  // Registered after the handler that adds the other ids, so it must still be called once the
  // emitter's storage has changed under the running event. The id kEvent + 1 has no handler and
  // must pass silently.
  Listen();
  Fire("go");
  for (const int64_t id : {int64_t{1}, int64_t{21}, kEvent + 1}) emitter_->FireEvent(id);
  EXPECT_THAT(heard_, ElementsAre("go", "1", "21"));
}

TEST_F(EventEmitterTest, HandlersAndInterceptorsMayDestroyTheEmitter) {
  // The emitter dies inside its own first handler, so the one registered next must not be called.
  emitter_->OnEvent(kEvent, [this](const Variant*, Variant*) { emitter_.reset(); });
  Listen();
  Fire("first");

  emitter_ = std::make_unique<EventEmitter>();
  emitter_->OnInterceptEvent(kEvent, [this](Variant* in, Variant* out, const auto& next) {
    emitter_.reset();
    // Called after the emitter is gone: next and both arguments must still be usable, but the call
    // must not reach the handler.
    next(in, out);
  });
  Listen();
  Fire("second");
  EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace zxui
