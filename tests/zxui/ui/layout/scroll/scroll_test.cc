/*
 * Checks scrolling by wheel, drag, fling, thumb and request, along with nested scrolling and the
 * spring at the edges. Where a tree is shown, a test sends input and reads the position back from
 * where the content lies. ScrollAreaTest runs its tests against two ways of building an area; the
 * others use the scroll view, the modifiers or the parts underneath directly. Greedy is a
 * connection with known shares for the nested offers, and the last test calls the scrollbar
 * controller without a tree.
 */
#include "framework/zxui/foundation/scroll/zx_nested_scroll_node.h"
#include "framework/zxui/foundation/scroll/zx_spring_edge_effect.h"
#include "framework/zxui/ui/layout/scroll/zx_fast_scrollbar.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using kelmar::test::Block;
using kelmar::test::BlockView;
using kelmar::test::Stack;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes a fixed share of every scroll offer, and records what it was offered.
class Greedy : public NestedScrollConnection {
 public:
  Greedy(std::string name, double share, std::vector<std::string>& offers)
      : name_(std::move(name)), share_(0, share), offers_(offers) {}

  Offset OnPreScroll(const PreScrollEvent& event) override {
    return Take(" pre ", event.available);
  }
  Offset OnPostScroll(const PostScrollEvent& event) override {
    return Take(" post ", event.available);
  }
  void OnPreFling(const PreFlingEvent& event, FlingCompletion done) override {
    done(Take(" pre-fling ", event.available));
  }
  // Holds the completion back, so that the test decides when the fling ends and how much it
  // reports as consumed.
  void OnPostFling(const PostFlingEvent& event, FlingCompletion done) override {
    Take(" post-fling ", event.available);
    finish_fling = std::move(done);
  }
  bool StopFling() override { return finish_fling != nullptr; }

  FlingCompletion finish_fling;

 private:
  // Gives the full share whatever is offered. Only y is logged, rounded to a whole number.
  Offset Take(const char* kind, const Offset& available) {
    offers_.push_back(name_ + kind + std::to_string(std::lround(available.y)));
    return share_;
  }

  const std::string name_;
  const Offset share_;
  std::vector<std::string>& offers_;
};

class ScrollTest : public kelmar::test::HeadlessTest {
 protected:
  void TearDown() override {
    HeadlessTest::TearDown();
    EXPECT_THAT(log_.Errors(), IsEmpty());
  }

  // A top of -120 means scrolled by 120. In nested areas this is the sum of the movements of the
  // areas around the view.
  double Scrolled(std::string_view tag = "content") { return -Bounds(tag).top; }

  // Moves the pointer along y and stays there, so that no fling follows.
  void MoveAndRest(double x, std::initializer_list<double> stops) {
    for (const double y : stops) MoveMouse({x, y});
    Advance(200);
  }

  // The thumb is taken to be the first rounded rectangle drawn. Its rectangle is relative to the
  // drawing's origin, so it is moved there.
  std::optional<Rect> Thumb() {
    for (const auto& drawn : Drawn()) {
      if (const auto* op = drawn.op.As<DisplayListOp::DrawRoundedRect>()) {
        return op->rounded_rect.rect.Translate(drawn.origin);
      }
    }
    return std::nullopt;
  }

  kelmar::test::LogCapture log_{base::log::Level::kError};
  BlockView* content_ = nullptr;
};

// The scroll view and the scroll builder are separate assemblies that must behave alike.
class ScrollAreaTest : public ScrollTest, public testing::WithParamInterface<bool> {
 protected:
  void Area(double height, const std::function<void()>& content,
            ScrollbarMode mode = ScrollbarMode::kAuto) {
    if (GetParam()) {
      ZXVerticalScrollView(ScrollViewModifier().Size(100, height).ScrollbarMode(mode), content);
    } else {
      Stack("", content, Modifier().Size(100, height).VerticalScroll(mode));
    }
  }

  // 400 high, over content that is 2000 high.
  void ShowArea(ScrollbarMode mode = ScrollbarMode::kAuto) {
    Show([&] {
      Area(
          400, [&] { content_ = &Block("content", 100, 2000); }, mode);
    });
  }
};

INSTANTIATE_TEST_SUITE_P(, ScrollAreaTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "View" : "Builder"; });

