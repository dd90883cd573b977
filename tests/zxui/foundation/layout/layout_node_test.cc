/*
 * Builds small trees of probe views and checks what a change costs: which nodes ask for a pass,
 * and how often views are measured, placed and drawn. A test shows a tree, changes a value or
 * marks a view, lets the passes run and then compares the counters and bounds. Setting a value
 * only queues a request; reading `Bounds` or `DrawnRects`, or calling `Settle`, brings the layout
 * up to date. Counters must therefore be read after one of these, and `TakeRequests` before them.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/modifier/zx_placement_elements.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "layout_probes.h"
#include "support/log_capture.h"
#include "zxui/foundation/layout/zx_layout_node_weak_ref.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the values that the elements of the shown trees are built from, so that a test can change
// a tree through them after it was shown.
class LayoutNodeTest : public LayoutTest {
 protected:
  // The tags of the nodes that have asked for a pass; they will not get it.
  std::vector<std::string> TakeRequests() {
    // Taking the requests empties the owner's queue, so a second call finds nothing until a node
    // asks again.
    std::vector<std::string> tags;
    for (const MeasureRequest& request : root().owner()->TakeMeasureRequests()) {
      tags.push_back(request.node->tag_name());
    }
    return tags;
  }

  // outer { tight { a }, after }, where "tight" is a square of `side_`.
  void ShowTightParent(ModifierObject a_modifier = {}) {
    // The content refers to `a_modifier` and moves it out, so it must run once only, and before
    // this method returns.
    Show([&] {
      Column("outer", [&] {
        // The gap is parent data that "outer" reads, while the square fixes the size that "outer"
        // sees. With a side of 50 and no gap, "after" starts at 50, however large "a" is.
        Column(
            "tight", [&] { Block("a", 10, 10, std::move(a_modifier)); },
            Chain(Gap(gap_), Square(side_)));
        Block("after", 10, 10);
      });
    });
  }

  // The values start out neutral where they can: a gap or inset of 0 changes nothing until a test
  // sets it.
  ZXMutableValue<double> side_{50};
  ZXMutableValue<double> gap_{0};
  ZXMutableValue<double> value_{0};
  LogCapture log_{base::log::Level::kInfo};
};

// A view made outside of `Show` has no parent here, so the test measures, places and frees it by
// hand.
TEST_F(LayoutNodeTest, SkipsMeasuresAndPlacementsThatChangeNothing) {
  BlockView& view = Block("loose", 10, 10);
  LayoutNode& node = *view.layout_node();

  node.Measure({0, 100, 0, 100});
  // A difference of 0.00001 in the room counts as the same room, and the kept result is returned.
  // One more unit of height does not, although the block stays 10 wide.
  EXPECT_EQ(node.Measure({0, 100, 0, 100.00001}).GetWidth(), 10);
  EXPECT_EQ(view.measures, 1);
  const Placeable placeable = node.Measure({0, 100, 0, 101});
  EXPECT_EQ(view.measures, 2);

  placeable.PlaceAt(10, 20);
  placeable.PlaceAt(10, 20);
  EXPECT_EQ(view.placements, 1);
  // Positions are compared more strictly than room: a millionth further down is already a new
  // placement.
  placeable.PlaceAt(10, 20.000001);
  EXPECT_EQ(view.placements, 2);

  // The next view must not be mistaken for the one that is gone.
  ZXFree(&view);
  BlockView& next = Block("next", 10, 10);
  next.layout_node()->Measure({0, 100, 0, 100});
  placeable.PlaceAt(0, 0);
  EXPECT_EQ(next.placements, 0);
  ZXFree(&next);
}

// A placeable finds its node through a slot of one table, which hands out its lowest free slots
// again once many nodes have gone. The placeables of the nodes that went reach none of those made
// since in their slots, and those of the nodes that stayed still reach them.
TEST_F(LayoutNodeTest, AfterManyNodesHaveGoneEachPlaceableStillReachesOnlyItsOwnNode) {
  constexpr int kViews = 3000;
  constexpr Constraints kRoom{0, 100, 0, 100};
  std::vector<BlockView*> views;
  std::vector<Placeable> placeables;
  for (int i = 0; i < kViews; ++i) {
    views.push_back(&Block("old", 10, 10));
    placeables.push_back(views.back()->layout_node()->Measure(kRoom));
  }
  // Every third view stays, so 2000 slots come free in between 1000 that are still held. The 3000
  // views made next are enough to fill them all again.
  for (int i = 0; i < kViews; ++i) {
    // The null left behind tells the last loop which views are gone.
    if (i % 3 != 0) ZXFree(std::exchange(views[i], nullptr));
  }
  std::vector<BlockView*> made_since;
  for (int i = 0; i < kViews; ++i) {
    made_since.push_back(&Block("new", 10, 10));
    made_since.back()->layout_node()->Measure(kRoom);
  }

  // Two out of three of these placeables belong to freed nodes, and placing them must do nothing.
  // If a slot number alone led to the node, some would move the new views, whose placements are
  // checked next.
  for (const Placeable& placeable : placeables) placeable.PlaceAt(5, 5);
  for (const BlockView* view : made_since) ASSERT_EQ(view->placements, 0);
  for (BlockView* view : views) {
    if (!view) continue;
    ASSERT_EQ(view->placements, 1);
    ZXFree(view);
  }
  std::ranges::for_each(made_since, ZXFree);
}

// When a very large tree has closed, the next node gives the table's free end back to the heap.
// A reference to a node that had its slot there stays expired, also once the table has grown over
// that slot again. The slots of the large tree are taken and given back as its nodes would.
TEST_F(LayoutNodeTest, AVeryLargeTreeThatClosedGivesItsSlotsBackAndItsReferencesStayExpired) {
  using WeakRef = LayoutNode::WeakRef;
  constexpr int kLargeTree = 1'200'000;
  BlockView& kept = Block("kept", 10, 10);
  const auto take_slots = [&](int count) {
    std::vector<uint32_t> slots(count);
    // Every slot names the node of `kept`, which stands in for a large tree without making its
    // views.
    for (uint32_t& slot : slots) slot = WeakRef::AcquireSlot(kept.layout_node());
    return slots;
  };
  const std::vector<uint32_t> large_tree = take_slots(kLargeTree);
  // Made while the large tree holds its slots, so its own slot lies at the far end of the table,
  // in the part that is given up later.
  BlockView& last = Block("last", 10, 10);
  const WeakRef to_last(last.layout_node());
  ZXFree(&last);
  std::ranges::for_each(large_tree, WeakRef::ReleaseSlot);
  // Giving slots back does not shrink the table by itself; that happens when `next` is made below.
  ASSERT_GT(WeakRef::HeldSlots(), static_cast<size_t>(kLargeTree));

  BlockView& next = Block("next", 10, 10);
  EXPECT_LT(WeakRef::HeldSlots(), static_cast<size_t>(kLargeTree / 2));
  EXPECT_TRUE(to_last.expired());
  // Twice as many slots reach well past the number that `last` had, and that slot now names the
  // node of `kept`. A reference that forgot its slot's earlier use when the table shrank would
  // come back to life here.
  const std::vector<uint32_t> regrown = take_slots(2 * kLargeTree);
  EXPECT_TRUE(to_last.expired());
  EXPECT_EQ(to_last.get(), nullptr);
  EXPECT_EQ(WeakRef(next.layout_node()).get(), next.layout_node());
  // These slots were taken by hand and name the node of `kept`, so they go back before that view
  // is freed.
  std::ranges::for_each(regrown, WeakRef::ReleaseSlot);
  ZXFree(&next);
  ZXFree(&kept);
}

TEST_F(LayoutNodeTest, AResizeMeasuresItsPathAndOnlyMovesTheSiblingsBelow) {
  Show([] {
    Column("outer", [] {
      Block("above", 10, 10);
      Column("inner", [] { Block("a", 10, 10); });
      Block("below", 10, 10);
    });
  });
  // "inner" grows from 10 to 30 with its block, so "below" moves from 20 to 40. Neither column has
  // a fixed size, which is why the change runs up to "outer".
  block("a").Resize({10, 30});

  EXPECT_EQ(Bounds("below").top, 40);
  EXPECT_EQ(column("outer").measures, 2);
  EXPECT_EQ(block("above").measures, 1);
  EXPECT_EQ(block("above").placements, 1);
  EXPECT_EQ(block("below").measures, 1);
  EXPECT_EQ(block("below").placements, 2);
  // A view that only moved keeps its drawing.
  EXPECT_EQ(block("below").draws, 1);
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

// outer { fixed { a } }: new room for "fixed" reaches what lies inside its square as it was.
TEST_F(LayoutNodeTest, NewRoomThatAFixedSizeTakesInMeasuresNothingInsideIt) {
  Show([&] {
    Column("outer", [&] {
      Column(
          "fixed", [&] { Block("a", 10, 10); }, Chain(Square(side_), Inset(value_)));
    });
  });
  // The square hands on 50 by 50 whatever the room is, so the column inside gets the same
  // constraints as before. `measures` counts `PerformMeasure` of the view itself and not the work
  // of its elements.
  SetConstraints({0, 700, 0, 500});
  EXPECT_EQ(Bounds("a"), Rect(0, 0, 10, 10));
  EXPECT_EQ(column("outer").measures, 2);
  EXPECT_EQ(column("fixed").measures, 1);
  EXPECT_EQ(block("a").measures, 1);

  // What changed inside is measured again, with the new room or without.
  value_.Set(5);
  // The changed inset and the new room are both pending when the layout is next read. An inset of
  // 5 leaves 40 of the 50, so the column is measured a second time and its block starts at 5.
  SetConstraints({0, 600, 0, 500});
  EXPECT_EQ(Bounds("a"), Rect(5, 5, 15, 15));
  EXPECT_EQ(column("fixed").measures, 2);
  block("a").Resize({10, 20});
  SetConstraints({0, 700, 0, 500});
  EXPECT_EQ(Bounds("a"), Rect(5, 5, 15, 25));
  EXPECT_EQ(column("fixed").measures, 3);
  // A new side does change what "outer" sees, unlike the changes inside the square.
  side_.Set(60);
  EXPECT_EQ(Bounds("fixed"), Rect(0, 0, 60, 60));
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

// A child that changes while its parent's elements measure, before or after they reach it, is
// measured in that pass or the next, though the parent's new room would have changed nothing.
TEST_F(LayoutNodeTest, AChildThatChangesWhileNewRoomIsTakenInIsMeasuredAllTheSame) {
  std::function<void()> change;
  for (const bool before_inside : {true, false}) {
    SCOPED_TRACE(before_inside ? "before the inside is measured" : "after it");
    // Brings the room back to its start, so that 700 by 500 is new room in the second round too.
    SetConstraints({0, 800, 0, 600});
    auto square = std::make_unique<LayoutProbe>(
        value_, 0,
        [&change, before_inside](Measurable& inner, const Constraints&, const ZXObservableObject&) {
          constexpr double kSide = 40;
          // `change` is still empty while the tree is first built. It is emptied before it runs,
          // so that a further pass does not make the change again.
          if (before_inside && change) std::exchange(change, nullptr)();
          // The inside is asked for the same 40 by 40 each time, and a kept result would answer
          // that. The pending change of the child has to outweigh it.
          const Placeable inside = inner.Measure(Constraints::FixedSize(kSide, kSide));
          if (!before_inside && change) std::exchange(change, nullptr)();
          return Layout(kSide, kSide, inside, {});
        });
    Show([&] {
      Column("outer", [&] {
        Column(
            "fixed", [&] { Block("a", 10, 10); }, Chain(std::move(square)));
      });
    });
    change = [&] { block("a").Resize({10, 20}); };
    SetConstraints({0, 700, 0, 500});
    EXPECT_EQ(Bounds("a"), Rect(0, 0, 10, 20));
    // No mark may be left over: a node that still counts as waiting could keep back its next
    // request.
    EXPECT_FALSE(node("a").traits().Check(LayoutNodeTraits::kNeedsMeasure));
  }
}

// The square keeps its 50 by 50 whatever happens inside, so a pass can start at "tight" and leave
// "outer" alone.
TEST_F(LayoutNodeTest, AChangeStopsAtATightParent) {
  ShowTightParent(Chain(Inset(value_)));
  value_.Set(5);
  // The bounds of a node take in its elements: 10 + 2 * 5 = 20 on either axis.
  EXPECT_EQ(Bounds("a"), Rect(0, 0, 20, 20));
  EXPECT_EQ(column("tight").measures, 2);
  EXPECT_EQ(column("outer").measures, 1);

  value_.Set(6);
  EXPECT_THAT(TakeRequests(), ElementsAre("tight"));
}

// Once "a" has answered a negotiation, a size further up may rest on its answer. Its resize must
// then reach "outer", although "tight" keeps its size; without the negotiation it would stop
// there.
TEST_F(LayoutNodeTest, ANegotiatedNodeIsHeardBeyondATightParent) {
  ShowTightParent();
  EXPECT_EQ(node("outer").MeasureNegotiation(NegotiationMode::kMaxWidth, 100), 50);
  node("a").MeasureNegotiation(NegotiationMode::kMaxWidth, 100);
  // Read after the negotiations, so that only the pass for the resize is counted.
  const int before = column("outer").measures;

  block("a").Resize({20, 20});
  Settle();
  EXPECT_EQ(column("outer").measures, before + 1);
}

TEST_F(LayoutNodeTest, ATightNodeThatIsAlreadyMarkedStillTellsItsParentOfItsOwnChange) {
  ShowTightParent();
  // The resize marks "tight" but goes no further up. The new side alters the size of "tight"
  // itself, so the mark that is already there must not end the way to "outer".
  block("a").Resize({20, 20});
  side_.Set(60);
  EXPECT_EQ(Bounds("after").top, 60);

  column("tight").MarkContentUpdate();
  // The same holds for parent data, which only the parent reads: a gap of 7 and a side of 60 put
  // "after" at 67.
  gap_.Set(7);
  EXPECT_EQ(Bounds("after").top, 67);
}

TEST_F(LayoutNodeTest, APlaceOnlyChangeMeasuresNothingAndARedrawPlacesNothing) {
  Show([&] { Column("outer", [&] { Block("a", 10, 10, Chain(Shift(value_))); }); });

  // The place function of `Shift` reads the value whenever it runs. The measured result can thus
  // be kept and placed again, now 3 further right.
  value_.Set(3);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect(3, 0, 13, 10)));
  EXPECT_EQ(block("a").placements, 2);

  block("a").Recolor(Color::White());
  Settle();
  EXPECT_EQ(block("a").draws, 3);
  EXPECT_EQ(block("a").placements, 2);
  EXPECT_EQ(block("a").measures, 1);
  EXPECT_EQ(column("outer").measures, 1);
}

// A redraw asks for a traversal that names no node, and is drawn by it; one asked for while a
// traversal measures gets a traversal of its own before the frame ends.
TEST_F(LayoutNodeTest, ARedrawAsksForATraversalThatNamesNoNode) {
  Show([&] {
    Column("outer", [&] {
      Block("a", 10, 10);
      Block("b", 10, 10);
    });
  });
  block("a").Recolor(Color::White());
  block("b").Recolor(Color::Black());
  EXPECT_TRUE(root().owner()->HasMeasureRequests());
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_FALSE(root().owner()->HasMeasureRequests());

  // The requests for the first two colours were taken away above. The new ones must ask afresh,
  // and both colours of a block come to one draw.
  const int a_draws = block("a").draws;
  const int b_draws = block("b").draws;
  block("a").Recolor(Color::Black());
  block("b").Recolor(Color::White());
  Settle();
  EXPECT_EQ(block("a").draws, a_draws + 1);
  EXPECT_EQ(block("b").draws, b_draws + 1);
  EXPECT_EQ(block("a").measures, 1);
  EXPECT_EQ(block("a").placements, 1);

  // "a" only gets wider, so "b" stays where it is and its extra draw can come from the colour
  // alone.
  block("a").on_measure = [&] { block("b").Recolor(Color::Red()); };
  block("a").Resize({20, 10});
  Settle();
  EXPECT_EQ(block("b").draws, b_draws + 2);
  EXPECT_FALSE(root().owner()->HasMeasureRequests());
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

// While content is being built the request is held back, and it is made once at the end. It names
// "root", as "outer" has no fixed size to stop it.
TEST_F(LayoutNodeTest, BuildingContentAddsUpToOneRequest) {
  Show([] { Column("outer", [] {}); });
  column("outer").ConstructContent([&] {
    for (const char* tag : {"a", "b", "c"}) Block(tag, 10, 10);
    EXPECT_FALSE(root().owner()->HasMeasureRequests());
  });
  EXPECT_THAT(TakeRequests(), ElementsAre("root"));
}

TEST_F(LayoutNodeTest, ARequestIsNotLostUnderAnAncestorThatBuildsNothing) {
  ShowTightParent();
  // Here the building adds nothing to "outer", so no request for "outer" itself would carry the
  // resize along. The one that "a" makes meanwhile has to survive the building.
  column("outer").ConstructContent([&] { block("a").Resize({20, 20}); });
  EXPECT_EQ(Bounds("a"), Rect(0, 0, 20, 20));
}

TEST_F(LayoutNodeTest, ContentBuiltDuringAMeasureNeedsNoSecondPassAndBlocksNoLaterOne) {
  Show([] { Column("outer", [] { Column("lazy", [] {}); }); });
  ColumnProbe& lazy = column("lazy");
  // The callback runs once, inside the second measure of "lazy". The new block is measured in that
  // same pass, so the count ends at 2 and not at 3.
  lazy.before_measure = [&] { lazy.ConstructContent([] { Block("item", 10, 10); }); };
  lazy.MarkContentUpdate();
  EXPECT_EQ(Bounds("outer").Height(), 10);
  EXPECT_EQ(lazy.measures, 2);

  // Had the building left a mark on "lazy", this update would seem to be asked for already and
  // would get no pass.
  lazy.MarkContentUpdate();
  Settle();
  EXPECT_EQ(lazy.measures, 3);
}

TEST_F(LayoutNodeTest, AChangeDuringAPassNeedsAnotherOnlyForAChildAlreadyMeasured) {
  Show([] {
    Column("outer", [] {
      Block("first", 10, 10);
      Block("second", 10, 10);
    });
  });
  // Makes a change while the view `tag` is being measured, and returns how often "outer" was
  // measured until all was settled. The callback removes itself first, so a second pass does not
  // repeat the change.
  const auto during_measure_of = [&](const char* tag, std::function<void()> change) {
    block(tag).on_measure = [&, change] {
      block(tag).on_measure = nullptr;
      change();
    };
    block(tag).MarkContentUpdate();
    const int before = column("outer").measures;
    Settle();
    return column("outer").measures - before;
  };

  // "second" is measured after "first", so the running pass still picks up its new height: 10 + 20
  // = 30.
  EXPECT_EQ(during_measure_of("first", [&] { block("second").Resize({10, 20}); }), 1);
  EXPECT_EQ(Bounds("outer").Height(), 30);
  // "first" has already been measured when it grows, so its 20 come in with a second pass: 20 + 20
  // = 40.
  EXPECT_EQ(during_measure_of("second", [&] { block("first").Resize({10, 20}); }), 2);
  EXPECT_EQ(Bounds("outer").Height(), 40);
  during_measure_of("first", [&] { block("second").MarkHidden(true); });
  EXPECT_EQ(Bounds("outer").Height(), 20);

  // Although that pass still measured it, the hidden view no longer concerns its parent.
  block("second").Resize({10, 30});
  EXPECT_FALSE(node("outer").traits().Check(LayoutNodeTraits::kNeedsMeasure));
}

// The mark shows which children a running pass will still come to, and so which changes need no
// further pass.
TEST_F(LayoutNodeTest, APassQueuesTheChildrenThatItHasYetToMeasure) {
  Show([] {
    Column("outer", [] {
      Block("first", 10, 10);
      Block("second", 10, 10);
      Block("hidden", 10, 10);
    });
  });
  block("hidden").MarkHidden(true);
  Settle();
  const auto queued = [&](const char* tag) {
    return node(tag).traits().Check(LayoutNodeTraits::kQueuedByParent);
  };
  std::vector<bool> seen_by_first;
  int32_t inspected_second = 0;
  // The marks are gone once the pass has ended, so they are read from within the measure of
  // "first". By then "first" has lost its own, "second" still waits, and the hidden block was not
  // queued.
  block("first").on_measure = [&] {
    seen_by_first = {queued("outer"), queued("first"), queued("second"), queued("hidden")};
    inspected_second = node("second").GetInspectorInfo().GetInt32("traits");
  };
  block("first").MarkContentUpdate();
  Settle();
  EXPECT_THAT(seen_by_first, ElementsAre(false, false, true, false));
  EXPECT_NE(inspected_second & LayoutNodeTraits::kQueuedByParent, 0);
  EXPECT_FALSE(queued("first") || queued("second") || queued("hidden"));
}

// A change in a view marked as destroyed asks for nothing. It must not leave its parent marked
// either, or the removal would seem to be asked for already and "after" would stay where it is.
TEST_F(LayoutNodeTest, AChangeInADyingViewDoesNotSwallowItsRemoval) {
  ShowTightParent();
  node("tight").MarkDestroyed(true);
  side_.Set(60);
  EXPECT_FALSE(root().owner()->HasMeasureRequests());
  ZXFree(Find("tight"));
  EXPECT_EQ(Bounds("after").top, 0);
}

// A hidden view that gives up its room is left out of the placing, so "after" becomes number 0.
// With its size maintained it takes part again and "after" is number 1, but it is still not drawn.
TEST_F(LayoutNodeTest, HidingGivesUpTheRoomAndMaintainSizeTakesItBack) {
  ShowTightParent();
  column("tight").MarkHidden(true);
  EXPECT_EQ(Bounds("after").top, 0);
  EXPECT_TRUE(node("a").traits().Check(LayoutNodeTraits::kGoneAggregated));
  EXPECT_EQ(node("tight").place_order(), LayoutNode::kNotPlaced);
  EXPECT_EQ(node("after").place_order(), 0);

  column("tight").MarkMaintainSize(true);
  EXPECT_EQ(Bounds("after").top, 50);
  EXPECT_FALSE(node("a").traits().Check(LayoutNodeTraits::kGoneAggregated));
  EXPECT_EQ(node("after").place_order(), 1);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect(0, 50, 10, 60)));
}

TEST_F(LayoutNodeTest, ChangesInsideAHiddenViewWaitUntilItIsShown) {
  Show([] {
    Column("hidden", [] {
      Column("between", [] {
        Column(
            "tight", [] { Block("a", 10, 10); }, Chain(Square(50.0)));
      });
    });
  });
  column("hidden").MarkHidden(true);
  Settle();
  block("a").Resize({20, 20});
  // The change stays noted in the tree without a request, since nothing inside a hidden view needs
  // a pass.
  EXPECT_FALSE(root().owner()->HasMeasureRequests());

  column("hidden").MarkHidden(false);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect(0, 0, 20, 20)));
  // On showing, the pass must find its way down to "tight" through "between", which has nothing to
  // measure itself.
  EXPECT_EQ(column("between").measures, 1);
}

TEST_F(LayoutNodeTest, ASubtreeCatchesUpWithWhatChangedWhileItWasDetached) {
  ShowTightParent(Chain(Inset(value_)));
  LayoutNode& a = node("a");
  // The root counts as 0, so "a" lies at 3 under "outer" and "tight".
  EXPECT_EQ(a.depth(), 3);
  View* tight = column("tight").Detach();
  EXPECT_EQ(a.depth(), LayoutNode::kDetachedDepth);
  EXPECT_FALSE(a.coordinates()->IsAttached());
  EXPECT_EQ(Bounds("after").top, 0);

  value_.Set(5);
  // Attaching puts "tight" last, below the 10 of "after". The inset set while it was detached is
  // taken in now: "a" is 10 + 2 * 5 = 20 high and reaches from 10 to 30.
  tight->Attach(Find("outer"));
  EXPECT_EQ(Bounds("a"), Rect(0, 10, 20, 30));
  tight->MoveTo(0);
  EXPECT_EQ(Bounds("a"), Rect(0, 0, 20, 20));
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

// The order in the chain decides and not the order of the changes: `value_` is set last, yet the 4
// of the later element wins over its 9.
TEST_F(LayoutNodeTest, TheLastParentDataOfANameWins) {
  Show([&] { Column("outer", [&] { Block("a", 10, 10, Chain(Gap(value_), Gap(gap_))); }); });
  gap_.Set(4);
  value_.Set(9);
  EXPECT_EQ(Bounds("a").top, 4);
}

// The first layout puts the element at 0 and frees nothing. The inset of 1 moves it to 1, and the
// view is then freed while the pass that placed it is still at work. "b" must still move up into
// the room that is left.
TEST_F(LayoutNodeTest, AViewMayBeFreedByItsOwnLayoutCallback) {
  Show([&] {
    Column("outer", [&] {
      const auto free_when_moved = [this](const Rect& bounds) {
        if (bounds.left > 0) ZXFree(Find("a"));
      };
      Block("a", 10, 10,
            Chain(Inset(value_), std::make_unique<OnPlacedModifierElement>(free_when_moved, true)));
      Block("b", 10, 10);
    });
  });
  value_.Set(1);
  EXPECT_EQ(Bounds("b").top, 0);
  EXPECT_EQ(Find("a"), nullptr);
}

TEST_F(LayoutNodeTest, MisuseIsLoggedAndSurvived) {
  Show([] {
    Block("a", 10, 10,
          Chain(std::make_unique<ModifierElement>(ModifierElement::kLayoutElement,
                                                  ModifierElement::kLayoutAware |
                                                      ModifierElement::kModifierLocalConsumer |
                                                      ModifierElement::kPositionInRootAware)));
  });
  // The callback stays set, so a node that measured its view again in here would call itself
  // without end. The inner call is refused, and the outer one still yields 20 by 20.
  block("a").on_measure = [&] { node("a").Measure({}); };
  block("a").Resize({20, 20});

  EXPECT_EQ(Bounds("a"), Rect(0, 0, 20, 20));
  // The messages must be exactly these and in this order, so the second layout may not repeat
  // those of the first.
  EXPECT_THAT(log_.Errors(),
              ElementsAre("element with kLayoutAware flag must be a LayoutAwareModifierElement: "
                          "zxui::ModifierElement",
                          "error:current type is not support yet!", "null consumer",
                          "illegal element with kPositionInRootAware: zxui::ModifierElement",
                          "error:something must be wrong here or not support yet, please check!"));
}

TEST_F(LayoutNodeTest, ThePerformanceRecordLeadsToTheSlowNodeAndForgetsAFreedOne) {
  ShowTightParent();
  // Moves the clock on, so that the first layout lies before `since` and stays out of the record.
  clock_.Skip(100);
  const uint64_t since = clock_.NowMsec();
  block("a").on_measure = [&] { clock_.Skip(5); };
  block("a").MarkContentUpdate();
  Settle();

  const Variant outer = node("outer").GetPerformance(since, 1);
  // "outer" was not measured again, as "tight" stopped the request. Its record holds nothing but
  // the way down to "a".
  EXPECT_EQ(outer.Size(), 1u);
  ASSERT_EQ(outer["children"].Size(), 1u);
  const Variant& a = outer["children"].At(0)["children"].At(0);
  EXPECT_EQ(a.GetUint64("measure_start_timing_millis"), since);
  EXPECT_EQ(a.GetUint64("measure_cost_millis"), 5u);
  EXPECT_EQ(a.GetString("class"), "zxui::LayoutNode");
  EXPECT_FALSE(a.Has("layout_cost_millis"));

  ZXFree(Find("tight"));
  EXPECT_EQ(node("outer").GetPerformance(since, 1).Size(), 0u);
}

// A clock may count from the epoch, and a pass may hang for longer than a cost can say.
TEST_F(LayoutNodeTest, ThePerformanceRecordKeepsAFarStartAndTheLongestCostThatFits) {
  ShowTightParent();
  // The start needs more than 32 bits, and a pass of 2,400,000 ms may be cut down to the longest
  // cost that can be kept. The test accepts any cost above 1,800,000 ms, which leaves the exact
  // limit open but rules out one that wrapped round to a small number.
  constexpr int64_t kEpochMsIn2027 = 1'800'000'000'000;
  constexpr int64_t kFortyMinutesMs = 40 * 60 * 1000;
  clock_.Skip(kEpochMsIn2027);
  const uint64_t since = clock_.NowMsec();
  block("a").on_measure = [&] { clock_.Skip(kFortyMinutesMs); };
  block("a").MarkContentUpdate();
  Settle();

  const Variant a = node("outer").GetPerformance(since, 1)["children"].At(0)["children"].At(0);
  EXPECT_EQ(a.GetUint64("measure_start_timing_millis"), since);
  EXPECT_GT(a.GetUint64("measure_cost_millis"), 30u * 60 * 1000);
  EXPECT_LE(a.GetUint64("measure_cost_millis"), static_cast<uint64_t>(kFortyMinutesMs));
}

TEST_F(LayoutNodeTest, TheInspectorSeesTheChainFromTheOutsideIn) {
  ShowTightParent();
  const Variant info = node("tight").GetInspectorInfo();
  EXPECT_TRUE(info.GetBoolean("tight"));
  EXPECT_EQ(info["measured_size"].GetDouble("width"), 50);
  EXPECT_TRUE(info["parent_data"].Has("gap"));
  EXPECT_EQ(info["modifiers"].Size(), 1u);
  // Layout elements have nodes of their own here. The gap comes first in the chain but is parent
  // data, so node 0 is that of the square, with its side of 50, and the content of the view
  // follows as the innermost.
  const Variant& nodes = info["inner_layout_chain"]["measurable_nodes"];
  EXPECT_EQ(nodes.At(0).GetString("class"), "zxui::LayoutModifierNode");
  EXPECT_EQ(nodes.At(0)["element"].GetDouble("property"), 50);
  EXPECT_EQ(nodes.At(1).GetString("class"), "zxui::LayoutContentNode");
  EXPECT_THAT(node("tight").GetDiagnosticsInfo(),
              testing::EndsWith("#tight#kelmar::test::ColumnProbe"));
}

}  // namespace
}  // namespace kelmar::test
