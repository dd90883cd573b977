/*
 * Tests views that swap, fade, slide or resize their content, with time moved on by explicit
 * calls. The conditional fixtures log builds in built_ and read the present children from view_,
 * so a test can tell a page that was kept from one that was built again. AnimatedWhenTest shows
 * page 0 in its constructor; its tests then drive page_ and enabled_ and look at the opacity of
 * the page. The visibility and size tests judge by what is drawn and by bounds. A test sets a
 * value, moves time on and then checks, and that order matters, since halfway states exist only
 * between the calls.
 */
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/ui/animation/zx_animated_conditional_view.h"
#include "framework/zxui/ui/animation/zx_animated_size_view.h"
#include "framework/zxui/ui/animation/zx_animated_visibility_view.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using kelmar::test::Block;
using kelmar::test::BlockView;
using kelmar::test::HeadlessTest;
using kelmar::test::LogCapture;
using kelmar::test::Stack;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

constexpr int kDurationMs = 160;
// Both ends are left out on purpose: an animation that has not started (0) or has already jumped
// to its end (1) must fail the halfway checks.
const auto kPartly = AllOf(Gt(0.0), Lt(1.0));

class ConditionalViewTest : public HeadlessTest {
 protected:
  // The builder takes a copy of the tag, since it runs again long after the call that made it. It
  // logs before it makes the block, so built_ gives the order of builds even for pages that are
  // gone.
  std::function<void()> Page(const std::string& tag) {
    return [this, tag] {
      built_ += tag;
      Block(tag, 10, 10);
    };
  }
  std::vector<std::string> Shown() const { return ChildTags(*view_); }

  View* view_ = nullptr;
  std::string built_;
};

TEST_F(ConditionalViewTest, IfSwapsAtOnceAndDestroysTheOldViewsLater) {
  const ZXMutableValue<bool> flag(true);
  Show([&] { view_ = &ZXIf(flag, Page("a"), Page("b")); });
  const auto old_view = Find("a")->AsWeak();
  flag.Set(false);
  EXPECT_THAT(Shown(), ElementsAre("b"));
  // The old view has left the children by now but is still alive; it goes only while the pending
  // work runs in Settle. The weak reference lets the test watch this without keeping the view
  // alive.
  EXPECT_TRUE(old_view);
  Settle();
  EXPECT_FALSE(old_view);
  EXPECT_EQ(Bounds("b"), Rect::FromLTWH(0, 0, 10, 10));
}

TEST_F(ConditionalViewTest, WhenBuildsTheFirstMatchAnewAtEveryChange) {
  const ZXMutableValue<Variant> value;
  Show([&] {
    view_ = &ZXWhen(value, {ZXCase({1, 2}).Then(Page("a")), ZXCase(2).Then(Page("x")),
                            ZXCase(3).MarkAsDefault().Then(Page("b"))});
  });
  // Trace of "baab": the empty start value takes the case marked as default (b), 1 gives a, 2
  // gives a again because the case {1, 2} stands before the one for 2 alone, and 3 gives b. 4
  // builds nothing and leaves no children, so the mark does not make that case a catch-all.
  for (const int next : {1, 2, 3, 4}) value.Set(next);
  EXPECT_EQ(built_, "baab");
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ConditionalViewTest, ChangesBeforeTheMountLeadToOneRebuild) {
  const ZXMutableValue<int> value(0);
  Show([&] {
    Stack("parent", [&] {
      view_ = &ZXWhen(value, {ZXDefault().Then([&](const Variant& n) { Page(n.ToString())(); })});
      // The parent's builder is still running here, so nothing is mounted yet. 0 was built when
      // the view was made; 1 and 2 must be skipped and only the last value built, hence "03".
      for (const int next : {1, 2, 3}) value.Set(next);
    });
  });
  EXPECT_EQ(built_, "03");
  EXPECT_THAT(Shown(), ElementsAre("3"));
}

