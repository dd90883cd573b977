/*
 * Lays out boxes, rows, columns, grids and custom layouts in a headless tree and compares the
 * bounds of their children with numbers worked out by hand. A test sets the root's constraints,
 * shows one container of fixed-size blocks, then changes a bound value or resizes a block and
 * looks again. Blocks count their measures and placements and keep their last constraints, which
 * shows whether a change led to a new measure or just a new placement. Negotiation, where a
 * container is asked for a size without being laid out, is called straight on the layout node.
 */
#include "base/slab_pool.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/drawing/zx_background_elements.h"
#include "framework/zxui/foundation/modifier/sizing/zx_size_elements.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_box_child_modifier.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_column_child_modifier.h"
#include "framework/zxui/ui/layout/zx_custom_layout.h"
#include "framework/zxui/ui/layout/zx_grid.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/layout/zx_row_child_modifier.h"
#include "framework/zxui/ui/layout/zx_spacer.h"
#include "framework/zxui/ui/layout/zx_visibility.h"
#include "support/headless/headless_test.h"

namespace zxui {
namespace {

using namespace kelmar::test;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pointwise;

// Takes left, top, width and height, so the last two numbers of an expected rectangle are a size
// and not a corner.
constexpr auto At = Rect::FromLTWH;

class ContainerTest : public HeadlessTest {
 protected:
  // Bounds are relative to the root, not to the view: a child at the left edge of a column that
  // lies at x = 10 also has x = 10.
  std::vector<Rect> ChildBounds(const View& view) {
    std::vector<Rect> bounds;
    for (const View* child : view.GetChildren()) bounds.push_back(Bounds(*child));
    return bounds;
  }
  View& container() { return *root().GetChildAt(0); }
  // The tag must belong to a view made by Block, because the cast does not check the type. Other
  // tagged views, such as a ZXVisibility, go through Bounds instead.
  BlockView& block(std::string_view tag) { return static_cast<BlockView&>(*Find(tag)); }
  double Negotiate(NegotiationMode mode, double size) {
    // The call comes from the test and not from a layout pass, so the root's density is put in
    // scope for as long as the negotiation runs.
    const Scope<Density> density(root().owner());
    return container().layout_node()->MeasureNegotiation(mode, size);
  }
  // Shows `content`, a container of `size`, in a box of 100 x 100 that moves it to one corner
  // after another, and checks that the children lie where `relative` says, moved with it, and are
  // measured once: each placement after the first finds the offsets that the first worked out.
  void ExpectChildrenMovedAlong(const std::function<void()>& content, ZXPSize size,
                                const std::vector<std::pair<std::string, Rect>>& relative) {
    // Minimum and maximum are equal, so the outer box is 100 x 100 however small its content is,
    // which leaves room to move the content.
    SetConstraints({100, 100, 100, 100});
    const ZXMutableValue<Alignment> where(Alignment::TopStart());
    Show([&] { ZXBox(where, content); });
    // For a content of 80 x 30 this leaves 20 and 70, so the centre case expects the children
    // moved by (10, 35).
    const double right = 100 - size.width, bottom = 100 - size.height;
    const std::pair<Alignment, Offset> cases[] = {
        {Alignment::TopStart(), {0, 0}},
        {Alignment::BottomEnd(), {right, bottom}},
        {Alignment::Center(), {right / 2, bottom / 2}},
        {Alignment::TopStart(), {0, 0}},
    };
    for (const auto& [alignment, corner] : cases) {
      where.Set(alignment);
      Settle();
      for (const auto& [tag, bounds] : relative) {
        EXPECT_EQ(Find(tag)->layout_node()->GetBoundsInRoot(), bounds.Translate(corner))
            << tag << " at " << corner.x << ", " << corner.y;
        // A second measure would work the offsets out afresh and hide a mistake in the ones kept
        // from the first pass.
        EXPECT_EQ(block(tag).measures, 1) << tag;
      }
    }
  }
};

using BoxTest = ContainerTest;

TEST_F(BoxTest, ChildrenFollowTheirOwnAlignmentOrElseTheBoxs) {
  const ZXMutableValue<Alignment> own(Alignment::Center()), by_default(Alignment::TopStart());
  Show([&] {
    ZXBox(by_default, [&] {
      // The largest child gives the box its size of 50 x 40, so the centred child of 30 x 20 lies
      // at (10, 10), and at (20, 20) when it moves to the bottom end.
      Block("large", 50, 40);
      Block("own", 30, 20, Modifier().CopyWith(BoxChildModifier().Alignment(own)));
      Block("plain", 10, 10);
    });
  });
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 50, 40), At(10, 10, 30, 20), At(0, 0, 10, 10)));

  own.Set(Alignment::BottomEnd());
  EXPECT_EQ(Bounds("own"), At(20, 20, 30, 20));
  by_default.Set(Alignment::TopEnd());
  EXPECT_EQ(Bounds("plain"), At(40, 0, 10, 10));
  // A new default for the box must not move a child that has an alignment of its own.
  EXPECT_EQ(Bounds("own"), At(20, 20, 30, 20));
}

