/*
 * Runs small view trees against a fake native root and checks how much work a change causes and
 * what the platform is told about it. A test builds its tree with Show, clears the platform's call
 * counts where needed, makes changes, and lets Settle or a single pass or frame carry them out
 * before it reads the counts. Further tests cover lifecycle observers, the semantics tree, which
 * is read by its labels, and the reading of pointer events from a map.
 */
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "framework/zxui/foundation/view/zx_input_mode.h"
#include "framework/zxui/foundation/view/zx_lifecycle.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using namespace kelmar::test;
using testing::ElementsAre;
using testing::IsEmpty;

using ViewRootTest = HeadlessTest;

TEST_F(ViewRootTest, OnlyWhatAskedIsMeasuredAndThePlatformGetsOneBatch) {
  BlockView *a, *b, *still;
  Show([&] {
    Stack("left", [&] { Stack("deep", [&] { a = &Block("a", 10, 10); }); });
    b = &Block("b", 10, 10);
    still = &Block("still", 5, 5);
  });
  // Forgets the calls made by the build, so the counts below belong to the three resizes.
  native_root_.calls = {};

  a->Resize({20, 10});
  a->Resize({30, 10});
  b->Resize({10, 40});
  Settle();

  // The build costs one measure each. Both resizes of a fall into one traversal and add a single
  // measure; still never asked and keeps its one.
  EXPECT_THAT((std::vector{a->measures, b->measures, still->measures}), ElementsAre(2, 2, 1));
  EXPECT_EQ(still->draws, 1);
  // The blocks overlap in the root, so its size is the larger of each side: width 30 from a,
  // height 40 from b.
  EXPECT_EQ(native_root_.measured_size, ZXPSize(30, 40));
  EXPECT_EQ(native_root_.calls.request_layout, 1);
  EXPECT_EQ(native_root_.calls.update_layers, 1);
  EXPECT_LE(native_root_.calls.update_layer_properties, 1);

  // With nothing left to do, another layout pass keeps the known size and starts no traversal.
  const uint32_t traversals = root().owner()->traversal_count();
  native_root_.RunLayoutPass();
  EXPECT_EQ(root().owner()->traversal_count(), traversals);
  EXPECT_EQ(native_root_.measured_size, ZXPSize(30, 40));
}

TEST_F(ViewRootTest, WorkLeftAfterTwoTraversalsWaitsForTheNextPass) {
  BlockView* restless;
  Show([&] { restless = &Block("a", 10, 10); });
  restless->measures = 0;
  restless->on_measure = [&] {
    // The counter is raised before this runs, so measures 1 and 2 ask for another and the third
    // does not.
    if (restless->measures < 3) restless->MarkContentUpdate();
  };
  restless->MarkContentUpdate();
  native_root_.calls = {};
  const LogCapture log;

  native_root_.RunLayoutPass();

  EXPECT_EQ(restless->measures, 2);
  // The measure still owed after two traversals becomes one new layout request instead of a longer
  // loop.
  EXPECT_EQ(native_root_.calls.request_layout, 1);
  EXPECT_THAT(log.Lines(base::log::Level::kInfo),
              ElementsAre("Too many traversal in current frame, please check and modify!"));
  Settle();
  EXPECT_EQ(restless->measures, 3);
}

TEST_F(ViewRootTest, NewConstraintsOrANewDensityMeasureAgain) {
  BlockView* block;
  Show([&] { block = &Block("a", 100, 100); });

  SetConstraints({0, 40, 0, 30});
  EXPECT_EQ(Bounds("a"), Rect::FromLTWH(0, 0, 40, 30));

  // The density is 1 already, so this asks for nothing. The three measures come from the build,
  // the new constraints and the density of 2.
  SetDensity(1);
  EXPECT_FALSE(native_root_.layout_pending);
  SetDensity(2);
  Settle();
  EXPECT_EQ(block->measures, 3);
}

TEST_F(ViewRootTest, ASynchronousLayoutIsRecordedAndDrawnByTheNextPass) {
  BlockView* block;
  Show([&] { block = &Block("a", 10, 10); });
  root().StartRecordPerformance();

  block->Resize({20, 20});
  // Measures at once, without a platform pass, and makes the one recorded entry; the drawing is
  // left to the pass behind DrawnRects.
  root().owner()->MeasureAndLayoutSync();

  EXPECT_EQ(block->measures, 2);
  EXPECT_EQ(root().StopRecordPerformance().Size(), 1u);
  EXPECT_FALSE(root().IsPerformanceRecording());
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(0, 0, 20, 20)));
}

