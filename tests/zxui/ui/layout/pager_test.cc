/*
 * Drives a horizontal pager and its PagerState by drags, scroll calls and animations, and checks
 * what it paints, builds and reports. Offsets count in pages of 200, so page p lies at (p -
 * offset) * 200. The journal gathers a page's id when it is built and atN when an animation ends
 * on page N, and a read returns only what came since the last one. offsets_ gathers the offsets
 * that the state asks for.
 */
#include <string>
#include <vector>

#include "framework/zxui/ui/layout/pager/zx_pager.h"
#include "support/headless/input_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::IsEmpty;

using Lefts = std::vector<double>;

class PagerTest : public InputTest {
 protected:
  // Six pages, 200 wide. The journal notes the pages that are built and where animations end.
  void ShowPager(bool swiping = true) {
    Show([&] {
      pager_ = &ZXHorizontalPager(
          state_, HorizontalPagerModifier().UserSwipingEnabled(swiping).Size(200, 100),
          [this](uint32_t page) {
            const std::string id = ids_.SnapshotValue().ids.at(page);
            Note(id);
            Block(id, 1, 1);
          });
    });
  }

  Lefts Painted() {
    Lefts lefts;
    for (const Rect& rect : DrawnRects()) lefts.push_back(rect.left);
    return lefts;
  }

  double offset() const { return state_->CurrentOffset().SnapshotValue(); }

  ZXMutableValue<PageItemIdList> ids_{PageItemIdList{{"a", "b", "c", "d", "e", "f"}}};
  std::vector<double> offsets_;
  std::shared_ptr<PagerState> state_ = PagerState::Create(
      ids_, [this](uint32_t page) { Note("at" + std::to_string(page)); },
      [this](double wanted) { offsets_.push_back(wanted); });
  View* pager_ = nullptr;
};

TEST_F(PagerTest, BuildsPagesOnceAndOnlyWhenTheyComeIntoView) {
  // 1.5 puts b at (1 - 1.5) * 200 = -100 and c at 100. The offset is the test's own value here.
  const ZXMutableValue<double> offset(1.5);
  state_ = PagerState::Create(ids_, offset, nullptr);
  ShowPager();
  EXPECT_EQ(Journal(), "b c");
  EXPECT_EQ(Bounds("b"), Rect::FromLTWH(-100, 0, 200, 100));
  EXPECT_EQ(Bounds("c"), Rect::FromLTWH(100, 0, 200, 100));

  offset.Set(0.25);
  EXPECT_EQ(Painted(), (Lefts{-50, 150}));
  EXPECT_EQ(Bounds("a").left, -50);
  // Page d would start at 199.9, and so thin a strip of it is neither painted nor built.
  offset.Set(2.0005);
  EXPECT_EQ(Painted().size(), 1u);
  EXPECT_EQ(Journal(), "a");

  state_->ScrollToPage(0);
  EXPECT_EQ(offset.SnapshotValue(), 2.0005) << "the offset is the caller's";
}

TEST_F(PagerTest, PagesStayWithTheirIds) {
  ShowPager();
  state_->ScrollBy(100);
  Settle();
  EXPECT_EQ(Journal(), "a b");

  // The offset stays at 0.5 while the pages trade places, so b goes to -100 as page 0, and neither
  // is built again.
  ids_.Set({{"b", "a"}});
  EXPECT_EQ(Bounds("b").left, -100);
  EXPECT_EQ(Bounds("a").left, 100);

  ids_.Set({{"x", "b"}});
  EXPECT_EQ(Bounds("b").left, 100);
  EXPECT_EQ(Bounds("x").left, -100);
  EXPECT_EQ(Find("a"), nullptr);
  EXPECT_EQ(Journal(), "x");

  ZXFree(Find("x"));
  EXPECT_EQ(Painted(), (Lefts{-100, 100}));
  EXPECT_EQ(Journal(), "x") << "an emptied page is built anew";

  ids_.Set({});
  EXPECT_THAT(Painted(), IsEmpty());
  EXPECT_EQ(pager_->GetChildrenCount(), 0u);
}

TEST_F(PagerTest, ScrollByStopsAtTheEnds) {
  ShowPager();
  EXPECT_EQ(state_->ScrollBy(-10), 0);
  EXPECT_EQ(state_->ScrollBy(250), 250);
  // From 1.25 only (5 - 1.25) * 200 = 750 is left to the last page. The state asked for an offset
  // at the refused scroll too.
  EXPECT_EQ(state_->ScrollBy(5000), 750);
  EXPECT_THAT(offsets_, ElementsAre(0, 1.25, 5));
}

