/*
 * Feeds scripted mouse, touch and wheel input to views with gesture handlers, and checks which
 * callbacks ran and in which order. Callbacks write words into a journal, and reading the journal
 * returns what was written since the last read, so each expectation covers one stretch of input.
 * Time moves only as the test advances it, which lets the limits of long and double taps be
 * checked to the millisecond. The last tests drive the velocity tracker directly, without views,
 * once for every strategy.
 */
#include "framework/zxui/foundation/interaction/velocity_tracker.h"
#include "framework/zxui/foundation/interaction/zx_general_gesture_detector.h"
#include "framework/zxui/foundation/interaction/zx_tap_gesture_detector.h"
#include "framework/zxui/foundation/interaction/zx_transform_gesture_detector.h"
#include "support/headless/input_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using Type = PointerEventType;

constexpr Offset kStart(100, 100);

class GesturesTest : public InputTest {
 protected:
  static Modifier With(std::shared_ptr<PointerInputFilter> detector) {
    return Modifier().OnPointerInput("detector", std::move(detector));
  }

  void ShowDetector(std::shared_ptr<PointerInputFilter> detector) {
    Show([&] { Block("area", 800, 600, With(detector)); });
  }

  // Notes taps, long presses and the steps of drags.
  std::shared_ptr<GeneralGestureDetector> Detector() {
    // Drag steps are noted in whole pixels along x. The end of a drag also leaves its velocity in
    // velocity_, for tests to read once the gesture is over.
    return GeneralGestureDetector::Create({
        .on_tap = Noting("tap"),
        .on_long_press = Noting("long"),
        .on_drag =
            [this](const DragEvent& event) {
              Note("drag" + std::to_string(static_cast<int>(event.delta.x)));
              return true;
            },
        .on_drag_end =
            [this](const DragEndEvent& event) {
              velocity_ = event.velocity;
              return Noting("end")();
            },
        .on_drag_cancel = Noting("cancel"),
    });
  }

  Offset velocity_;
};

TEST_F(GesturesTest, OnlyTheInnermostClickableClicksAndReportsFirst) {
  Show([&] {
    Stack(
        "outer",
        [&] { Block("inner", 50, 50, Modifier().Clickable(Noting("inner"), NotingSource())); },
        Modifier().Clickable(Noting("outer")).Padding(20));
  });
  Click("inner");
  EXPECT_EQ(Journal(), "Enter Press Release inner");
  // This point lies in the padding of 20, so it hits the outer view alone, and the inner one hears
  // the pointer leave.
  Click(Offset(5, 5));
  EXPECT_EQ(Journal(), "Exit outer");
}

TEST_F(GesturesTest, APressThatLeavesTheViewIsCancelledForGood) {
  Show([&] { Block("a", 50, 50, Modifier().Clickable(Noting("click"), NotingSource())); });
  Press({10, 10});
  MoveMouse({70, 10});
  // Coming back does not revive the press: the cancel at 70, outside the width of 50, was final.
  MoveMouse({10, 10});
  Release({10, 10});
  EXPECT_EQ(Journal(), "Enter Press Cancel");
  Click("a");
  EXPECT_EQ(Journal(), "Press Release click");
}

TEST_F(GesturesTest, AConsumedHoverDoesNotSwallowTheNextClick) {
  Show([&] {
    Block("a", 50, 50,
          Modifier()
              .OnPointerEvent("greedy", Type::Move, [](auto&&...) { return true; })
              .Clickable(Noting("click")));
  });
  Click(Offset(10, 10));
  MoveMouse({11, 11});
  Click(Offset(11, 11));
  EXPECT_EQ(Journal(), "click click");
}

TEST_F(GesturesTest, AClickThatRemovesItsViewIsNotAlsoCancelled) {
  Show([&] {
    Block("a", 50, 50, Modifier().Clickable([&] { ZXFree(Find("a")); }, NotingSource()));
  });
  Click("a");
  // The press was over before the callback freed the view, so the source hears a plain Exit and no
  // Cancel.
  EXPECT_EQ(Journal(), "Enter Press Release Exit");
}

TEST_F(GesturesTest, AReleaseThatAnotherHandlerTookCancelsThePress) {
  const auto tap = TapGestureDetector::Create({});
  tap->OnPressDown(Noting("down")).OnPressCancel(Noting("cancel")).OnTap(Noting("tap"));
  bool take = true;
  Show([&] {
    Block("a", 50, 50, With(tap).OnPointerEvent("inner", Type::Release, [&](auto&&...) {
      // Takes the first release and lets the second one through, so the same view shows both
      // outcomes.
      return std::exchange(take, false);
    }));
  });
  Click("a");
  Click("a");
  EXPECT_EQ(Journal(), "down cancel down tap");
}