TEST_F(BoxTest, AnOnlyChildFollowsItsOwnAlignmentOrElseTheBoxsAndCanMatchIt) {
  const ZXMutableValue<Alignment> by_default(Alignment::TopStart()), own(Alignment::Center());
  const ZXMutableValue<bool> match(false);
  Show([&] {
    ZXColumn([&] {
      ZXBox(by_default, BoxModifier().Size(60, 50), [] { Block("plain", 30, 20); });
      ZXBox(by_default, BoxModifier().Size(60, 50),
            [&] { Block("own", 30, 20, Modifier().CopyWith(BoxChildModifier().Alignment(own))); });
      ZXBox(by_default, BoxModifier().Size(60, 50), [&] {
        Block("match", 30, 20, Modifier().CopyWith(BoxChildModifier().MatchParentSize(match)));
      });
    });
  });
  // Where each box's child lies in the root; the boxes stand one under another, 50 high.
  struct Case {
    Alignment by_default, own;
    bool match;
    Rect plain, owns, matching;
  };
  // In the third box, which starts at y = 100, a centred child of 30 x 20 lies at (15, 115). The
  // third case turns matching on, which gives the child all of 60 x 50, and the fourth turns it
  // off, so the child must get its own size back.
  const Case cases[] = {
      {Alignment::TopStart(), Alignment::Center(), false, At(0, 0, 30, 20), At(15, 65, 30, 20),
       At(0, 100, 30, 20)},
      {Alignment::BottomEnd(), Alignment::Center(), false, At(30, 30, 30, 20), At(15, 65, 30, 20),
       At(30, 130, 30, 20)},
      {Alignment::BottomEnd(), Alignment::TopEnd(), true, At(30, 30, 30, 20), At(30, 50, 30, 20),
       At(0, 100, 60, 50)},
      {Alignment::Center(), Alignment::TopEnd(), false, At(15, 15, 30, 20), At(30, 50, 30, 20),
       At(15, 115, 30, 20)},
  };
  for (const auto& [alignment, own_alignment, matches, plain, owns, matching] : cases) {
    by_default.Set(alignment);
    own.Set(own_alignment);
    match.Set(matches);
    Settle();
    EXPECT_THAT((std::vector{Bounds("plain"), Bounds("own"), Bounds("match")}),
                ElementsAre(plain, owns, matching))
        << matches;
  }
  // Four changes of alignment have moved this block without measuring it again.
  EXPECT_EQ(block("plain").measures, 1);
}

TEST_F(BoxTest, AMatchingChildTakesTheSizeThatTheOthersAndTheMinimumGive) {
  // The order is minimum and maximum width, then minimum and maximum height, so the box must be at
  // least 25 high.
  SetConstraints({0, 100, 25, 100});
  Show([] {
    ZXBox([] {
      // Its own 90 x 90 counts for nothing: the width of 30 comes from the other child, and the
      // height of 25 from the minimum, which is more than that child's 20.
      Block("match", 90, 90, Chain(ZXBoxMatchParentSize()));
      Block("a", 30, 20);
    });
  });

  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(0, 0, 30, 25), At(0, 0, 30, 20)));
}

TEST_F(BoxTest, AChildStartsMatchingWhenItsBoundValueSaysSo) {
  SetConstraints({0, 100, 25, 100});
  const ZXMutableValue<bool> match(false);
  Show([&] {
    ZXBox([&] {
      Block("match", 90, 90, Modifier().CopyWith(BoxChildModifier().MatchParentSize(match)));
      Block("a", 30, 20);
    });
  });
  EXPECT_EQ(Bounds("match"), At(0, 0, 90, 90));

  // Before this the child's 90 x 90 sets the size of the box. Once it matches, it no longer takes
  // part in that, so the box shrinks to 30 x 25 and the child with it.
  match.Set(true);
  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(0, 0, 30, 25), At(0, 0, 30, 20)));
}