TEST_F(ConditionalViewTest, ABranchThatChangesTheConditionLeavesNoViewsBehind) {
  const ZXMutableValue<bool> flag(false);
  // The flag turns back before the block "a" is made, so that block arrives when its branch is
  // already out of date. It must not stay beside "b".
  const auto redirect = [&] {
    flag.Set(false);
    Page("a")();
  };
  Show([&] { view_ = &ZXIf(flag, redirect, Page("b")); });
  flag.Set(true);
  EXPECT_THAT(Shown(), ElementsAre("b"));
}

// Page 0 is "a", and so on; page 3 has no views, and any other number matches nothing.
class AnimatedWhenTest : public ConditionalViewTest {
 protected:
  // All the members are set up before this body runs, so the builders may use page_ and enabled_.
  // Case 3 matches but makes no views, while 4 has no case at all; the tests use both kinds of
  // emptiness.
  AnimatedWhenTest() {
    Show([this] {
      parent_ = &Stack("parent", [this] {
        view_ = &ZXAnimatedWhen(AnimatedConditionalViewModifier().AnimationEnabled(enabled_), page_,
                                {ZXCase(0).Then(Fading("a")), ZXCase(1).Then(Fading("b")),
                                 ZXCase(2).Then(Fading("c")), ZXCase(3).Then([] {})});
      });
    });
  }

  // The transition has to be asked for while the page is being built; elsewhere the call logs an
  // error. Each build overwrites opacity_, so during an exit it still follows the leaving page,
  // until the next page is built.
  std::function<void()> Fading(const std::string& tag) {
    return [this, tag] {
      opacity_ = ZXAnimatedConditionalViewTransition()->AnimateDoubleAsObservable(
          [](const Variant& shown) { return shown.AsBoolean() ? 1.0 : 0.0; }, kDurationMs);
      Page(tag)();
    };
  }
  void GoHalfwayTo(int page) {
    page_.Set(page);
    Advance(kDurationMs / 2);
  }
  // A failed ASSERT leaves only this helper, not the test that called it. The opacity is checked
  // as well as the tag, so that a page that stays half faded does not pass.
  void ExpectToEndUpShowing(const std::string& tag) {
    FinishAnimations();
    ASSERT_THAT(Shown(), ElementsAre(tag));
    EXPECT_EQ(opacity_.SnapshotValue(), 1);
  }

  const ZXMutableValue<int> page_{0};
  const ZXMutableValue<bool> enabled_{true};
  ZXValue<double> opacity_;  // Of the page that was built last.
  View* parent_ = nullptr;
};

TEST_F(AnimatedWhenTest, TheOldPageLeavesBeforeTheLatestChoiceComesIn) {
  EXPECT_EQ(opacity_.SnapshotValue(), 1);
  GoHalfwayTo(1);
  EXPECT_THAT(Shown(), ElementsAre("a"));
  EXPECT_THAT(opacity_.SnapshotValue(), kPartly);
  page_.Set(2);
  // 80 of the exit's 160 ms are left, so this span ends the exit and brings "c" about halfway in,
  // with two frames to spare for the change-over. Page 1 was replaced before its turn and is never
  // built, hence "ac".
  Advance(kDurationMs + 2 * kFrameMs);
  EXPECT_THAT(Shown(), ElementsAre("c"));
  EXPECT_THAT(opacity_.SnapshotValue(), kPartly);
  ExpectToEndUpShowing("c");
  EXPECT_EQ(built_, "ac");
}

TEST_F(AnimatedWhenTest, ALeavingPageTurnsBackAndMayLeaveAgain) {
  GoHalfwayTo(1);
  GoHalfwayTo(0);
  // "a" was on its way back and now has to leave once more; the last change calls it back again.
  // As built_ stays "a", it is the same page throughout, not a new copy.
  page_.Set(2);
  EXPECT_THAT(Shown(), ElementsAre("a"));
  page_.Set(0);
  ExpectToEndUpShowing("a");
  EXPECT_EQ(built_, "a");
}