TEST_P(ScrollAreaTest, TheWheelScrollsWithinTheRangeAndMeasuresNothing) {
  ShowArea();
  Drawn();
  const int draws = content_->draws;
  Wheel({50, 50}, {70, 120});
  EXPECT_EQ(Bounds("content").TopLeft(), Offset(0, -120));
  Wheel({50, 50}, {0, 5000});
  EXPECT_EQ(Scrolled(), 1600);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(0, -1600, 100, 2000)));
  EXPECT_EQ(content_->measures, 1);
  EXPECT_EQ(content_->draws, draws);
}

TEST_P(ScrollAreaTest, ADragMustPassTheSlopAlongTheAxis) {
  ShowArea();
  Press({50, 300});
  // 5 is within the slop and moves nothing. A total of 20 passes it, and from there on the content
  // follows the pointer one to one.
  MoveAndRest(50, {295});
  EXPECT_EQ(Scrolled(), 0);
  MoveAndRest(50, {280});
  const double after_slop = Scrolled();
  MoveAndRest(50, {180});
  EXPECT_EQ(Scrolled(), after_slop + 100);
  Release({50, 180});

  Press({10, 300});
  // Going 50 sideways first settles the matter: the 200 upwards after that do not scroll.
  MoveMouse({60, 300});
  MoveAndRest(60, {100});
  Release({60, 100});
  FinishAnimations();
  EXPECT_EQ(Scrolled(), after_slop + 100);
}

TEST_P(ScrollAreaTest, AFlingCoastsOnUntilAPressCatchesIt) {
  ShowArea();
  Drag({50, 300}, {50, 100});
  const double released_at = Scrolled();
  Advance(100);
  const double caught_at = Scrolled();
  EXPECT_GT(caught_at, released_at + 30);

  Press({50, 200});
  Advance(500);
  EXPECT_EQ(Scrolled(), caught_at);
}

TEST_P(ScrollAreaTest, WhatAnInnerAreaCannotUseGoesToTheOuterOne) {
  Show([&] {
    Area(300, [&] {
      ZXColumn([&] {
        Stack("inner", [&] { Area(250, [] { Block("content", 80, 300); }); });
        Block("", 100, 5000);
      });
    });
  });
  Press({40, 240});
  MoveAndRest(40, {220, 120});
  // The inner area has 300 - 250 = 50 to give. The content moves with both areas and "inner" only
  // with the outer one, so the difference is the inner position.
  EXPECT_EQ(Scrolled() - Scrolled("inner"), 50);
  const double outer = Scrolled("inner");
  MoveAndRest(40, {100});
  // The inner area is at its end, so the whole 20 goes to the outer one, and so does the wheel's
  // 30 below: 20 + 30 = 50.
  EXPECT_EQ(Scrolled("inner"), outer + 20);
  Release({40, 100});

  Wheel({40, 20}, {0, 30});
  EXPECT_EQ(Scrolled("inner"), outer + 50);
  Drag({40, 140}, {40, 40}, 4);
  const double released_at = Scrolled("inner");
  FinishAnimations();
  EXPECT_GT(Scrolled("inner"), released_at + 100);
}

TEST_P(ScrollAreaTest, TheThumbShowsForASecondAfterTheLastStep) {
  ShowArea();
  EXPECT_EQ(Thumb(), std::nullopt);
  Wheel({50, 50}, {0, 400});
  Advance(500);
  Wheel({50, 50}, {0, 400});
  // This is 1499 after the first step but 999 after the second, which has started the wait anew.
  Advance(999);
  // The length is 400 * 400 / 2000 = 80, and a position of 800 in 2000 puts the top at 160 of 400.
  EXPECT_EQ(Thumb(), Rect::FromLTWH(92, 160, 4, 80));
  Advance(1);
  EXPECT_EQ(Thumb(), std::nullopt);

  // The thumb keeps up with the content's length, whatever the position does.
  Wheel({50, 50}, {0, -200});
  content_->Resize({100, 1600});
  // The position is 600 of 1600 now, so the thumb is 400 * 400 / 1600 = 100 long and lies at 600 /
  // 1600 * 400 = 150.
  EXPECT_EQ(Thumb(), Rect::FromLTWH(92, 150, 4, 100));
}

// The thumb's size follows the viewport's within the pass that lays the area out, which asks for
// no further pass.
TEST_P(ScrollAreaTest, TheThumbIsSizedInThePassThatLaysTheAreaOut) {
  const kelmar::test::LogCapture info(base::log::Level::kInfo);
  ShowArea(ScrollbarMode::kAlways);
  EXPECT_THAT(info.Lines(base::log::Level::kInfo), IsEmpty());
  EXPECT_EQ(Thumb(), Rect::FromLTWH(92, 0, 4, 80));
}