TEST_F(BoxTest, ContentCanFollowTheConstraints) {
  Show([] {
    ZXBoxWithConstraints([](ZXValue<Constraints> constraints) {
      // Mapping the constraints keeps the width bound to them: 400 under the root's first width of
      // 800, and 50 once the maximum is 100.
      const auto half = constraints.Map([](const Constraints& c) { return Dp(c.max_width / 2); });
      Block("a", 1, 1, Modifier().Width(half));
    });
  });
  EXPECT_EQ(Bounds("a").Width(), 400);

  SetConstraints({0, 100, 0, 100});
  EXPECT_EQ(Bounds("a").Width(), 50);
}

TEST_F(BoxTest, ContentThatFollowsTheConstraintsComesToRestUnderANegotiatingParent) {
  Show([] {
    // The row's height is negotiated first and then given to the cell, so the content sees a
    // maximum height of 30 from the block's own height, and the block becomes 30 wide. The content
    // depends on constraints that it helps to set, and layout must still come to an end.
    ZXGrid(2, GridModifier().RowHeightNegotiation(SizeNegotiationMode::kMax), [] {
      ZXBoxWithConstraints([](ZXValue<Constraints> constraints) {
        const auto side = constraints.Map([](const Constraints& c) { return Dp(c.max_height); });
        Block("a", 1, 30, Modifier().Width(side));
      });
    });
  });

  EXPECT_EQ(Bounds("a"), At(0, 0, 30, 30));
}

// Boxes and their layout state come from pools of slabs, which must give all of it back when the
// tree closes, however often one is built.
TEST_F(BoxTest, ATreeOfBoxesGivesItsSlabsBackWhenItCloses) {
  constexpr int kRows = 50, kBoxesPerRow = 20;
  const std::vector<const base::SlabPool*> pools = {
      &base::PoolOf<Box>(), &base::PoolOf<LayoutNode>(), &base::PoolOf<FillModifierElement>(),
      &base::PoolOf<BackgroundModifierElement>()};
  const auto counts = [&] {
    std::vector<std::pair<size_t, size_t>> counts;
    // Live objects and slabs are both counted, because a pool could free all its objects and still
    // hold on to their slabs.
    for (const base::SlabPool* pool : pools)
      counts.emplace_back(pool->live_count(), pool->slab_count());
    return counts;
  };
  // Taken before the first tree, since the pools may already hold objects that are not this
  // test's; later counts are compared with these and not with zero.
  const auto before = counts();
  for (int cycle = 0; cycle < 3; ++cycle) {
    Show([&] {
      ZXColumn([&] {
        for (int row = 0; row < kRows; ++row) {
          ZXRow(RowModifier().Height(Dp(8)), [&] {
            for (int box = 0; box < kBoxesPerRow; ++box) {
              // Fill and background put elements from the other two pools on every box, so those
              // pools are used as well.
              ZXBox(BoxModifier().Then(ZXRowWeight(1.0)).FillMaxHeight().Background(Color::Red()));
            }
          });
        }
      });
    });
    // Twenty equal weights share 800, which makes each box 40 wide; the last one starts at 760, in
    // a row that starts at 8 * 49 = 392.
    EXPECT_EQ(Bounds(*container().GetChildAt(kRows - 1)->GetChildAt(kBoxesPerRow - 1)),
              At(800 - 40, 8 * (kRows - 1), 40, 8));
    // Under AddressSanitizer the boxes come from the heap, and the pools stay as they were.
    const size_t pooled_boxes = base::kSlabPoolsInUse ? kRows * kBoxesPerRow : 0;
    EXPECT_GE(base::PoolOf<Box>().live_count(), before[0].first + pooled_boxes);
    if (!base::kSlabPoolsInUse) {
      EXPECT_EQ(counts(), before);
    }
    Close();
    EXPECT_EQ(counts(), before) << "cycle " << cycle;
  }
}

using RowTest = ContainerTest;

TEST_F(RowTest, WeightsShareWhatFixedChildrenLeave) {
  // Two gaps of 10 and the fixed 50 leave 130 of the 200. Weights 1 and 3 make that 32.5 and 97.5,
  // and equal weights later make it 65 each.
  SetConstraints({0, 200, 0, 100});
  const ZXMutableValue<double> weight(3);
  Show([&] {
    ZXRow(Arrangement::Start(10), [&] {
      Block("a", 50, 5);
      Block("b", 0, 5, Chain(ZXRowWeight(1)));
      Block("c", 0, 5, RowChildModifier().Weight(weight));
    });
  });
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 50, 5), At(60, 0, 32.5, 5), At(102.5, 0, 97.5, 5)));
  // A weighted child is measured once, with its share already known, and not first at its natural
  // size.
  EXPECT_EQ(block("b").measures, 1);

  weight.Set(1);
  EXPECT_EQ(Bounds("c"), At(135, 0, 65, 5));

  // The fixed child and the gaps now need 215 of 200. What is left for the weights stops at zero
  // instead of going negative, so the maximum width is 0.
  block("a").Resize({195, 5});
  Settle();
  EXPECT_EQ(block("c").constraints, Constraints(0, 0, 0, 100));
}