TEST_F(AnimatedWhenTest, AChangeWithAnimationOffEndsASwitchUnderWay) {
  // The first round goes back to the page that is leaving, which must regain its full opacity; the
  // second goes on to a third page. Both must show their result at once, in the middle of the
  // exit.
  for (const auto& [page, tag] : {std::pair(0, "a"), std::pair(2, "c")}) {
    GoHalfwayTo(1);
    enabled_.Set(false);
    page_.Set(page);
    EXPECT_THAT(Shown(), ElementsAre(tag));
    ExpectToEndUpShowing(tag);
    enabled_.Set(true);
  }
  // Animation is on again, and an ordinary switch must still work after the two that were cut
  // short.
  page_.Set(1);
  ExpectToEndUpShowing("b");
}

// A switch that a reaction makes while a view inside the content is being built takes the content
// away at once, but frees it only after the task: the builder goes on using what it made.
TEST_F(ConditionalViewTest, AnAnimatedSwitchDuringABuildInsideFreesTheContentAfterTheTask) {
  const ZXMutableValue<int> page(0);
  View* inner = nullptr;
  Show([&] {
    view_ = &ZXAnimatedWhen(
        AnimatedConditionalViewModifier().AnimationEnabled(false), page,
        {ZXCase(0).Then([&] { inner = &Stack("inner", [] {}); }), ZXCase(1).Then(Page("b"))});
  });
  base::WeakRef<View> made;
  {
    const Scope<View> building(inner);
    View& block = Block("made", 10, 10);
    page.Set(1);
    // The block is used after the switch has taken its page away, so it must still exist here. It
    // also has to outlast the end of the scope and is freed only by Settle.
    made = block.AsWeak();
  }
  EXPECT_THAT(Shown(), ElementsAre("b"));
  EXPECT_TRUE(made);
  Settle();
  EXPECT_FALSE(made);
}

TEST_F(AnimatedWhenTest, AHiddenViewSwitchesAtOnce) {
  GoHalfwayTo(1);
  // Hiding the parent in the middle of an exit completes the switch, with no time passing. Changes
  // made while it is hidden need no animation either, and the page must be fully opaque when it is
  // shown again.
  parent_->MarkHidden(true);
  EXPECT_THAT(Shown(), ElementsAre("b"));
  page_.Set(2);
  EXPECT_THAT(Shown(), ElementsAre("c"));
  parent_->MarkHidden(false);
  ExpectToEndUpShowing("c");
}

TEST_F(AnimatedWhenTest, NothingWaitsForAPageWithoutViews) {
  for (const int empty_page : {3, 4}) {
    page_.Set(empty_page);
    FinishAnimations();
    EXPECT_THAT(Shown(), IsEmpty());
    // With no old views to fade out, the entry starts at once and is partly done after 80 ms. Had
    // it waited for an exit of 160 ms, "b" would not have been built yet.
    GoHalfwayTo(1);
    EXPECT_THAT(opacity_.SnapshotValue(), kPartly);
    ExpectToEndUpShowing("b");
  }
}

TEST_F(AnimatedWhenTest, ClosingInTheMiddleOfAnExitBuildsNothing) {
  GoHalfwayTo(1);
  Close();
  EXPECT_EQ(built_, "a");
}

TEST_F(AnimatedWhenTest, MisuseIsLogged) {
  const LogCapture log;
  // Outside a build the call still returns an object and reports the misuse only in the log. The
  // matcher wants exactly these two errors, in the order of the two calls.
  EXPECT_NE(ZXAnimatedConditionalViewTransition(), nullptr);
  view_->Detach()->Attach(parent_);
  EXPECT_THAT(log.Errors(),
              ElementsAre("should called in ZXAnimatedWhen/ZXAnimatedIf",
                          "ZXAnimatedIf/ZXAnimatedWhen doest not support re-attach for now"));
}