TEST_P(ScrollAreaTest, TheModeSaysWhenTheThumbShows) {
  ShowArea(ScrollbarMode::kNever);
  Wheel({50, 50}, {0, 400});
  EXPECT_FALSE(Thumb());

  ShowArea(ScrollbarMode::kHover);
  MoveMouse({50, 50});
  Advance(5000);
  EXPECT_TRUE(Thumb());
  MoveMouse({300, 50});
  Advance(1000);
  EXPECT_FALSE(Thumb());

  SetDensity(2);
  SetConstraints({0, 1000, 0, 1000});
  ShowArea(ScrollbarMode::kAlways);
  Advance(5000);
  ASSERT_TRUE(Thumb());
  EXPECT_EQ(Thumb()->Width(), 8);
}

TEST_P(ScrollAreaTest, TheThumbFollowsThePointerAndDoesNotFling) {
  ShowArea();
  Wheel({50, 50}, {0, 800});
  Press({94, 200});
  MoveAndRest(94, {210});
  const double before = Scrolled();
  for (int step = 1; step <= 4; ++step) {
    Advance(kFrameMs);
    MoveMouse({94, 210.0 + 10 * step});
  }
  Release({94, 250});
  FinishAnimations();
  // The thumb has 400 - 80 = 320 to cover a range of 1600, so each unit of the pointer scrolls 5.
  EXPECT_DOUBLE_EQ(Scrolled(), before + 40 * 5);
}

TEST_P(ScrollAreaTest, ARequestScrollsEveryAreaAroundTheView) {
  const auto requester = BringIntoViewRequester::Create();
  Show([&] {
    Area(300, [&] {
      ZXColumn([&] {
        Block("", 100, 500);
        Area(200, [&] {
          ZXColumn([&] {
            Block("", 100, 600);
            Block("target", 100, 40, Modifier().BringIntoViewRequester(requester));
            Block("", 100, 600);
          });
        });
        Block("", 100, 500);
      });
    });
  });
  requester->BringIntoView();
  FinishAnimations();
  // The inner area scrolls 440, which puts the target at 160 of its 200. That area starts at 500
  // in the outer one, which scrolls 500 + 200 - 300 = 400, and the target ends at the bottom, from
  // 260 to 300.
  EXPECT_EQ(Bounds("target"), Rect::FromLTWH(0, 260, 100, 40));
}

TEST_P(ScrollAreaTest, ATreeMayCloseInMidFling) {
  ShowArea();
  Drag({50, 300}, {50, 100});
  Advance(50);
  Close();
  clock_.Advance(2000);
  EXPECT_EQ(scheduler_.PendingCount(), 0u);
}

TEST_F(ScrollTest, AScrollViewDropsBackWhenItsContentShrinks) {
  Show([&] {
    ZXHorizontalScrollView(ScrollViewModifier().Size(300, 50),
                           [&] { content_ = &Block("content", 1000, 50); });
  });
  Wheel({10, 10}, {600, 99});
  EXPECT_EQ(Bounds("content").TopLeft(), Offset(-600, 0));
  content_->Resize({500, 50});
  // The range falls from 700 to 500 - 300 = 200, and the position with it.
  EXPECT_EQ(Bounds("content").left, -200);
}

TEST_F(ScrollTest, AChainOnlyReportsAndMovesWhenTheCallerStores) {
  const ZXMutableValue<ScrollState> state({0, 200});
  const ZXMutableValue<bool> enabled(true);
  const auto requester = BringIntoViewRequester::Create();
  ScrollState reported;
  Show([&] {
    ZXColumn(
        ColumnModifier().Size(100).VerticalScroll(
            state, [&](ScrollState next) { reported = next; }, ScrollbarMode::kAlways, enabled),
        [&] {
          Block("content", 100, 280);
          Block("", 100, 20, Modifier().BringIntoViewRequester(requester));
        });
  });
  EXPECT_EQ(reported, ScrollState(0, 200));
  requester->BringIntoView();
  FinishAnimations();
  EXPECT_EQ(reported, ScrollState(200, 200));
  // The callback records but does not store, and it is the stored state that moves the content.
  EXPECT_EQ(Scrolled(), 0);

  state.Set({50, 200});
  EXPECT_EQ(Scrolled(), 50);
  EXPECT_TRUE(Thumb());
  enabled.Set(false);
  Wheel({50, 50}, {0, 10});
  EXPECT_EQ(reported, ScrollState(200, 200));
  EXPECT_FALSE(Thumb());
}

