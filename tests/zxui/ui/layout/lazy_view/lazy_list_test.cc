/*
 * Drives lazy columns and grids in a headless tree and checks which items are bound, which views
 * are built or kept, and where everything lands. A test prepares the state and the builder first,
 * shows the list, then scrolls, resizes or changes the data and reads the outcome through the
 * helpers of the fixture. The expected numbers follow from a column viewport 100 wide and 200 high
 * and, unless a test says otherwise, items 50 long. The records of bound items and built views
 * accumulate, so a test clears the former before the step it wants to judge. Some effects need
 * Settle() or FinishAnimations() before they can be seen.
 */
#include <algorithm>

#include "framework/zxui/foundation/focus/focus_owner.h"
#include "framework/zxui/foundation/focus/focus_state.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_offset_element.h"
#include "lazy_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Variant Data(int count, double length = 50) { return Entries(count, length); }

// The entries are plain data: a test edits them first and then sends the matching notification,
// since the list learns of the change only through the latter.
std::shared_ptr<EntrySource> Source(int count) {
  auto source = std::make_shared<EntrySource>();
  source->entries = Entries(count, 50);
  return source;
}

using LazyListTest = LazyTest;

TEST_F(LazyListTest, BuildsOnlyWhatTheViewportNeedsAndReusesItWhileScrolling) {
  ShowColumn(Data(100'000));
  EXPECT_THAT(Ids(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(built_, 4);

  bound_.clear();
  // 200 steps of 40 cover 8000, which is exactly 160 items of 50. Items 4 to 163 come into view on
  // the way, so 160 bindings mean that each was bound once, while the views are recycled and
  // hardly any are added to the first four.
  for (int step = 0; step < 200; ++step) Wheel({10, 10}, {0, 40});
  EXPECT_EQ(BoundsOf(160).top, 0);
  EXPECT_EQ(bound_.size(), 160u);
  EXPECT_LE(built_, 6);
}

TEST_F(LazyListTest, AScrollStepNeitherMeasuresNorRedrawsTheItemsThatStay) {
  ShowColumn(Data(100));
  const auto& block = static_cast<BlockView&>(*ViewOf(2)->GetChildAt(0));
  const int measures = block.measures;
  const int draws = block.draws;
  // Item 2 starts at 100 and ends at 30, so it stays in view throughout. Its counters must not
  // change: a step only shifts the items that stay.
  state_->ScrollBy(70);
  EXPECT_EQ(BoundsOf(2).top, 30);
  EXPECT_EQ(block.measures, measures);
  EXPECT_EQ(block.draws, draws);
}

// The items of the last window that a shorter viewport leaves out go to the bin, and come back
// from it when the viewport grows again; those that stay keep their views.
TEST_F(LazyListTest, AViewportThatShrinksAndGrowsKeepsTheViewsOfTheItemsThatStay) {
  ShowColumn(Data(100));
  state_->ScrollBy(70);
  ASSERT_THAT(Ids(), ElementsAre(1, 2, 3, 4, 5));
  const std::vector<LazyItem*> before = Items();

  // After the scroll by 70, item 1 spans -20 to 30 and item 3 starts at 80. A height of 100
  // therefore still needs items 1 to 3, and 4 and 5 drop out.
  SetConstraints({0, kBreadth, 0, 100});
  EXPECT_THAT(Ids(), ElementsAre(1, 2, 3));
  EXPECT_THAT(Items(), ElementsAre(before[0], before[1], before[2]));
  EXPECT_EQ(BoundsOf(2).top, 30);

  bound_.clear();
  SetConstraints({0, kBreadth, 0, 200});
  const std::vector<LazyItem*> after = Items();
  ASSERT_THAT(Ids(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(std::vector(after.begin(), after.begin() + 3),
              ElementsAre(before[0], before[1], before[2]));
  // Items 4 and 5 are bound again, but into existing views, so the number of builds stays at the
  // five from before the shrinking.
  EXPECT_THAT(bound_, ElementsAre(4, 5));
  EXPECT_EQ(built_, 5);
}

TEST_F(LazyListTest, ItemsOfKnownSizeAreScrolledPastWithoutBeingBound) {
  // 25 dp at density 2 are 50 pixels, and this overrides the length of 7 in the data. Knowing the
  // size, the list can jump over 500 items by arithmetic and binds just the four it lands on.
  builder_->SetItemFixedSize(ZXDSize(Dp::Unspecified(), 25));
  SetDensity(2);
  ShowColumn(Data(1000, 7));
  bound_.clear();
  state_->ScrollBy(500 * 50);
  EXPECT_EQ(BoundsOf(501), Rect::FromLTWH(0, 50, 100, 50));
  EXPECT_THAT(bound_, ElementsAre(500, 501, 502, 503));
}

TEST_F(LazyListTest, SurplusViewsGoToTheBinThenToThePoolAndTheRestIsFreed) {
  const ZXMutableValue<Variant> data(Data(100, 5));
  ShowColumn(data);
  std::vector<base::WeakRef<View>> views;
  for (LazyItem* item : Items()) views.push_back(item->AsWeak());
  const auto alive = [&] { return std::ranges::count_if(views, &base::WeakRef<View>::get); };
  ASSERT_EQ(alive(), 40);

  // Forty items of 5 filled the viewport. Without data the 40 views first survive in the bin, and
  // Settle() empties it, leaving 18. Exactly 18 new items can then be shown with built_ still at
  // 40.
  data.Set(Data(0));
  EXPECT_EQ(list_->GetChildrenCount(), 2u);
  EXPECT_EQ(alive(), 40);
  Settle();
  EXPECT_EQ(alive(), 2 + 16);
  data.Set(Data(18, 5));
  EXPECT_EQ(DrawnRects().size(), 18u);
  EXPECT_EQ(built_, 40);

  data.Set(Data(0));
  Close();
  EXPECT_EQ(alive(), 0);
}

TEST_F(LazyListTest, AnItemThatFreesItselfOnTheWayToThePoolIsNotKeptThere) {
  const ZXMutableValue<Variant> data(Data(100, 5));
  ShowColumn(data);
  // Each item frees itself as soon as it is detached, which happens while the list is putting it
  // away. The list must notice and not keep a pointer to it, or the 18 items shown next would use
  // freed views.
  for (LazyItem* item : Items()) item->OnDetached([](View* self) { ZXFree(self); });
  data.Set(Data(0));
  Settle();
  EXPECT_EQ(list_->GetChildrenCount(), 2u) << "the cache";

  data.Set(Data(18, 5));
  EXPECT_EQ(DrawnRects().size(), 18u);
  Close();
}

TEST_F(LazyListTest, PrefetchBuildsAViewForEachSide) {
  const ZXMutableValue<bool> prefetch(false);
  ShowColumn(Data(100), LazyViewModifier().EnablePrefetch(prefetch));
  bound_.clear();
  prefetch.Set(true);
  state_->ScrollTo(10);
  // The four visible items are bound first, then one beyond each end, 14 and 9. The prefetched
  // ones are bound but do not count as shown.
  EXPECT_THAT(bound_, ElementsAre(10, 11, 12, 13, 14, 9));
  EXPECT_THAT(Ids(), ElementsAre(10, 11, 12, 13));
}

TEST_F(LazyListTest, ScrollingBackShowsWhatScrollingForwardToThePlaceShows) {
  ShowColumn(Data(100));
  struct Case {
    int from;
    double back;
    int first;
    int last;
  };
  // The target is from * 50 - back, not below 0. For {10, 60} it is 440, so item 8 is cut at the
  // top and 12, at 600, begins before the end at 640. For {10, 100} it is 400, and item 12 begins
  // exactly at the end and is left out.
  for (const Case& c : {Case{3, 150, 0, 3}, Case{3, 25, 2, 6}, Case{6, 175, 2, 6},
                        Case{10, 100, 8, 11}, Case{10, 60, 8, 12}, Case{3, 1000, 0, 3}}) {
    SCOPED_TRACE(testing::Message() << "from item " << c.from << " back by " << c.back);
    state_->ScrollTo(0);
    Settle();
    // The reference is reached from the very start by scrolling forward only; the same place is
    // then approached from below. Window and anchor must not depend on the direction.
    state_->ScrollBy(std::max(c.from * 50 - c.back, 0.0));
    const std::vector<int> forward = Ids();
    const LazyViewAnchorInfo forward_anchor = Anchor();

    state_->ScrollTo(c.from);
    Settle();
    state_->ScrollBy(-c.back);
    EXPECT_EQ(Ids(), forward);
    EXPECT_TRUE(Anchor().IsEqual(forward_anchor));
    EXPECT_EQ(Anchor().index, c.first);
    EXPECT_EQ(Anchor().last_index, c.last);
    EXPECT_LT(BoundsOf(c.last).top, 200);
  }
}

TEST_F(LazyListTest, NoGapFollowsTheLastItem) {
  const ZXMutableValue<Dp> gap(10);
  ShowColumn(Data(3), LazyViewModifier().ItemSpacedBy(gap));
  // Three items and two gaps make 150 + 20 = 170. With a gap of 40 the content is 230 long, and a
  // scroll to the end puts the last item flush with the viewport, with no gap below it.
  EXPECT_EQ(Bounds(*list_), Rect::FromLTWH(0, 0, 100, 170));
  gap.Set(40);
  Settle();
  state_->ScrollBy(1000);
  EXPECT_EQ(BoundsOf(2).bottom, 200);
  EXPECT_EQ(Anchor().last_offset, 0);
}

TEST_F(LazyListTest, AnItemThatGrowsAtTheEndCanBeScrolledTo) {
  ShowColumn(Data(10));
  state_->ScrollBy(1000);
  // Item 9 grows from 50 to 90 while its bottom is at 200, so 40 of it hang out below. The end no
  // longer counts as reached, and the list must allow scrolling again.
  static_cast<BlockView*>(ViewOf(9)->GetChildAt(0))->Resize({100, 90});
  EXPECT_EQ(Anchor().last_offset, 40);
  EXPECT_FALSE(state_->did_reach_end().SnapshotValue());
  state_->ScrollBy(1000);
  EXPECT_EQ(BoundsOf(9).bottom, 200);
}

TEST_F(LazyListTest, ReachingTheEndIsReportedOncePerArrivalAndMayLoadMore) {
  const auto source = Source(10);
  int arrivals = 0;
  LazyViewState::Callbacks callbacks;
  callbacks.on_reach_end = [&] {
    // The second arrival appends an item from inside the callback, which moves the end away again
    // while the list is still reporting it.
    if (++arrivals != 2) return;
    source->entries.push_back(Entry(10, 50));
    source->NotifyItemInserted(10);
  };
  state_ = std::make_shared<LazyViewState>(callbacks);
  ShowColumn(CreateZXLazyDataSource(source));

  // Scrolling on at the end is no new arrival; leaving by 40 and returning is the second. That one
  // adds item 10, so the next scroll reaches a new end and counts as the third.
  for (const auto& [delta, expected] :
       {std::pair(1000, 1), {40, 1}, {-40, 1}, {40, 2}, {1000, 3}, {40, 3}}) {
    Wheel({10, 10}, {0, static_cast<double>(delta)});
    Settle();
    EXPECT_EQ(arrivals, expected);
  }
  EXPECT_EQ(BoundsOf(10).bottom, 200);
}

TEST_F(LazyListTest, AWrapperAroundAnObjectOfAnotherTypeIsNoDataSource) {
  const ZXMutableValue<Variant> data(Data(3));
  ShowColumn(data);
  ASSERT_THAT(Ids(), ElementsAre(0, 1, 2));
  Variant impostor = CreateZXLazyDataSource(Source(3)).SnapshotValue();
  // The wrapper keeps its valid outer form and only the object inside has another type. The form
  // check therefore passes, and it is the typed lookup that has to answer null. The list then
  // keeps the items it had.
  impostor.Set("lazy_data_source", std::make_shared<std::string>("not a data source"));
  ASSERT_TRUE(IsValidZXLazyDataSource(impostor));

  EXPECT_EQ(GetZXLazyDataSource(impostor), nullptr);
  data.Set(impostor);
  EXPECT_THAT(Ids(), ElementsAre(0, 1, 2));
}

TEST_F(LazyListTest, CallbacksMayScrollChangeTheDataOrFreeTheList) {
  const ZXMutableValue<Variant> data(Data(10));
  std::function<void()> at_end;
  LazyViewState::Callbacks callbacks;
  // The indirection lets each step below install its own reaction; at_end has to be set before a
  // scroll reaches the end.
  callbacks.on_reach_end = [&] { at_end(); };
  state_ = std::make_shared<LazyViewState>(callbacks);
  builder_ = std::make_unique<TestBuilder>(&diff_);
  ShowColumn(data);

  at_end = [&] { state_->ScrollTo(2); };
  state_->ScrollBy(1000);
  EXPECT_EQ(BoundsOf(2).top, 0);

  at_end = [&] {
    // Changes made inside the callback are put off: the count is still 10 there, although three
    // arrays have arrived. Once the scroll is over the last one counts, and the diff callback
    // keeps item 9 in its place.
    for (const int count : {11, 12, 13}) data.Set(Data(count));
    EXPECT_EQ(state_->TotalItemsCount(), 10u);
  };
  state_->ScrollBy(1000);
  EXPECT_EQ(BoundsOf(9).bottom, 200);
  EXPECT_EQ(state_->TotalItemsCount(), 13u);

  // The list is freed while it handles the wheel event. The state outlives it, so it must let go
  // of the list, and a later scroll on it must do nothing.
  at_end = [&] { ZXFree(root().GetChildAt(0)); };
  Wheel({10, 10}, {0, 1000});
  EXPECT_FALSE(state_->IsAttached());
  state_->ScrollBy(10);
  EXPECT_THAT(DrawnRects(), IsEmpty());
}

TEST_F(LazyListTest, AStateGoesOverToTheListThatReplacesItsOwn) {
  const ZXMutableValue<bool> first(true);
  // Both branches share state_, and the second list claims it while the first still holds it. That
  // is reported once, but the state must end up driving the new list, whose last item is 19.
  const auto list = [&](int count) { ZXLazyColumn(Data(count), Content(), nullptr, state_); };
  Show([&] {
    ZXIf(
        first, [&] { list(10); }, [&] { list(20); });
  });
  first.Set(false);
  Settle();
  state_->ScrollBy(10'000);
  EXPECT_EQ(BoundsOf(19).bottom, 200);
  EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("already attached to another lazy view")));
  log_.Clear();
}

TEST_F(LazyListTest, DragsScrollOnlyWhenEnabledButTheThumbAlwaysDoes) {
  const ZXMutableValue<bool> gestures(false);
  ShowColumn(Data(1000), LazyViewModifier().GestrueScrollEnabled(gestures));
  Drag({20, 150}, {20, 50});
  FinishAnimations();
  EXPECT_EQ(Anchor().index, 0);

  // The thumb lies at the right edge of the 100 wide list. Dragging it by 100, half the height of
  // the viewport, leads to about the middle of the 1000 items, even though gestures are off.
  MoveMouse({95, 10});
  Drag({95, 10}, {95, 110}, 50);
  FinishAnimations();
  const int dragged_to = Anchor().index;
  EXPECT_NEAR(dragged_to, 500, 60);

  gestures.Set(true);
  Drag({20, 150}, {20, 50});
  FinishAnimations();
  // The drag alone covers 100, or two items. Going further than that requires the list to run on
  // after the release.
  EXPECT_GT(Anchor().index, dragged_to + 2);
}

TEST_F(LazyListTest, SmoothScrollsMoveOverFramesAndEndExactly) {
  ShowColumn(Data(1000));
  state_->ScrollBy(130, true);
  // A smooth scroll changes nothing until frames pass. At its end item 2 is at 100 - 130 = -30.
  EXPECT_EQ(BoundsOf(0).top, 0);
  FinishAnimations();
  EXPECT_NEAR(BoundsOf(2).top, -30, 1e-6);

  state_->ScrollTo(2, 0, true);
  Advance(80);
  EXPECT_THAT(BoundsOf(2).top, testing::AllOf(testing::Gt(-30), testing::Lt(0)));
  // Replaces the scroll that is still halfway to item 2; the offset of 20 leaves the item 20 below
  // the top.
  state_->ScrollTo(700, 20, true);
  FinishAnimations();
  EXPECT_EQ(BoundsOf(700).top, 20);

  state_->ScrollTo(0, 0, true);
  // A jump ends the smooth scroll towards item 0 before it has moved. Item 700 goes from 20 to 0
  // and the list stays there.
  state_->ScrollBy(20);
  FinishAnimations();
  EXPECT_EQ(BoundsOf(700).top, 0);
  state_->ScrollTo(0, 0, true);  // Still running when the tree goes.
}

// A positive offset puts the item's leading edge below the viewport's; the ends of the content
// have the last word, for a jump and a smooth scroll alike.
TEST_F(LazyListTest, ASmoothScrollHeadsForWhereAJumpLandsAndEndsThere) {
  ShowColumn(Data(1000));
  const auto position = [this] {
    const LazyViewAnchorInfo anchor = Anchor();
    // The distance of the viewport's top from the start of the content: item 2 at offset -30 gives
    // 100 + 30 = 130. Using this instead of the anchor makes positions comparable across items.
    return anchor.index * 50 - anchor.offset;
  };
  struct Case {
    int from;
    unsigned index;
    double offset;
  };
  // The content is 50000 long, so positions run from 0 to 49800. Item 10 at 100 gives 400, item 0
  // at 30 would give -30 and becomes 0, and item 999 would give 49950 and becomes 49800. Indices
  // 1000 and 5000 lie past the last item.
  for (const Case& c :
       {Case{10, 10, 100}, Case{10, 10, -30}, Case{0, 0, -30}, Case{5, 0, -30}, Case{5, 0, 30},
        Case{0, 0, 30}, Case{990, 999, 0}, Case{990, 999, -30}, Case{990, 996, 30},
        Case{990, 996, -30}, Case{996, 990, 20}, Case{10, 1000, 0}, Case{10, 5000, -30}}) {
    SCOPED_TRACE(testing::Message()
                 << "from item " << c.from << " to item " << c.index << " at " << c.offset);
    state_->ScrollTo(c.from);
    Settle();
    const double start = position();
    state_->ScrollTo(c.index, c.offset);
    const double jumped_to = position();

    state_->ScrollTo(c.from);
    Settle();
    const double direction = jumped_to - start;
    state_->ScrollTo(c.index, c.offset, true);
    std::vector<double> frames{start};
    int steps_away = 0;
    for (int frame = 0; frame < 20; ++frame) {
      Advance(kFrameMs);
      const double step = position() - frames.back();
      // Counts frames that move against the direction of the jump. If the jump goes nowhere, any
      // movement is wrong, even one that is later undone.
      if (direction == 0 ? step != 0 : step * direction < 0) ++steps_away;
      frames.push_back(position());
    }
    EXPECT_EQ(steps_away, 0) << testing::PrintToString(frames);
    FinishAnimations();
    EXPECT_NEAR(position(), jumped_to, 1e-6);
  }
}

TEST_F(LazyListTest, TheScrollStateFollowsTheSpeedAndFallsBackToIdle) {
  std::vector<LazyScrollController::ScrollState> states;
  LazyViewState::Callbacks callbacks;
  callbacks.on_scroll_state_changed = [&](LazyViewState*, auto state) { states.push_back(state); };
  state_ = std::make_shared<LazyViewState>(callbacks);
  ShowColumn(Data(1000));

  // At the top there is nothing to scroll back to, so no state is reported. Two real steps 20 ms
  // apart then raise the state to fast, and without further steps it falls back through scrolling
  // to idle.
  state_->ScrollBy(-30);
  EXPECT_THAT(states, IsEmpty());
  state_->ScrollBy(30);
  Advance(20);
  state_->ScrollBy(40);
  Advance(110);
  EXPECT_THAT(states,
              ElementsAre(LazyScrollController::kScrolling, LazyScrollController::kFastScrolling,
                          LazyScrollController::kScrolling, LazyScrollController::kIdle));
}

TEST_F(LazyListTest, PausedItemsKeepTheirOldDataUntilBindingResumes) {
  ShowColumn(Data(1000));
  state_->PauseDataBinding();
  state_->ScrollTo(500);
  // The views still carry the old ids, as none was bound to new data. Their order is left open,
  // because only the ids matter here.
  EXPECT_THAT(Ids(), testing::UnorderedElementsAre(0, 1, 2, 3));
  state_->ResumeDataBinding();
  EXPECT_THAT(Ids(), ElementsAre(500, 501, 502, 503));
}

TEST_F(LazyListTest, TheHeaderStaysOnTopOfTheItemsAndTheDecorationOverBoth) {
  builder_->header = [] { Block("header", 10, 20); };
  ShowColumn(CreateZXLazyDataSource(Source(100)),
             LazyViewModifier().Decoration([] { Block("badge", 5, 5); }));
  state_->ScrollBy(333);
  const std::vector<Rect> drawn = DrawnRects();
  // The header sits in a wrapper of its own inside the list. What is drawn later lies on top, so
  // the last two rectangles must be the header, stretched to the full width and unmoved by the
  // scroll, and then the decoration.
  EXPECT_EQ(Find("header")->GetParentView()->GetParentView(), list_);
  EXPECT_THAT(std::vector(drawn.end() - 2, drawn.end()),
              ElementsAre(Rect::FromLTWH(0, 0, 100, 20), Rect::FromLTWH(0, 0, 5, 5)));
}

TEST_F(LazyListTest, AnOfferedOverScrollOffsetShiftsTheItems) {
  const ZXMutableValue<double> offset;
  SetDensity(2);
  ShowColumn(Data(1),
             LazyViewModifier().Then(std::make_unique<LazyViewOffsetModifierElement>(offset)));
  // The offset is in pixels: at density 2 an offset of 30 shifts the item by 30, not by 60.
  offset.Set(30);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(0, 30, 100, 50)));
}

TEST_F(LazyListTest, MisuseIsReportedAndTheListGoesOn) {
  // A column without a limit on its height has no viewport to fill, which is reported. It still
  // shows its items.
  SetConstraints({0, 100, 0, Constraints::kInfinity});
  const ZXMutableValue<Variant> data(Data(2));
  ShowColumn(data);
  EXPECT_TRUE(log_.Contains("Fatal: Unexpected high constraints!"));
  // Neither a number nor a map that holds just an array is accepted as data. The list reports each
  // and keeps the two items it has.
  for (const Variant& bad : {Variant(7), Variant(VariantMap{{"array", Data(5)}})}) {
    log_.Clear();
    data.Set(bad);
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("you must set an array as data source")));
    EXPECT_THAT(Ids(), ElementsAre(0, 1));
  }
  log_.Clear();
}

using LazyReloadTest = LazyTest;

TEST_F(LazyReloadTest, NotificationsOfOneTurnKeepTheViewsAndBindOnlyWhatChanged) {
  const auto source = Source(100);
  ShowColumn(CreateZXLazyDataSource(source));
  const LazyItem* kept = ViewOf(3);
  bound_.clear();

  // Each edit is followed by its own notification, whose index refers to the entries as they are
  // at that moment. Together they turn 0, 1, 2, 3 into 777, 888, 2, 3, and all three share one
  // scheduled task.
  source->entries.erase(source->entries.begin());
  source->NotifyItemRemoved(0);
  source->entries[0] = Entry(777, 50);
  source->NotifyItemChanged(0);
  source->entries.insert(source->entries.begin() + 1, Entry(888, 50));
  source->NotifyItemInserted(1);
  EXPECT_EQ(scheduler_.PendingCount(), 1u);

  EXPECT_THAT(Ids(), ElementsAre(777, 888, 2, 3));
  EXPECT_THAT(bound_, ElementsAre(777, 888));
  EXPECT_EQ(ViewOf(3), kept);
}

TEST_F(LazyReloadTest, ANewArrayKeepsThePositionOnlyWithADiffCallback) {
  for (const bool diffed : {true, false}) {
    builder_ = std::make_unique<TestBuilder>(diffed ? &diff_ : nullptr);
    const ZXMutableValue<Variant> data(Data(100));
    ShowColumn(data);
    state_->ScrollTo(50);
    VariantArray changed = Entries(100, 50);
    // The diff callback finds that 50 and 52 only changed places and that 51 has new content, so
    // one item is bound. Without it the list starts over at the top and binds all four items.
    std::swap(changed[50], changed[52]);
    changed[51] = Entry(51, 60);
    bound_.clear();
    data.Set(changed);
    EXPECT_EQ(Ids(), diffed ? std::vector({52, 51, 50, 53}) : std::vector({0, 1, 2, 3}));
    EXPECT_EQ(bound_.size(), diffed ? 1u : 4u);
    Close();
  }
}

TEST_F(LazyReloadTest, TwoReloadsWithoutAFillLeaveNoStaleViews) {
  builder_ = std::make_unique<TestBuilder>(&diff_);
  builder_->animated = true;
  const ZXMutableValue<Variant> data(Data(4));
  ShowColumn(data);
  // With no height the list has nothing to fill, so the two reloads follow each other with no
  // layout of items between them. Items 2 and 3 must not linger, although the builder animates
  // removals.
  SetConstraints({0, 100, 0, 0});
  Settle();
  data.Set(Data(3));
  data.Set(Data(2));
  SetConstraints({0, 100, 0, 200});
  EXPECT_THAT(Ids(), ElementsAre(0, 1));
}

TEST_F(LazyReloadTest, ChangeRecordsAreNotTrustedAfterASkippedValue) {
  const ZXMutableValue<Variant> data(Data(10));
  VariantArray entries = Entries(10, 50);
  const auto remove_first = [&] {
    entries.erase(entries.begin());
    data.Set(VariantMap{
        {"array", entries},
        {"diffs", std::make_shared<std::vector<ArrayDiff>>(1, ArrayDiff::Removed{0, 1})}});
  };
  ShowColumn(data);
  // While its area is detached the list misses the first removal. The record that comes with the
  // second describes one step only; applied to the items last shown, it would account for one
  // removal out of two. The arrays have to be compared as a whole.
  View* area = root().GetChildAt(0)->Detach(false);
  remove_first();
  remove_first();
  area->Attach(&root());
  EXPECT_THAT(Ids(), ElementsAre(2, 3, 4, 5));
}

TEST_F(LazyReloadTest, ItemsFadeInFadeOutAndMoveOverTwoHundredMilliseconds) {
  builder_->animated = true;
  const auto source = Source(3);
  ShowColumn(CreateZXLazyDataSource(source));
  // Lets the first appearance of the items finish, so that the animations below come from the
  // reload alone.
  FinishAnimations();
  // The top and the alpha of each item.
  const auto looks = [&] {
    std::vector<std::pair<double, double>> looks;
    for (const DrawnOp& op : Drawn()) {
      if (op.op.As<DisplayListOp::DrawRect>()) {
        looks.emplace_back(op.origin.y, op.alpha * 100);
      }
    }
    std::ranges::sort(looks);
    return looks;
  };
  using Looks = decltype(looks());

  source->entries = {Entry(1, 50), Entry(2, 50), Entry(9, 50)};
  source->NotifyItemRemoved(0);
  source->NotifyItemInserted(2);
  // At the start item 0 is still opaque at 0, items 1 and 2 are at their old places and 9 is
  // invisible at 100. Halfway, 0 and 9 are half transparent and the others have moved by 25. At
  // the end the rectangle of item 0 is gone.
  EXPECT_EQ(looks(), (Looks{{0, 100}, {50, 100}, {100, 0}, {100, 100}}));
  // An animation is timed from its first or second frame.
  Advance(kFrameMs + 110);
  const auto near = [](int top, int alpha) {
    return testing::Pair(testing::DoubleNear(top, 3), testing::DoubleNear(alpha, 6));
  };
  EXPECT_THAT(looks(), ElementsAre(near(0, 50), near(25, 100), near(75, 100), near(100, 50)));
  Advance(kFrameMs + 90);
  EXPECT_EQ(looks(), (Looks{{0, 100}, {50, 100}, {100, 100}}));
}

class LazyGridTest : public LazyTest {
 protected:
  LazyGridTest() { SetConstraints({0, 350, 0, 200}); }
};

TEST_F(LazyGridTest, CellsDivideTheLine) {
  const ZXMutableValue<LazyGridCells> cells;
  ShowGrid(Data(100), cells, LazyViewModifier().ItemSpacedBy(10));
  // The width is 350 and the gap 10. Adaptive(100) fits three cells of (350 - 20) / 3 = 110, and
  // Adaptive(60) five of (350 - 40) / 5 = 62, which puts the fifth item at 4 * 72 = 288. With
  // FixedSize(100) the gap is part of the 100, so 90 remain for the item.
  const std::pair<LazyGridCells, Rect> cases[] = {
      {LazyGridCells::Adaptive(100), Rect::FromLTWH(120, 60, 110, 50)},
      {LazyGridCells::FixedSize(100), Rect::FromLTWH(100, 60, 90, 50)},
      {LazyGridCells::Fixed(2), Rect::FromLTWH(0, 120, 170, 50)},
      {LazyGridCells::Adaptive(60), Rect::FromLTWH(288, 0, 62, 50)},
  };
  for (const auto& [division, fifth_item] : cases) {
    cells.Set(division);
    EXPECT_EQ(BoundsOf(4), fifth_item);
  }
  for (const auto& one_cell : {LazyGridCells::Fixed(0), LazyGridCells::Adaptive(0)}) {
    cells.Set(one_cell);
    EXPECT_EQ(BoundsOf(1), Rect::FromLTWH(0, 60, 350, 50));
  }
}

TEST_F(LazyGridTest, SpansMayComeFromABoundMap) {
  // One of the five cells is 70 wide. A span of -1 takes the whole line and pushes item 1 to the
  // next.
  const ZXMutableValue<Variant> spans(VariantMap{{"0", -1}});
  builder_->SetSpanSizes(spans);
  ShowGrid(Data(1000), LazyGridCells::Fixed(5));
  EXPECT_EQ(BoundsOf(0), Rect::FromLTWH(0, 0, 350, 50));
  EXPECT_EQ(BoundsOf(1), Rect::FromLTWH(0, 50, 70, 50));

  // The key "2.7" counts as 2 and "x" as 0. Item 0 now takes 210 and item 1 another 70, so the 140
  // of item 2 no longer fit and it opens the second line.
  spans.Set(VariantMap{{"2.7", 2}, {"x", 3}});
  EXPECT_EQ(BoundsOf(0), Rect::FromLTWH(0, 0, 210, 50));
  EXPECT_EQ(BoundsOf(2), Rect::FromLTWH(0, 50, 140, 50));
}

TEST_F(LazyGridTest, SpansSetBeforeTheViewExistsStay) {
  builder_->SetSpanSizes(std::map<unsigned, int>{{1, 2}});
  ShowGrid(Data(10), LazyGridCells::Fixed(5));
  EXPECT_EQ(BoundsOf(2).left, 210);
}

TEST_F(LazyGridTest, AnIdleGridAsksForNoLayout) {
  Show([&] {
    ZXLazyVerticalGrid(Data(1000), LazyGridCells::Fixed(3), LazyViewModifier().FillMaxSize(),
                       Content());
  });
  // One layout pass has to satisfy the update. If the pass asked for another, an idle grid would
  // lay itself out forever.
  list_->MarkContentUpdate();
  native_root_.RunLayoutPass();
  EXPECT_FALSE(native_root_.layout_pending);
}

class LazyFocusTest : public LazyTest {
 protected:
  LazyFocusTest() {
    item_modifier_ = [this](LazyItem* item) -> ModifierObject {
      // A loss of focus counts only if it comes from the item on record. Otherwise, a late report
      // from the old item would erase the new one.
      return Modifier()
          .OnFocusEvent([this, item](const FocusState& state) {
            if (state.IsFocused() || focused_ == item)
              focused_ = state.IsFocused() ? item : nullptr;
          })
          .Focusable(item->CachedDataIndex().Map([](int index) { return index != 5; }));
    };
  }

  int Tab(KeyModifiers modifiers = KeyModifiers::kNone) {
    // Without a focused item the tree itself takes the focus first, so that the key press has
    // somewhere to go. The animations must end before the caller checks positions, since moving
    // the focus may scroll.
    if (!focused_) root().owner()->GetFocusOwner()->TakeFocus();
    PressKey(KeyCode::kTab, modifiers);
    FinishAnimations();
    return focused_ ? ShownId(focused_) : -1;
  }

  LazyItem* focused_ = nullptr;
};

TEST_F(LazyFocusTest, TabWalksBeyondTheViewportAndBringsTheItemIntoSight) {
  ShowColumn(Data(100));
  // Item 4 is not visible at first and is scrolled in just far enough to touch the bottom edge.
  // Item 5 is not focusable, so it is passed over in both directions, and going back aligns item 1
  // with the top.
  for (const int id : {0, 1, 2, 3, 4}) ASSERT_EQ(Tab(), id);
  EXPECT_EQ(BoundsOf(4).bottom, 200);
  EXPECT_EQ(Tab(), 6);
  for (const int id : {4, 3, 2, 1}) ASSERT_EQ(Tab(KeyModifiers::kShift), id);
  EXPECT_EQ(BoundsOf(1).top, 0);
}

TEST_F(LazyFocusTest, AFocusedItemKeepsItsViewWhileScrolledOutAndDisplacesNothing) {
  ShowGrid(Data(1000), LazyGridCells::Fixed(2));
  ASSERT_EQ(Tab(), 0);
  const LazyItem* view = focused_;
  state_->ScrollBy(1010);
  // Row 20 starts at 1000 and is now at -10. The kept view of item 0 lies above the viewport and
  // takes no place: the last row ends at 240, 40 past the edge, just as without it.
  EXPECT_EQ(BoundsOf(40), Rect::FromLTWH(0, -10, 50, 50));
  EXPECT_LE(BoundsOf(0).bottom, 0);
  EXPECT_EQ(Anchor().last_offset, 40);

  state_->ScrollTo(0);
  EXPECT_EQ(ViewOf(0), view);
  EXPECT_EQ(focused_, view);
}

TEST_F(LazyFocusTest, TheFocusSurvivesAnAnimatedReloadAndGoesWithItsItem) {
  builder_ = std::make_unique<TestBuilder>(&diff_);
  builder_->animated = true;
  const auto source = Source(100);
  ShowColumn(CreateZXLazyDataSource(source));
  ASSERT_EQ(Tab(), 0);
  source->entries.insert(source->entries.begin(), Entry(777, 50));
  source->NotifyItemInserted(0);
  EXPECT_EQ(focused_, ViewOf(0));

  state_->ScrollTo(50);
  // Item 0 now has index 1, behind 777, and is far out of sight with the focus still on it. Its
  // removal has to release the view and the focus, also when removals are animated.
  source->entries.erase(source->entries.begin() + 1);
  source->NotifyItemRemoved(1);
  Settle();
  FinishAnimations();
  EXPECT_EQ(focused_, nullptr);
  EXPECT_THAT(Ids(), ElementsAre(50, 51, 52, 53));
}

TEST_F(LazyTest, AnItemMayFreeItsListInTheMiddleOfAScroll) {
  bool armed = false;
  item_modifier_ = [&](LazyItem*) {
    return Modifier().OnMeasured([&](ZXPSize) {
      // Disarms before freeing, so this happens once, and clears list_ so that the fixture holds
      // no dangling pointer. It is armed only after the first layout, which makes the items
      // measured during the scroll the ones that trigger it.
      if (std::exchange(armed, false)) ZXFree(std::exchange(list_, nullptr));
    });
  };
  ShowColumn(Variant(Entries(100, 20)));
  armed = true;
  state_->ScrollBy(500);
  EXPECT_EQ(list_, nullptr);
  EXPECT_THAT(DrawnRects(), testing::IsEmpty());
}

}  // namespace
}  // namespace kelmar::test