TEST_F(GesturesTest, ALongPressComesAt500MsAndEndsTheGesture) {
  ShowDetector(Detector());
  Press(kStart);
  Advance(499);
  EXPECT_EQ(Journal(), "");
  // Completes the 500 ms. The move and the release that follow belong to a finished gesture and
  // make neither a drag nor a tap.
  Advance(1);
  MoveMouse({200, 100});
  Release({200, 100});
  EXPECT_EQ(Journal(), "long");
  Click(kStart);
  // Waits well past the limit to show that the click left no long press behind.
  Advance(1000);
  EXPECT_EQ(Journal(), "tap");
}

TEST_F(GesturesTest, ATapWaitsForASecondOneOnlyIfDoubleTapsAreWanted) {
  const auto detector = Detector();
  detector->OnDoubleTap(Noting("double"));
  ShowDetector(detector);
  Click(kStart);
  Advance(299);
  EXPECT_EQ(Journal(), "");
  // The tap is held back for 300 ms, as a second one might still follow.
  Advance(1);
  EXPECT_EQ(Journal(), "tap");

  Advance(1000);
  Click(kStart);
  Advance(200);
  // Within the wait and 20 pixels away, this still counts as the second tap, and no single tap is
  // noted.
  Click(kStart + Offset(20, 0));
  Advance(1000);
  EXPECT_EQ(Journal(), "double");

  // Held past the wait, the tap comes with the release; too far away, no double tap follows.
  Press(kStart);
  Advance(400);
  Release(kStart);
  EXPECT_EQ(Journal(), "tap");
  Click(kStart + Offset(100, 0));
  // Read at once: the tap of this click is still waiting.
  EXPECT_EQ(Journal(), "");
}

TEST_F(GesturesTest, ADragStartsBeyondEightPixelsAndRulesOutTapAndLongPress) {
  ShowDetector(Detector());
  Press(kStart);
  // Exactly 8 pixels is not enough; the ninth starts the drag.
  MoveMouse({108, 100});
  EXPECT_EQ(Journal(), "");
  MoveMouse({109, 100});
  Advance(1000);
  MoveMouse({106, 100});
  Release({106, 100});
  // A step is the old position less the new one, so a move to the right is negative. The first
  // step is 108 - 109 = -1, without the 8 pixels before it, and the second is 109 - 106 = 3.
  EXPECT_EQ(Journal(), "drag-1 drag3 end");
}

TEST_F(GesturesTest, TheFlingVelocityIsFittedFlooredAndClamped) {
  ShowDetector(Detector());
  const auto fling = [&](Offset per_frame, int frames) {
    Drag(kStart, kStart + per_frame * frames, frames);
    return velocity_;
  };
  // 16 pixels per frame of 16 ms make 1000 pixels a second. Unlike the drag steps, the velocity
  // has the sign of the movement.
  EXPECT_NEAR(fling({16, 0}, 10).x, 1000, 1);
  EXPECT_NEAR(fling({0, -8}, 10).y, -500, 1);
  // About 31 pixels a second counts as standing still. It takes 40 frames to cover enough distance
  // for a drag to start at all.
  EXPECT_EQ(fling({0.5, 0.5}, 40), Offset::Zero());
  // 200 pixels per frame would be 12500 a second, which is cut to 8000 on each axis.
  EXPECT_EQ(fling({200, -200}, 10), Offset(8000, -8000));
}

TEST_F(GesturesTest, ADragThatIsHeldStillBeforeItsReleaseDoesNotFling) {
  ShowDetector(Detector());
  const auto fling_after = [&](int pause_ms) {
    Press(kStart);
    for (int step = 1; step <= 5; ++step) {
      Advance(kFrameMs);
      MoveMouse(kStart + Offset(16, 0) * step);
    }
    // The pause comes after the last move, and the release is at the same point, so nothing but
    // the time tells the two cases apart.
    Advance(pause_ms);
    Release(kStart + Offset(80, 0));
    return velocity_.x;
  };
  EXPECT_NEAR(fling_after(50), 1000, 1);
  EXPECT_EQ(fling_after(150), 0);
}

TEST_F(GesturesTest, AViewThatHasLeftFromUnderThePointerIsNotTapped) {
  const ZXMutableValue<Dp> shift(Dp(0));
  Show([&] {
    Block("area", 200, 200, Modifier().PaddingStart(shift.AsValue()).Then(With(Detector())));
  });
  // Puts the pointer over the area before the area moves away to 300, so that the click must not
  // rely on what was hovered earlier.
  MoveMouse(kStart);
  shift.Set(Dp(300));
  Click(kStart);
  EXPECT_EQ(Journal(), "");
}