TEST_F(RowTest, MovedWithoutAMeasureItPlacesItsWeightedChildrenWhereTheyLay) {
  // 80 - 10 - 12 - 3 gaps of 4 leaves 46: 34.5 and 11.5.
  ExpectChildrenMovedAlong(
      [] {
        // The tallest child makes the row 30 high, so the block of 20 lies 5 down and those of 10
        // lie 10 down.
        ZXRow(Arrangement::SpacedBy(4), Alignment::CenterVertically(), RowModifier().Width(80), [] {
          Block("a", 10, 10);
          Block("b", 0, 20, Chain(ZXRowWeight(3)));
          Block("c", 12, 10);
          Block("d", 0, 30, Chain(ZXRowWeight(1)));
        });
      },
      {80, 30},
      {{"a", At(0, 10, 10, 10)},
       {"b", At(14, 5, 34.5, 20)},
       {"c", At(52.5, 10, 12, 10)},
       {"d", At(68.5, 0, 11.5, 30)}});
}

TEST_F(RowTest, AChildsOwnAlignmentPlacesItAcrossTheRowAndAColumnsDoesNot) {
  SetConstraints({0, 100, 0, 100});
  const ZXMutableValue<Alignment::Vertical> own(Alignment::Bottom());
  Show([&] {
    ZXRow([&] {
      Block("tall", 10, 40);
      Block("own", 10, 10, RowChildModifier().Alignment(own));
      // A row reads its own keys, so an alignment meant for a column leaves this child at the top.
      Block("plain", 10, 10, Chain(ZXColumnAlignment(Alignment::End())));
    });
  });
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 10, 40), At(10, 30, 10, 10), At(20, 0, 10, 10)));

  own.Set(Alignment::CenterVertically());
  EXPECT_EQ(Bounds("own"), At(10, 15, 10, 10));
}

TEST_F(RowTest, AHigherPriorityNumberGetsWhatIsLeft) {
  SetConstraints({0, 100, 0, 100});
  Show([] {
    ZXRow([] {
      Block("a", 30, 5);
      // Children with a lower number are measured first. The two at the default take 60 of the
      // 100, and this one gets 40 of the 90 it wants. Its place between them does not change.
      Block("b", 90, 5, Chain(ZXRowMeasurePriority(1)));
      Block("c", 30, 5);
    });
  });

  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 30, 5), At(30, 0, 40, 5), At(70, 0, 30, 5)));
}

TEST_F(RowTest, ArrangementsSpreadTheChildren) {
  // The width is fixed at 100 and the children take 60, so there are 40 to spread.
  SetConstraints({100, 100, 0, 100});
  const ZXMutableValue<Arrangement> arrangement;
  Show(
      [&] { ZXRow(arrangement, [] { Block("a", 10, 1), Block("b", 20, 1), Block("c", 30, 1); }); });

  const std::pair<Arrangement, std::vector<double>> cases[] = {
      {Arrangement::Start(8), {0, 18, 46}},
      {Arrangement::End(8), {24, 42, 70}},
      {Arrangement::Center(8), {12, 30, 58}},
      {Arrangement::SpaceEvenly(), {10, 30, 60}},
      {Arrangement::SpaceBetween(), {0, 30, 70}},
      {Arrangement::SpaceAround(), {20.0 / 3, 30, 190.0 / 3}},
  };
  // With 40 to spread, SpaceEvenly makes four gaps of 10 and SpaceBetween two of 20. SpaceAround
  // gives each child 40 / 3, half of it on either side, so the first child starts at 20 / 3.
  for (const auto& [value, expected] : cases) {
    arrangement.Set(value);
    const std::vector lefts{Bounds("a").left, Bounds("b").left, Bounds("c").left};
    EXPECT_THAT(lefts, Pointwise(DoubleEq(), expected)) << static_cast<int>(value.type);
  }
}

