/*
 * Checks where a popover of 80 by 40 is placed for an anchor point, an edge and a ratio, and what
 * it reports back. The inputs are mutable values, and setting one places the popover anew;
 * position_ keeps the latest place and params_ collects the changes that the popover asks for. The
 * edge belongs to the caller, so a flip lasts only if the test stores it in edge_, as it does
 * while follows_params_ is set.
 */
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using kelmar::test::Block;
using kelmar::test::Stack;
using testing::ElementsAre;

class PopoverTest : public kelmar::test::HeadlessTest {
 protected:
  // 80 by 40.
  void ShowPopover(bool has_arrow = false) {
    const auto on_position = [this](double x, double y) { position_ = {x, y}; };
    const auto on_params = [this](const PopoverParams& params) {
      params_.push_back(params);
      if (follows_params_) edge_.Set(params.arrow_edge);
    };
    Show([&] {
      Block("", 80, 40,
            Modifier().Popover(true, anchor_, edge_, on_position, {}, on_params, anchor_rect_,
                               ratio_, has_arrow, adjust_, Rect(), screen_rect_, fixed_x_));
    });
  }

  const ZXMutableValue<Point> anchor_{{200, 100}};
  const ZXMutableValue<Edge> edge_{Edge::Bottom()};
  const ZXMutableValue<double> ratio_{0.5};
  const ZXMutableValue<bool> adjust_{false};
  const ZXMutableValue<Rect> anchor_rect_;
  const ZXMutableValue<Rect> screen_rect_;
  const ZXMutableValue<Dp> fixed_x_;
  bool follows_params_ = true;
  Offset position_;
  std::vector<PopoverParams> params_;
};

TEST_F(PopoverTest, LiesOnTheGivenSideOfItsAnchor) {
  ShowPopover();
  // Half of the width lies left of the anchor: 200 - 0.5 * 80 = 160.
  EXPECT_EQ(position_, Offset(160, 100));
  const std::pair<Edge, Offset> sides[] = {
      {Edge::Top(), {160, 60}}, {Edge::Start(), {120, 80}}, {Edge::End(), {200, 80}}};
  for (const auto& [edge, expected] : sides) {
    edge_.Set(edge);
    EXPECT_EQ(position_, expected);
  }
}

TEST_F(PopoverTest, LeavesRoomForItsArrowAndTakesABadRatioAsZero) {
  SetDensity(2);
  ShowPopover(/*has_arrow=*/true);
  const kelmar::test::LogCapture log;
  ratio_.Set(1.5);
  // With a ratio of 0 the popover still reaches 16 past the anchor, 136 + 80 = 216, to leave room
  // for the arrow.
  EXPECT_EQ(position_, Offset(200 - (80 - 16), 100));
  EXPECT_THAT(log.Errors(), ElementsAre("The value range of ratio is [0, 1]"));
}

TEST_F(PopoverTest, AtAFixedXTheArrowMovesInstead) {
  ShowPopover();
  anchor_.Set({100, 100});
  fixed_x_.Set(50);
  EXPECT_EQ(position_, Offset(50, 100));
  ASSERT_EQ(params_.size(), 1u);
  EXPECT_TRUE(params_[0].ratio_only);
  // 50 of the 80 lie left of the anchor, and 1 - 50 / 80 = 0.375.
  EXPECT_EQ(params_[0].ratio, 0.375);
}

TEST_F(PopoverTest, IsMovedOntoTheScreen) {
  adjust_.Set(true);
  anchor_rect_.Set({35, 80, 55, 100});
  screen_rect_.Set({0, 0, 1000, 1000});
  ShowPopover();
  EXPECT_EQ(position_, Offset(175, 100));
}

TEST_F(PopoverTest, FlipsWhenItOverflowsButAtMostThreeTimes) {
  adjust_.Set(true);
  ShowPopover();
  anchor_.Set({200, 590});
  // Below the anchor it would reach 590 + 40 = 630, so it goes above, to 590 - 40 = 550.
  EXPECT_EQ(position_, Offset(160, 550));
  ASSERT_EQ(params_.size(), 1u);
  EXPECT_EQ(params_[0].anchor_alignment, Alignment::TopCenter());

  follows_params_ = false;
  anchor_.Set({10, 100});
  // The count includes the one from the first flip. The edge is no longer stored, so the popover
  // stays on top, at (10 - 40, 100 - 40).
  EXPECT_EQ(params_.size(), 3u);
  EXPECT_EQ(position_, Offset(-30, 60));
}

TEST_F(PopoverTest, AnAnchorReportsItsPointAlsoWhenAnAncestorMoves) {
  const ZXMutableValue<Dp> shift(10);
  std::vector<Offset> points;
  const auto record = [&](double x, double y) { points.emplace_back(x, y); };
  Show([&] {
    Stack(
        "",
        [&] {
          Stack("", [&] {
            Block("", 100, 50, Modifier().PopoverAnchor(true, Alignment::BottomCenter(), record));
          });
        },
        Modifier().Translate(shift, 20));
  });
  shift.Set(15);
  Settle();
  // 50 + 10 and 50 + 20 make (60, 70), and the reported point is half a unit left of that and one
  // above.
  EXPECT_THAT(points, ElementsAre(Offset(59.5, 69), Offset(64.5, 69)));
}

}  // namespace

}  // namespace zxui