TEST_F(ViewRootTest, ViewsFollowWhatThePlatformSaysBeforeAndAfterTheBuild) {
  native_root_.MoveOnScreen({5, 7});
  native_root_.InvokeOnLifecycleStateChanged(LifecycleState::kVisible);
  ZXValue<Offset> offset;
  ZXValue<LifecycleState> state;
  ZXValue<InputMode> mode;
  Show([&] {
    // Asked during the build because these queries need a current view; the values then follow the
    // platform without being asked for again.
    offset = ZXGetViewRootScreenOffset();
    state = ZXGetLifecycleState();
    mode = InputModeManager::CurrentInputMode();
  });
  const auto now = [&] {
    return std::tuple(offset.SnapshotValue(), state.SnapshotValue(), mode.SnapshotValue());
  };
  EXPECT_EQ(now(), std::tuple(Offset(5, 7), LifecycleState::kVisible, InputMode::NonTouch));

  native_root_.MoveOnScreen({8, 9});
  native_root_.InvokeOnLifecycleStateChanged(LifecycleState::kActive);
  native_root_.InvokeInputModeChanged(InputMode::Touch);
  EXPECT_EQ(now(), std::tuple(Offset(8, 9), LifecycleState::kActive, InputMode::Touch));
}

TEST_F(ViewRootTest, OutsideAViewThoseQueriesLogAndGiveConstants) {
  const LogCapture log;
  EXPECT_EQ(ZXGetViewRootScreenOffset().SnapshotValue(), Offset());
  EXPECT_EQ(ZXGetLifecycleState().SnapshotValue(), LifecycleState::kCreated);
  EXPECT_EQ(InputModeManager::CurrentInputMode().SnapshotValue(), InputMode::Touch);
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(ViewRootTest, TheRootMayBeFreedWhileItIsMeasured) {
  BlockView* block;
  Show([&] { block = &Block("a", 10, 10); });
  // Close runs inside the measure, so the pass must find its way out although its root is gone.
  block->on_measure = [&] { Close(); };

  block->MarkContentUpdate();
  Settle();

  EXPECT_EQ(Find("a"), nullptr);
}

// A callback of every kind, which runs a function.
struct Callback : FrameScheduler::Callback, FrameScheduler::PostFrameCallback, LifecycleObserver {
  void OnFrame(int64_t) override { Run(); }
  void OnPostFrame() override { Run(); }
  void OnLifecycleStateChanged(LifecycleState, LifecycleState) override { Run(); }
  void Run() {
    // Counted before the action, so an action can tell its first run by runs == 1.
    ++runs;
    if (action) action();
  }

  int runs = 0;
  std::function<void()> action;
};

TEST_F(ViewRootTest, FrameCallbacksRunOnceWhenDue) {
  Owner& owner = *Show([] {}).owner();
  Callback soon, later;

  owner.AddCallback(&soon, 5);
  // The second delay replaces the first: nothing has run by 29, and soon runs once at 30. The
  // other callback is due at 29 + 1 + 70 = 100, and each due time costs one frame request.
  owner.AddCallback(&soon, 30);
  owner.AddCallback(&later, 100);
  Advance(29);
  EXPECT_EQ(native_root_.calls.request_frame, 0);
  Advance(1);
  EXPECT_EQ(std::pair(soon.runs, later.runs), std::pair(1, 0));
  Advance(70);
  EXPECT_EQ(std::pair(soon.runs, later.runs), std::pair(1, 1));
  EXPECT_EQ(native_root_.calls.request_frame, 2);
}

TEST_F(ViewRootTest, ACallbackMayRemoveAnotherOrComeBackForTheNextFrame) {
  Owner& owner = *Show([] {}).owner();
  Callback first, second;
  // Removes second in the middle of the frame in which both are due, so it misses its turn. Adding
  // itself again counts for the next frame, not the running one: one run after RunFrame, two at
  // the end.
  first.action = [&] {
    owner.RemoveCallback(&second);
    if (first.runs == 1) owner.AddCallback(&first);
  };
  owner.AddCallback(&first);
  owner.AddCallback(&second);

  native_root_.RunFrame();
  EXPECT_EQ(first.runs, 1);
  FinishAnimations();
  EXPECT_EQ(std::pair(first.runs, second.runs), std::pair(2, 0));

  owner.AddPostFrameCallback(&second);
  owner.AddPostFrameCallback(&second);
  Settle();
  EXPECT_EQ(second.runs, 1);
  EXPECT_EQ(native_root_.calls.request_post_frame, 1);
}

TEST(LifecycleTest, ARemovedObserverStillGetsTheChangeUnderWay) {
  LifecycleRegistry registry;
  Callback first, removed;
  auto deleted = std::make_unique<Callback>();
  // This observer is told first and takes out the other two. The removed one still hears of that
  // change, while the deleted one no longer exists and must not be called.
  first.action = [&] {
    registry.RemoveObserver(&removed);
    registry.RemoveObserver(deleted.get());
    deleted.reset();
  };
  for (Callback* observer : {&first, &removed, deleted.get()}) registry.AddObserver(observer);

  registry.SetLifecycleState(LifecycleState::kCreated);
  // The same state again is no change, so first counts kCreated and kVisible, two in all.
  registry.SetLifecycleState(LifecycleState::kCreated);
  registry.SetLifecycleState(LifecycleState::kVisible);

  EXPECT_EQ(std::pair(first.runs, removed.runs), std::pair(2, 1));
}

class SemanticsTest : public HeadlessTest {
 protected:
  static ModifierObject Labelled(ZXValue<std::string> label) {
    return Chain(std::make_unique<SemanticsModifierElement>("label", std::move(label)));
  }

  // Settles before it reads, and lists only the direct children of the root node, in order.
  std::vector<std::string> Labels() {
    Settle();
    std::vector<std::string> labels;
    const Variant tree = root().GetSemanticsTree();
    for (const Variant& child : tree.Get("children").AsArray()) {
      labels.emplace_back(child.Get("properties").GetString("label"));
    }
    return labels;
  }
};

TEST_F(SemanticsTest, ABurstOfChangesAfterAReadIsAnnouncedOnce) {
  const ZXMutableValue<std::string> label("first");
  Show([&] { Block("a", 10, 10, Labelled(label)); });
  label.Set("unread");
  Advance(200);
  EXPECT_THAT(Labels(), ElementsAre("unread"));

  // Ten changes 9 apart take 90, and the announcement comes by 100, so later changes do not keep
  // putting it off.
  for (int i = 0; i < 10; ++i) {
    label.Set(std::to_string(i));
    Advance(9);
  }
  EXPECT_EQ(native_root_.calls.semantics_change, 0);
  Advance(10);
  EXPECT_EQ(native_root_.calls.semantics_change, 1);

  // The tree has not been read since the last announcement, so this change is not announced; the
  // next read still sees it.
  label.Set("last");
  Advance(200);
  EXPECT_EQ(native_root_.calls.semantics_change, 1);
  EXPECT_THAT(Labels(), ElementsAre("last"));
}

TEST_F(SemanticsTest, AChangeUnderAContainerWithoutSemanticsRefreshesTheRoot) {
  SetConstraints(Constraints::FixedSize(100, 100));  // Keeps the root out of the layout pass.
  // The container has no semantics of its own, so its blocks are listed right under the root node.
  Show([] { Stack("plain", [] { Block("a", 10, 10, Labelled("a")); }); });
  EXPECT_THAT(Labels(), ElementsAre("a"));

  Block("b", 10, 10, Labelled("b")).Attach(Find("plain"));
  EXPECT_THAT(Labels(), ElementsAre("a", "b"));
  ZXFree(Find("a"));
  EXPECT_THAT(Labels(), ElementsAre("b"));
}

TEST_F(SemanticsTest, AHiddenViewLeavesTheTreeAndComesBackWhenShown) {
  Show([] {
    Stack("column", [] {
      Block("a", 10, 10, Labelled("a"));
      Block("b", 10, 10, Labelled("b"));
    });
  });
  EXPECT_THAT(Labels(), ElementsAre("a", "b"));
  Find("a")->layout_node()->MarkHidden(true);
  EXPECT_THAT(Labels(), ElementsAre("b"));
  Find("a")->layout_node()->MarkHidden(false);
  EXPECT_THAT(Labels(), ElementsAre("a", "b"));
}

TEST(RawPointerEventTest, ReadsAMapWithOptionalKeys) {
  const Variant position = Offset(3, 4).ToVariant();
  // The first change gives only position, the second only screen_position. A missing key leaves
  // its field empty, and an empty map gives no changes.
  const auto event = RawPointerEvent::From(
      VariantMap{{"type", 1},
                 {"buttons", 3},
                 {"keyboard_modifiers", 33},
                 {"changes", VariantArray{VariantMap{{"position", position}, {"pressed", true}},
                                          VariantMap{{"screen_position", position}}}}});

  EXPECT_EQ(event.type, PointerEventType::Press);
  EXPECT_TRUE(event.buttons.IsSecondaryPressed() && event.keyboard_modifiers.IsShiftPressed());
  ASSERT_EQ(event.changes.size(), 2u);
  EXPECT_EQ(event.changes[0].position, Offset(3, 4));
  EXPECT_EQ(event.changes[0].screen_position, std::nullopt);
  EXPECT_EQ(event.changes[1].screen_position, Offset(3, 4));
  EXPECT_THAT(RawPointerEvent::From(VariantMap()).changes, IsEmpty());
}

}  // namespace
}  // namespace zxui