TEST_F(GesturesTest, AParentsDragCancelsTheChildsClick) {
  Show([&] {
    Stack(
        "list",
        [&] { Block("item", 200, 200, Modifier().Clickable(Noting("click"), NotingSource())); },
        With(Detector()));
  });
  Click(kStart);
  EXPECT_EQ(Journal(), "Enter Press Release click");
  Drag(kStart, {120, 100}, 1);
  // The parent takes the move as a drag, which cancels the child's press before the release
  // arrives.
  EXPECT_EQ(Journal(), "Press drag-20 Cancel end");
}

TEST_F(GesturesTest, AGestureThatAnotherHandlerTakesIsIgnoredUntilAllPointersAreUp) {
  const auto detector = Detector();
  detector->OnUp(Noting("up"));
  Show([&] {
    Block("a", 800, 600, With(detector).OnPointerEvent("inner", [](PointerEvent& event, auto) {
      // Takes the events at x = 140, which is the second of the three steps at 120, 140 and 160.
      return event.GetX() == 140;
    }));
  });
  Drag(kStart, {160, 100}, 3);
  // Neither the step to 160 nor the release is heard after the cancel, not even by the "up"
  // callback. The next click starts afresh.
  EXPECT_EQ(Journal(), "drag-20 cancel");
  Click(kStart);
  EXPECT_EQ(Journal(), "tap up");
}

TEST_F(GesturesTest, TwoFingersDragByTheirCentreAndKeepTheirOwnVelocities) {
  ShowDetector(Detector());
  Touch(Type::Press, {{1, kStart}});
  Touch(Type::Press, {{1, kStart}, {2, {300, 100}}});
  double x = kStart.x;
  for (int frame = 0; frame < 3; ++frame) {
    Advance(kFrameMs);
    // The fingers are listed in the other order than at the press, so they have to be told apart
    // by their ids.
    Touch(Type::Move, {{2, {300, 100}}, {1, {x += 16, 100}}});
  }
  Touch(Type::Release, {{2, {300, 100}, false}, {1, {x, 100}}});
  Touch(Type::Release, {{1, {x, 100}, false}});
  // One finger moves 16 pixels and the other rests, so the centre moves 8. The velocity is the
  // moving finger's own 1000, not the 500 of the centre.
  EXPECT_EQ(Journal(), "drag-8 drag-8 drag-8 end");
  EXPECT_NEAR(velocity_.x, 1000, 1);
}

TEST_F(GesturesTest, AMoveWhoseReleaseWasMissedMakesNoDragStep) {
  ShowDetector(Detector());
  Touch(Type::Press, {{1, kStart}});
  Touch(Type::Move, {{1, {120, 100}}});
  // The finger is already up in this event, so the 20 pixels since the last one are not a drag
  // step.
  Touch(Type::Move, {{1, {140, 100}, false}});
  EXPECT_EQ(Journal(), "drag-20");
}

TEST_F(GesturesTest, TheWheelStopsAtTheFirstDetectorThatHandlesIt) {
  const auto scrolls_down = [&](const MouseScrollEvent& event) {
    return Noting("inner", event.delta.y > 0)();
  };
  Show([&] {
    Block("a", 200, 200,
          With(GeneralGestureDetector::Create({.on_mouse_scroll = Noting("outer")}))
              .Then(With(GeneralGestureDetector::Create({.on_mouse_scroll = scrolls_down}))));
  });
  EXPECT_TRUE(Wheel(kStart, {0, 10}).any_change_consumed);
  // The inner detector hears the upward wheel but declines it, so the outer one is asked, and it
  // does not consume it either.
  EXPECT_FALSE(Wheel(kStart, {0, -10}).any_change_consumed);
  EXPECT_EQ(Journal(), "inner inner outer");
}

TEST_F(GesturesTest, ACallbackKeepsItsStateAndMayReplaceItself) {
  const auto detector = GeneralGestureDetector::Create({});
  detector->OnTap([&, taps = std::string()](const TapEvent&) mutable {
    // The second tap replaces the callback while that same callback is running. It must still
    // finish with its own captures and note "xx"; the third tap goes to the new one.
    if (!taps.empty()) detector->OnTap(Noting("replaced"));
    Note(taps += "x");
    return true;
  });
  ShowDetector(detector);
  for (int i = 0; i < 3; ++i) Click(kStart);
  EXPECT_EQ(Journal(), "x xx replaced");
}