TEST_F(RowTest, NegotiationLeavesEveryWeightedChildItsSize) {
  Show([] {
    ZXRow(Arrangement::Start(4), [] {
      Block("a", 10, 7);
      Block("b", 20, 9, Chain(ZXRowWeight(1)));
      Block("c", 30, 8, Chain(ZXRowWeight(2)));
      Block("negative", 99, 99, Chain(ZXRowWeight(-1)));
    });
  });

  // The widest need for one unit of weight decides: 20 / 1 against 30 / 2 gives 20, times a total
  // weight of 3. The child with the negative weight adds no width, but its gap still counts, so
  // there are three gaps.
  EXPECT_EQ(Negotiate(NegotiationMode::kMaxWidth, 100), 3 * 20 + 10 + 3 * 4);
  // The height of 99 that belongs to the negative weight is left out, and 9 is the highest of the
  // rest.
  EXPECT_EQ(Negotiate(NegotiationMode::kMinHeight, 100), 9);
}

// A child's last value for a name is the one its row reads and follows; the elements around its
// parent data keep their effect.
TEST_F(RowTest, AChildsLastWeightIsTheOneThatCounts) {
  SetConstraints({0, 100, 0, 100});
  const ZXMutableValue<double> only(1);
  const ZXMutableValue<double> earlier(1);
  const ZXMutableValue<double> last(1);
  Show([&] {
    ZXRow([&] {
      Block("a", 0, 5, RowChildModifier().Padding(5).Weight(only));
      Block("b", 0, 5, RowChildModifier().Weight(earlier).Padding(5).Weight(last));
    });
  });
  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(0, 0, 50, 15), At(50, 0, 50, 15)));
  // Padding stays out of the parent data but still adds 10 to the height, which is why the blocks
  // of 5 come out 15 high.
  EXPECT_EQ(block("a").layout_node()->GetParentData(), Variant(VariantMap{{"row.weight", 1.0}}));

  only.Set(3);
  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(0, 0, 75, 15), At(75, 0, 25, 15)));
  // Changing the replaced weight must have no effect: were it still read, the shares would not
  // stay at 75 and 25.
  earlier.Set(9);
  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(0, 0, 75, 15), At(75, 0, 25, 15)));
  last.Set(3);
  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(0, 0, 50, 15), At(50, 0, 50, 15)));
}

// A constant weight, which most children give, is laid out and reported as a changing one is, to
// every reader and at every reading, whichever siblings give the same value or another entry.
TEST_F(RowTest, AConstantWeightIsReadLikeAChangingOne) {
  SetConstraints({0, 70, 0, 100});
  // The weights that the row reads add up to 10, so one unit is 7 of the 70. The block with the
  // column's weight gets no share and keeps its width of 0, and the next child starts at the same
  // 49.
  Show([&] {
    ZXRow([&] {
      Block("a", 0, 5, RowChildModifier().Weight(1.0));
      Block("b", 0, 5, RowChildModifier().Weight(3.0));
      Block("c", 0, 5, RowChildModifier().Weight(3.0));
      Block("d", 0, 5, Chain(ZXColumnWeight(3.0)));
      Block("e", 0, 5, RowChildModifier().Weight(3.0));
    });
  });
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 7, 5), At(7, 0, 21, 5), At(28, 0, 21, 5), At(49, 0, 0, 5),
                          At(49, 0, 21, 5)));
  const Variant weight(VariantMap{{"row.weight", 3.0}});
  EXPECT_EQ(block("b").layout_node()->GetParentData(), weight);
  // Read twice on purpose: the first reading must not change what the second one gives.
  EXPECT_EQ(block("b").layout_node()->GetParentData(), weight);
  EXPECT_EQ(block("b").layout_node()->GetInspectorInfo()["parent_data"], weight);
  EXPECT_EQ(block("c").layout_node()->GetParentData(), weight);
  // The row ignores this entry, but the child still reports it under the column's key.
  EXPECT_EQ(block("d").layout_node()->GetParentData(), Variant(VariantMap{{"column.weight", 3.0}}));
  EXPECT_EQ(block("e").layout_node()->GetParentData(), weight);
  EXPECT_EQ(block("a").layout_node()->GetParentData(), Variant(VariantMap{{"row.weight", 1.0}}));
}