TEST_F(ScrollTest, ACallbackMayFreeTheViewInMidFling) {
  const ZXMutableValue<ScrollState> state;
  View* area = nullptr;
  bool released = false;
  const auto store_or_free = [&](ScrollState next) {
    // The exchange clears area before the view goes, and the null at the end shows that the fling
    // did reach the callback.
    released ? ZXFree(std::exchange(area, nullptr)) : state.Set(next);
  };
  Show([&] {
    area = &Stack(
        "", [] { Block("", 100, 5000); },
        Modifier().Size(100, 400).VerticalScroll(state, store_or_free));
  });
  Drag({50, 300}, {50, 100});
  released = true;
  FinishAnimations();
  EXPECT_EQ(area, nullptr);
}

TEST_F(ScrollTest, ATrialMeasureDoesNotCutThePositionBack) {
  Show([&] {
    ZXColumn(ColumnModifier().WidthNegotiation(SizeNegotiationMode::kMax), [&] {
      ZXVerticalScrollView(ScrollViewModifier().MaxHeight(300),
                           [&] { content_ = &Block("content", 100, 1000); });
    });
  });
  Wheel({10, 10}, {0, 600});
  // The new width makes the column measure its content on trial before the final layout. 600 is
  // within the range of 1000 - 300, so it must come through.
  content_->Resize({120, 1000});
  EXPECT_EQ(Bounds("content"), Rect::FromLTWH(0, -600, 120, 1000));
}