TEST_F(GesturesTest, ATapCallbackKeepsItsStateAndMayReplaceItselfWhileItRuns) {
  const auto tap = TapGestureDetector::Create({});
  tap->OnTap([&, taps = std::string()]() mutable {
    if (!taps.empty()) tap->OnTap(Noting("replaced"));
    // Its captures are still there after the replacement.
    Note(taps += "x");
  });
  ShowDetector(tap);
  for (int i = 0; i < 3; ++i) Click(kStart);
  EXPECT_EQ(Journal(), "x xx replaced");
}

TEST_F(GesturesTest, TransformsAreReportedPastTheSlopAndMayLockRotation) {
  std::vector<TransformGestureEvent> steps;
  const auto pinch_then_turn = [&](bool lock) {
    steps.clear();
    ShowDetector(TransformGestureDetector::Create(
        {.pan_zoom_lock = lock, .on_gesture = [&](const auto& step) {
           steps.push_back(step);
           return true;
         }}));
    Touch(Type::Press, {{1, {150, 200}}, {2, {250, 200}}});
    // The distance grows from 100 to 110, which is still within the slop, so the three moves make
    // two steps.
    Touch(Type::Move, {{1, {145, 200}}, {2, {255, 200}}});
    Touch(Type::Move, {{1, {90, 200}}, {2, {310, 200}}});
    Touch(Type::Move, {{1, {210, 90}}, {2, {210, 310}}});
  };
  pinch_then_turn(false);
  ASSERT_EQ(steps.size(), 2u);
  // Measured against the previous event and not the press: 220 / 110 = 2.
  EXPECT_DOUBLE_EQ(steps[0].zoom, 2);
  // The centroid is the one before the move. The centre goes from (200, 200) to (210, 200), which
  // is the pan of 10, and the line between the fingers turns from level to upright.
  EXPECT_EQ(steps[1].centroid, Offset(200, 200));
  EXPECT_EQ(steps[1].pan, Offset(10, 0));
  EXPECT_NEAR(steps[1].rotation, 90, 1e-9);

  pinch_then_turn(true);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].rotation, 0);
}

class VelocityTrackerTest : public testing::TestWithParam<int> {
 protected:
  // Moves pointer 3 along x, with pointer 0 at rest, and returns its velocity.
  float Move(float pixels_per_second, int steps) {
    constexpr int64_t kStepNanos = 10'000'000;
    for (int i = 0; i < steps; ++i) {
      // A step lasts 10 ms, a hundredth of a second, so 1000 pixels a second are 10 pixels a step.
      x_ += pixels_per_second / 100;
      // One position for each pointer in the set, lowest id first, so the second one belongs to
      // pointer 3.
      tracker_.addMovement(time_ += kStepNanos, {BitSet32::BitFor(0) | BitSet32::BitFor(3)},
                           {{5, 5}, {x_, 0}});
    }
    float vx = 0;
    float vy = 0;
    tracker_.getVelocity(3, &vx, &vy);
    return vx;
  }

  VelocityTracker tracker_{static_cast<VelocityTracker::Strategy>(GetParam())};
  int64_t time_ = 0;
  float x_ = 0;
};

TEST_P(VelocityTrackerTest, FindsASteadyVelocityAndForgetsItAfterAPause) {
  // One movement alone gives no velocity.
  EXPECT_EQ(Move(1000, 1), 0);
  EXPECT_NEAR(Move(1000, 30), 1000, 1);
  // After a gap of 400 ms, six movements must be enough to find -300 with no trace of the 1000
  // before it.
  time_ += 400'000'000;
  EXPECT_NEAR(Move(-300, 6), -300, 1);
  tracker_.clearPointers({BitSet32::BitFor(3)});
  // With no steps, this just reads the velocity, which is gone with the cleared pointer.
  EXPECT_EQ(Move(0, 0), 0);
}

TEST_P(VelocityTrackerTest, ClearingOnePointerLeavesTheOthersAsTheyWere) {
  const BitSet32 first{BitSet32::BitFor(0)};
  const BitSet32 both{first.value | BitSet32::BitFor(1)};
  for (int step = 0; step < 10; ++step) {
    // Pointer 1 comes second in the list for as long as pointer 0 is there. Once that is cleared,
    // its movements must still be read as its own: 10 pixels in 10 ms, or 1000 a second.
    tracker_.addMovement(step * 10'000'000LL, both, {{-500, 0}, {10.0f * step, 0}});
  }
  tracker_.clearPointers(first);
  VelocityTracker::Position velocity;
  ASSERT_TRUE(tracker_.getVelocity(1, &velocity.x, &velocity.y));
  EXPECT_NEAR(velocity.x, 1000, 1);
}

// The end of the range is excluded, so the strategies run from -1 to 10.
INSTANTIATE_TEST_SUITE_P(EveryStrategy, VelocityTrackerTest, testing::Range(-1, 11));

}  // namespace
}  // namespace kelmar::test