// A row whose children give nothing lays them out without asking them; a child that gives a weight
// or an alignment is heard as soon as it comes into view, and after it has gone again.
TEST_F(RowTest, AChildThatComesIntoViewWithParentDataIsHeard) {
  SetConstraints({0, 100, 0, 100});
  const ZXMutableValue<bool> weighted(false), aligned(false);
  Show([&] {
    ZXRow([&] {
      Block("a", 20, 40);
      ZXVisibility(
          weighted, false,
          VisibilityModifier().TagName("weighted").CopyWith(RowChildModifier().Weight(1.0)),
          [] { Block("b", 0, 5); });
      ZXVisibility(aligned, false,
                   VisibilityModifier().TagName("aligned").CopyWith(
                       RowChildModifier().Alignment(Alignment::Bottom())),
                   [] { Block("c", 10, 5); });
      Block("d", 20, 5);
    });
  });
  // Neither hidden view takes any room, so the last block follows straight after the first.
  EXPECT_EQ(Bounds("d"), At(20, 0, 20, 5));

  weighted.Set(true);
  // The fixed blocks take 40 of the 100 and the weight gets the other 60.
  EXPECT_EQ(Bounds("weighted"), At(20, 0, 60, 5));
  EXPECT_EQ(Bounds("d"), At(80, 0, 20, 5));

  weighted.Set(false);
  aligned.Set(true);
  // The first block makes the row 40 high, so a bottom child of 5 lies at 35, while the weight
  // that has gone leaves no room behind it.
  EXPECT_EQ(Bounds("aligned"), At(20, 35, 10, 5));
  EXPECT_EQ(Bounds("d"), At(30, 0, 20, 5));
}

// A container measured inside another keeps its own list of children, in its own order, through
// passes that change what each one measures.
TEST_F(RowTest, NestedContainersMeasureTheirOwnChildrenPassAfterPass) {
  SetConstraints({0, 100, 0, 100});
  Show([] {
    ZXRow([] {
      // Measured after the column and the last block, this child gets what they leave: 60 at
      // first, and 5 once the column has grown to 85.
      Block("a", 10, 5, Chain(ZXRowMeasurePriority(1)));
      ZXColumn([] {
        Block("x", 20, 10);
        Block("y", 30, 10, Chain(ZXColumnMeasurePriority(1)));
        Block("z", 5, 10);
      });
      Block("b", 10, 5);
    });
  });
  const View& column = *container().GetChildAt(1);
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 10, 5), At(10, 0, 30, 30), At(40, 0, 10, 5)));
  // Priority changes the order of measuring and not of placing, so y stays between x and z
  // although it is measured last.
  EXPECT_THAT(ChildBounds(column),
              ElementsAre(At(10, 0, 20, 10), At(10, 10, 30, 10), At(10, 20, 5, 10)));

  block("y").Resize({85, 10});
  Settle();
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 5, 5), At(5, 0, 85, 30), At(90, 0, 10, 5)));
  EXPECT_THAT(ChildBounds(column),
              ElementsAre(At(5, 0, 20, 10), At(5, 10, 85, 10), At(5, 20, 5, 10)));
  // The natural widths 10, 85 and 10 are added up; the 100 that the last layout had to fit into
  // does not limit them.
  EXPECT_EQ(Negotiate(NegotiationMode::kMaxWidth, 100), 105);
}

// As high as it needs to be to hold its area at the width that it is asked for.
class AreaPolicy : public LayoutMeasurePolicy {
 public:
  AreaPolicy(double width, double area) : width_(width), area_(area) {}

  // Ignores the constraints: a width of 40 and an area of 400 always give 40 x 10.
  MeasureResult Measure(Measurables*, const Constraints&, const Variant&) override {
    return Layout(width_, area_ / width_);
  }
  double MeasureNegotiation(Measurables*, NegotiationMode mode, double size,
                            const Variant&) override {
    // When a height is asked for, size is the width to fit into, so an area of 1000 at a width of
    // 50 answers 20.
    return AsksForWidth(mode) ? width_ : area_ / size;
  }
  bool HandlesMeasureNegotiation() override { return true; }

 private:
  double width_;
  double area_;
};

TEST_F(RowTest, ItsHeightIsNegotiatedAtTheWidthsThatTheChildrenWouldGet) {
  Show([] {
    ZXRow(Arrangement::Start(10), [] {
      ZXLayout(std::make_unique<AreaPolicy>(40, 400), {});
      ZXLayout(Modifier().Then(ZXRowWeight(1)), std::make_unique<AreaPolicy>(1, 1000), {});
    });
  });

  // The first child keeps 40 and the gap takes 10, which leaves 50 for the weighted child. Its
  // height of 20 beats the first child's 10.
  EXPECT_EQ(Negotiate(NegotiationMode::kMaxHeight, 100), 1000 / 50);
  // With 950 left, the weighted child needs little more than 1, so the first decides, with its
  // height at its own width of 40 and not at 1000.
  EXPECT_EQ(Negotiate(NegotiationMode::kMaxHeight, 1000), 400 / 40);
}