TEST_F(ScrollTest, AFlingsVelocityIsHeldBetweenItsLimits) {
  SetDensity(2);
  Show([] { Block("", 1, 1); });
  const auto coast = [&](double velocity) {
    double distance = 0;
    int ends = 0;
    const auto fling = FlingBehaviour::Default();
    fling->Fling(
        root().owner(), velocity, [&](double delta) { return distance += delta, delta; },
        [&](double) { ++ends; });
    Advance(10'000);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fling->StopFling());
    return distance;
  };
  // At this density velocities below 100 move nothing, and those beyond 16'000 act as 16'000. A
  // positive velocity scrolls back, hence the negative distance.
  EXPECT_EQ(coast(99), 0);
  EXPECT_LT(coast(100), 0);
  EXPECT_NEAR(coast(-20'000), coast(-16'000), 1);
  EXPECT_GT(coast(-16'000), coast(-15'000) + 100);
}

TEST_F(ScrollTest, OffersGoInwardsBeforeAScrollAndOutwardsAfterIt) {
  std::vector<std::string> offers;
  const auto inner = std::make_shared<Greedy>("inner", 2, offers);
  const auto outer = std::make_shared<Greedy>("outer", 3, offers);
  const auto source = std::make_shared<NestedScrollNode>("source", nullptr);
  const ZXMutableValue<bool> enabled(true);
  Show([&] {
    Stack(
        "",
        [&] {
          Block("", 1, 1, Modifier().NestedScroll("", enabled, inner).NestedScrollSource(source));
        },
        Modifier().NestedScroll("", outer));
  });
  // The outer one takes 3 of 10, and the inner is offered 7 and takes 2. Afterwards the order
  // turns: inner takes 2 of 10, then outer 3 of 8.
  EXPECT_EQ(source->OnPreScroll({{0, 10}}), Offset(0, 5));
  EXPECT_EQ(source->OnPostScroll({{}, {0, 10}}), Offset(0, 5));
  EXPECT_THAT(std::exchange(offers, {}),
              ElementsAre("outer pre 10", "inner pre 7", "inner post 10", "outer post 8"));

  // Disabling waits for the end of the fling.
  std::optional<Offset> flung;
  source->OnPreFling({{0, 100}}, [](const Offset&) {});
  // The fling is under way, so inner still gets its post-fling offer of 95; it is the scroll after
  // it that passes inner by.
  enabled.Set(false);
  source->OnPostFling({{}, {0, 95}}, [&](const Offset& consumed) { flung = consumed; });
  // 60 of 95 leave 35 for outer, and the source hears of 60 + 30 = 90 only when both are done.
  inner->finish_fling({0, 60});
  EXPECT_FALSE(flung);
  outer->finish_fling({0, 30});
  EXPECT_EQ(flung, Offset(0, 90));
  source->OnPostScroll({{}, {0, 10}});
  EXPECT_THAT(offers, ElementsAre("outer pre-fling 100", "inner pre-fling 97",
                                  "inner post-fling 95", "outer post-fling 35", "outer post 10"));
}

TEST_F(ScrollTest, AStoppedFlingNeverCompletes) {
  std::vector<std::string> offers;
  const auto connection = std::make_shared<Greedy>("", 0, offers);
  auto node = std::make_shared<NestedScrollNode>("", connection);
  node->OnPreFling({}, [](const Offset&) {});
  node->OnPostFling({}, [](const Offset&) { ADD_FAILURE(); });
  EXPECT_TRUE(node->StopFling());
  // The connection still holds its completion. Calling it late must reach no one, first with the
  // node stopped, then with the node gone.
  connection->finish_fling({});
  node.reset();
  connection->finish_fling({});
}

TEST_F(ScrollTest, ContentPulledOrFlungPastItsEdgeSpringsBack) {
  Show([] {
    Stack(
        "", [] { Block("", 100, 700); },
        Modifier().Size(100, 400).VerticalOverScrollEffect(EdgeEffect::kSpring).VerticalScroll());
  });
  const auto top = [&] { return DrawnRects().at(0).top; };
  Press({50, 100});
  MoveAndRest(50, {120, 140, 160, 180, 200});
  EXPECT_GT(top(), 30);
  EXPECT_LT(top(), 80);
  Release({50, 200});
  FinishAnimations();
  EXPECT_EQ(top(), 0);

  Drag({50, 350}, {50, 150}, 4);
  double furthest = 0;
  for (int frame = 0; frame < 100; ++frame, Advance(kFrameMs)) furthest = std::min(furthest, top());
  // The fling passes the end at 400 - 700 = -300 by more than 5 before it comes back to it.
  EXPECT_LT(furthest, -305);
  EXPECT_EQ(top(), -300);
}

TEST_F(ScrollTest, APullMeetsResistanceAndEndsAtTheEdge) {
  Show([] { Block("", 1, 1); });
  const auto edge = CreateSpringEdgeEffectState(ScrollOrientation::kVertical);
  const auto pull = [&] { return edge->Offset().SnapshotValue().value; };
  EXPECT_EQ(edge->DispatchDelta({0, -100}), Offset());

  edge->Attach(root().owner());
  edge->SetContentSize({10, 1000});
  // A step further adds to the pull and a step back eases it, yet both are used up whole.
  for (const auto& [step, expected] : {std::pair(-10.0, 104.30612), std::pair(10.0, 95.788)}) {
    edge->DispatchDelta({0, -100});
    EXPECT_EQ(edge->DispatchDelta({0, step}), Offset(0, step));
    EXPECT_NEAR(pull(), expected, 1e-9);

    // Only about 240 of the 900 goes into undoing the pull; the rest is left over for scrolling.
    // The next round starts from a pull of 0 again.
    const double used = edge->DispatchDelta({0, 900}).y;
    EXPECT_EQ(pull(), 0);
    EXPECT_NEAR(used, 240, 15);
  }
}

TEST(FastScrollbarTest, EstimatesTheContentFromTheItemsInSight) {
  const ZXMutableValue<FastScrollbarState> state({0, -20, 4, 20, 100});
  FastScrollbarControllerImpl scrollbar(state, ScrollOrientation::kVertical, true);
  scrollbar.OnViewportSizeChanged({100, 400});
  const ZXValue<double> offset = scrollbar.ComputeScrollBarState();
  // Five items fill 20 + 400 + 20 = 440, so they count as 88 each and 8800 for all 100; 20 of the
  // range of 8400 are behind.
  EXPECT_NEAR(offset.SnapshotValue(), 0.905, 0.001);

  // 80 items of 50: the content moves ten times as far as the thumb.
  state.Set({10, -30, 18, 20, 80});
  // The position is 10 * 50 + 30 = 530. A delta of 10 takes it back 100 to 430, which is item 8
  // cut by 30; -13 takes it on to 660, item 13 cut by 10. Huge deltas stop at the first and last
  // item.
  const std::pair<double, ScrollbarDragTarget> drags[] = {
      {10, {8, -30}}, {-13, {13, -10}}, {-1, {10, -40}}, {1e12, {0, 0}}, {-1e12, {79, 0}}};
  for (const auto& [delta, target] : drags) EXPECT_EQ(scrollbar.DragTarget(delta), target) << delta;

  // First all ten items are in sight, then there are no items at all, where the last index is -1.
  for (const FastScrollbarState& nothing_to_scroll :
       {FastScrollbarState{0, 0, 9, 0, 10}, {0, 0, -1}}) {
    state.Set(nothing_to_scroll);
    EXPECT_EQ(offset.SnapshotValue(), 0);
    EXPECT_EQ(scrollbar.DragTarget(5), ScrollbarDragTarget());
  }
}

}  // namespace

}  // namespace zxui