class AnimatedVisibilityTest : public HeadlessTest {
 protected:
  static std::unique_ptr<Animation> Along(Animation::Converter converter) {
    return Animation::CreateCurveAnimation(std::move(converter), kDurationMs, nullptr);
  }
  // The effects are moved into the view, so the builder can run only once for each call. visible_
  // starts as false, which means that the child begins in its hidden state.
  void ShowWith(EnterTransitionEffects enter, ExitTransitionEffects exit) {
    Show([&] {
      view_ = &ZXMake<AnimatedVisibilityView>(visible_, std::move(enter), std::move(exit),
                                              AnimatedVisibilityModifier(),
                                              [] { Block("child", 40, 20); });
    });
  }
  // Takes the alpha of the last thing drawn, which is the child; a frame with nothing in it counts
  // as fully transparent.
  double Opacity() {
    const auto drawn = Drawn();
    return drawn.empty() ? 0 : drawn.back().alpha;
  }

  const ZXMutableValue<bool> visible_{false};
  View* view_ = nullptr;
};

TEST_F(AnimatedVisibilityTest, FadesInAndOutAndKeepsItsRoom) {
  ShowWith(FadeEffect(Along(AnimationVectorConverters::Double()), 0),
           FadeEffect(Along(AnimationVectorConverters::Double()), 1));
  EXPECT_EQ(Opacity(), 0);
  for (const bool visible : {true, false}) {
    visible_.Set(visible);
    Advance(kDurationMs / 2);
    EXPECT_THAT(Opacity(), kPartly);
    FinishAnimations();
    EXPECT_EQ(Opacity(), visible ? 1 : 0);
    // The view keeps the child's 40 by 20 even when faded out, so its neighbours would not move.
    EXPECT_EQ(Bounds(*view_), Rect::FromLTWH(0, 0, 40, 20));
  }
}

TEST_F(AnimatedVisibilityTest, SlidesByWhatTheChildsSizeGives) {
  // Each effect owns its animation, so every call makes a new one. The child is 40 wide, which
  // gives an offset of 20: it is drawn from x = 20 while hidden and moves to 0, with its opacity
  // untouched.
  const auto slide = [] {
    return SlideEffect(Along(AnimationVectorConverters::Offset()),
                       [](ZXPSize size) { return Offset(size.width / 2, 0); });
  };
  ShowWith(slide(), slide());
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(20, 0, 40, 20)));
  visible_.Set(true);
  Advance(kDurationMs / 2);
  EXPECT_THAT(DrawnRects().at(0).left, AllOf(Gt(0), Lt(20)));
  FinishAnimations();
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(0, 0, 40, 20)));
  EXPECT_EQ(Opacity(), 1);
}

using AnimatedSizeTest = HeadlessTest;

TEST_F(AnimatedSizeTest, FollowsItsChildFromNothingAndThenRests) {
  BlockView* child = nullptr;
  std::vector<TransitionState> states;
  Show([&] {
    ZXAnimatedSize([&] { child = &Block("child", 200, 100); }, kDurationMs, nullptr,
                   [&](TransitionState state) { states.push_back(state); });
  });
  const View& view = *child->GetParentView();
  EXPECT_EQ(Bounds(view), Rect());
  Advance(kDurationMs / 2);
  EXPECT_THAT(Bounds(view).right / 200, kPartly);
  // Only the outer view grows. The child has its full size from the start and is measured once,
  // however many frames the growth takes.
  EXPECT_EQ(Bounds("child"), Rect::FromLTWH(0, 0, 200, 100));
  FinishAnimations();
  EXPECT_EQ(Bounds(view), Rect::FromLTWH(0, 0, 200, 100));
  EXPECT_THAT(states, ElementsAre(TransitionState::kRunning, TransitionState::kIdle));
  EXPECT_EQ(child->measures, 1);

  // A change of 0.00005 is too small to start an animation, so no frame may be left pending. The
  // real change to 120 afterwards shows that the view still follows its child.
  child->Resize({200.00005, 100});
  Settle();
  EXPECT_FALSE(native_root_.frame_pending);
  child->Resize({120, 100});
  FinishAnimations();
  EXPECT_EQ(Bounds(view), Rect::FromLTWH(0, 0, 120, 100));
}

}  // namespace
}  // namespace zxui