using ColumnTest = ContainerTest;

TEST_F(ColumnTest, ItIsARowOnItsSideWithKeysOfItsOwn) {
  // Arrangement and spacer sizes are doubled, to gaps of 4 and a spacer of 6 x 10, while
  // constraints and block sizes stay as written.
  SetDensity(2);
  SetConstraints({0, 100, 0, 100});
  Show([] {
    ZXColumn(Arrangement::Top(2), Alignment::CenterHorizontally(), [] {
      Block("a", 40, 10, Chain(ZXRowWeight(1)));
      // Two blocks of 10, a spacer of 10 and three gaps of 4 leave 58 of the 100 for this weight.
      // The row weight above is not a column's key and takes no share.
      Block("b", 20, 0, ColumnChildModifier().Weight(1));
      ZXSpacer(3, 5);
      Block("c", 10, 10, Chain(ZXColumnAlignment(Alignment::End())));
    });
  });

  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(0, 0, 40, 10), At(10, 14, 20, 58),
                                                    At(17, 76, 6, 10), At(30, 90, 10, 10)));
  EXPECT_EQ(Negotiate(NegotiationMode::kMaxWidth, 100), 40);
}

TEST_F(ColumnTest, FollowsABoundAlignmentAndKeepsAConstantArrangement) {
  SetConstraints({100, 100, 0, 100});
  const ZXMutableValue<Alignment::Horizontal> alignment(Alignment::Start());
  Show([&] {
    ZXColumn(Arrangement::Top(4), alignment, [] {
      Block("a", 10, 10);
      Block("b", 20, 10);
    });
  });
  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(0, 0, 10, 10), At(0, 14, 20, 10)));

  alignment.Set(Alignment::End());
  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(90, 0, 10, 10), At(80, 14, 20, 10)));
  // The next block moves down by the 10 that this one grows, so the constant gap of 4 still holds
  // after the alignment has changed.
  block("a").Resize({10, 20});
  Settle();
  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(90, 0, 10, 20), At(80, 24, 20, 10)));
}

TEST_F(ColumnTest, MovedWithoutAMeasureItPlacesItsChildrenWhereTheyLay) {
  ExpectChildrenMovedAlong(
      [] {
        ZXColumn(Arrangement::SpacedBy(4), Alignment::CenterHorizontally(), [] {
          Block("a", 10, 10);
          Block("b", 20, 10);
          Block("c", 30, 10);
        });
      },
      {30, 38}, {{"a", At(10, 0, 10, 10)}, {"b", At(5, 14, 20, 10)}, {"c", At(0, 28, 30, 10)}});
}

TEST_F(ColumnTest, ABoundPriorityDecidesWhoGetsWhatIsLeft) {
  SetConstraints({0, 100, 0, 100});
  const ZXMutableValue<int> priority(1);
  Show([&] {
    ZXColumn([&] {
      Block("a", 5, 30);
      Block("b", 5, 90, ColumnChildModifier().MeasurePriority(priority));
      // A row's priority means nothing to a column, so this block is measured with the default.
      Block("c", 5, 30, Chain(ZXRowMeasurePriority(1)));
    });
  });
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 5, 30), At(0, 30, 5, 40), At(0, 70, 5, 30)));

  // With equal priorities the declared order decides: the first takes 30, the second the 70 that
  // remain, and the last is left with a height of 0.
  priority.Set(0);
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 5, 30), At(0, 30, 5, 70), At(0, 100, 5, 0)));
}

using GridTest = ContainerTest;

TEST_F(GridTest, ChildrenFillRowsByTheirSpans) {
  SetConstraints({0, 300, 0, 600});
  const ZXMutableValue<unsigned> columns(3);
  Show([&] {
    // Cells are 100 wide. The second span of 2 does not fit beside the first and starts a new row,
    // and Arrangement::End puts the free room of a row before its children. Rows of 10, 20 and 10
    // with two margins of 8 make 56.
    ZXGrid(columns, Arrangement::End(), GridModifier().RowMargin(8), [] {
      Block("a", 999, 10, GridChildModifier().SpanSize(2));
      Block("b", 999, 20, Chain(ZXGridSpanSize(2)));
      Block("c", 999, 10);
      Block("d", 50, 10);
    });
  });
  EXPECT_THAT(ChildBounds(container()), ElementsAre(At(100, 0, 200, 10), At(0, 18, 200, 20),
                                                    At(200, 18, 100, 10), At(250, 46, 50, 10)));
  EXPECT_EQ(Bounds(container()), At(0, 0, 300, 56));

  // The spans 2, 2, 1 and 1 now fill one row exactly, and its height is that of the tallest child.
  columns.Set(6);
  EXPECT_EQ(Bounds(container()), At(0, 0, 300, 20));
  // Without columns there is nowhere to put a child, and the grid comes out empty.
  columns.Set(0);
  EXPECT_EQ(Bounds(container()), Rect());
}