TEST_F(PagerTest, ASidewaysDragSettlesOnTheNearestPage) {
  ShowPager();
  // 140 of 200 is 0.7 of a page; what the drag loses before it starts to scroll takes a little
  // off.
  Drag({180, 50}, {40, 55});
  EXPECT_THAT(offset(), testing::DoubleNear(0.65, 0.06));
  Advance(200);
  EXPECT_LT(offset(), 1);
  Advance(150);
  EXPECT_EQ(offset(), 1);

  // A quarter of a page brings c into view, so it is built, but page 1 stays the nearest.
  Drag({180, 50}, {130, 50}, 3);
  FinishAnimations();
  EXPECT_EQ(offset(), 1) << "however fast it was";
  EXPECT_EQ(Journal(), "a b at1 c at1");
}

TEST_F(PagerTest, ADragThatStartsSteeplyNeverScrolls) {
  ShowPager();
  Press({180, 10});
  // As far down as sideways is already too steep, and the flat move after it no longer counts.
  MoveMouse({160, 30});
  MoveMouse({20, 30});
  Release({20, 30});
  FinishAnimations();
  EXPECT_THAT(offsets_, IsEmpty());
}

TEST_F(PagerTest, WithoutSwipingThePointerNeitherScrollsNorStopsAnAnimation) {
  ShowPager(/*swiping=*/false);
  Drag({180, 50}, {20, 50});
  EXPECT_THAT(offsets_, IsEmpty());
  EXPECT_FALSE(state_->IsPageReachable(1));

  state_->AnimateScrollToPage(3);
  Advance(100);
  Click(Offset{50, 50});
  FinishAnimations();
  EXPECT_EQ(Journal(), "a b c d at3");
}

TEST_F(PagerTest, AJumpShowsOnlyItsEndsAsNeighbours) {
  ShowPager();
  // Forwards and then back: in both directions d lies directly to the right of a, and b and c are
  // left out.
  for (const uint32_t target : {3, 0}) {
    state_->AnimateScrollToPage(target, /*only_start_and_end=*/true);
    for (const int msec : {120, 120}) {
      Advance(msec);
      EXPECT_THAT(Bounds("a").left, testing::AllOf(testing::Lt(0), testing::Gt(-200)));
      EXPECT_NEAR(Bounds("d").left, Bounds("a").right, 1e-6);
    }
    FinishAnimations();
    EXPECT_EQ(Painted(), Lefts{0});
  }
  EXPECT_EQ(Journal(), "a d at3 at0");

  state_->ScrollToPage(5);
  EXPECT_EQ(Painted(), Lefts{0});
  EXPECT_EQ(Journal(), "f");

  offsets_.clear();
  state_->AnimateScrollToPage(5, /*only_start_and_end=*/true);
  FinishAnimations();
  EXPECT_THAT(offsets_, testing::Each(5));
}

TEST_F(PagerTest, TheStateOutlivesItsPagerAndGoesOnInTheNext) {
  ShowPager();
  state_->AnimateScrollToPage(1);
  Advance(100);
  // The animation is cut off under way and the next pager carries it on, since state_ outlives the
  // tree.
  Close();
  ShowPager();
  FinishAnimations();
  EXPECT_EQ(offset(), 1);

  Close();
  state_->AnimateScrollToPage(4);
  EXPECT_EQ(offset(), 1);
}

TEST_F(PagerTest, AnAnimationAskedForWithoutAPagerRunsOnceOneIsMounted) {
  state_->AnimateScrollToPage(2);
  EXPECT_THAT(offsets_, IsEmpty());
  ShowPager();
  FinishAnimations();
  EXPECT_EQ(offset(), 2);
  EXPECT_EQ(Journal(), "a b c at2");

  Close();
  // The request waits: 400 ms without a pager leave the offset at 2. The new pager builds c
  // afresh, then goes straight to e.
  state_->AnimateScrollToPage(4, /*only_start_and_end=*/true);
  Advance(400);
  EXPECT_EQ(offset(), 2);
  ShowPager();
  FinishAnimations();
  EXPECT_EQ(offset(), 4);
  EXPECT_EQ(Journal(), "c e at4");
}

TEST_F(PagerTest, ThePageCallbackMayFreeThePagerAndItsState) {
  state_ = PagerState::Create(ids_, [this](uint32_t) {
    // The callback drops the fixture's state and frees the pager while the end of the animation is
    // still being reported.
    state_.reset();
    ZXFree(pager_);
  });
  ShowPager();
  state_->AnimateScrollToPage(1);
  FinishAnimations();
  EXPECT_THAT(Painted(), IsEmpty());
}

TEST_F(PagerTest, ACountNumbersThePages) {
  const ZXMutableValue<uint32_t> count(3);
  const auto state = PagerState::Create(count);
  EXPECT_THAT(state->PageIds().SnapshotValue().ids, ElementsAre("0", "1", "2"));
  count.Set(2);
  EXPECT_EQ(state->PageCount().SnapshotValue(), 2u);
}

}  // namespace
}  // namespace kelmar::test