TEST_F(GridTest, ABoundSpanMovesTheCellsThatFollow) {
  SetConstraints({0, 300, 0, 600});
  const ZXMutableValue<unsigned> span(1);
  Show([&] {
    ZXGrid(3, [&] {
      Block("a", 999, 10, GridChildModifier().SpanSize(span));
      Block("b", 999, 10);
      Block("c", 999, 10);
    });
  });
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 100, 10), At(100, 0, 100, 10), At(200, 0, 100, 10)));

  // The first two children now fill all three columns, so the third moves to the next row, at y =
  // 10.
  span.Set(2);
  EXPECT_THAT(ChildBounds(container()),
              ElementsAre(At(0, 0, 200, 10), At(200, 0, 100, 10), At(0, 10, 100, 10)));
}

TEST_F(GridTest, ANegotiatedRowGivesItsChildrenOneHeight) {
  SetConstraints({0, 100, 0, 30});
  Show([] {
    ZXGrid(2, GridModifier().RowHeightNegotiation(SizeNegotiationMode::kMin),
           [] { Block("a", 10, 20), Block("b", 10, 35); });
  });

  // The taller child sets the row to exactly 35 for both, even though the grid itself may be no
  // higher than 30. The width is at most half of 100.
  EXPECT_EQ(block("a").constraints, Constraints(0, 50, 35, 35));
  EXPECT_EQ(block("b").constraints, Constraints(0, 50, 35, 35));
}

TEST_F(GridTest, ChildrenWithoutRoomAreLeftOut) {
  SetConstraints({0, 100, 0, 100});
  Show([] {
    ZXGrid(1, GridModifier().RowMargin(40), [] { Block("a", 10, 60), Block("b", 10, 60); });
  });
  // The first row and the margin use up all 100, so the second child is neither measured nor
  // placed, and the margin before it is not added to the grid's height.
  EXPECT_EQ(block("b").measures + block("b").placements, 0);
  EXPECT_EQ(Bounds(container()).Height(), 60);
  EXPECT_THAT(DrawnRects(), ElementsAre(At(0, 0, 10, 60)));

  // With 100 more, the child that was left out must be measured, placed and drawn after all.
  SetConstraints({0, 100, 0, 200});
  EXPECT_THAT(DrawnRects(), ElementsAre(At(0, 0, 10, 60), At(0, 100, 10, 60)));
}

using CustomLayoutTest = ContainerTest;

MeasureResult Indent(Measurables* children, Constraints constraints, double indent) {
  // Needs at least one child, and passes the constraints on unchanged, so the result may be wider
  // than their maximum by the indent.
  const Placeable child = children->Get(0)->Measure(constraints);
  return Layout(child.GetWidth() + indent, child.GetHeight(), child, {indent, 0});
}

TEST_F(CustomLayoutTest, APlainFunctionMeasuresAndNegotiates) {
  Show([] {
    ZXLayout([](Measurables* children, Constraints c) { return Indent(children, c, 5); },
             [] { Block("a", 20, 10); });
  });

  EXPECT_EQ(Bounds("a"), At(5, 0, 20, 10));
  // The layout function answers the negotiation as well: the child's 20 plus the indent of 5.
  EXPECT_EQ(Negotiate(NegotiationMode::kMaxWidth, 100), 25);
}

TEST_F(CustomLayoutTest, NewDataLaysOutAgain) {
  const ZXMutableValue<double> indent(5);
  Show([&] {
    ZXLayout(
        indent,
        [](Measurables* children, Constraints c, const Variant& data) {
          // The bound value arrives as data, so setting it is enough to run the function again
          // with the new indent.
          return Indent(children, c, data.AsDouble());
        },
        [] { Block("a", 20, 10); });
  });

  indent.Set(9);

  EXPECT_EQ(Bounds("a"), At(9, 0, 20, 10));
  // A function that takes data gives 0 here, unlike the plain function above, which gave the width
  // it lays out.
  EXPECT_EQ(Negotiate(NegotiationMode::kMaxWidth, 100), 0);
}

}  // namespace
}  // namespace zxui
