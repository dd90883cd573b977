// Random changes, scrolls and resizes, checked against a model that lays out every item.

#include <algorithm>
#include <map>

#include "lazy_test.h"
#include "support/dice.h"

namespace kelmar::test {
namespace {

using namespace zxui;

// The parameter seeds the dice and, modulo 3, picks the feed. A step does the same to the real
// view and to a model of lines and cells; LayOutModel recomputes the model from scratch, and Check
// compares the two.
class LazyModelTest : public LazyTest, public testing::WithParamInterface<int> {
 protected:
  // How edits reach the view: as notifications from source_, as a whole new array that diff_
  // compares with the old one, or as an array with the list of edits beside it.
  enum class Feed { kDataSource, kDiffCallback, kChangeRecords };
  struct Line {
    int first;
    double start;
    double length = 0;
  };
  // line indexes lines_, cell is the first column taken, and span the number of columns.
  struct Cell {
    int line, cell, span;
  };

  void Start() {
    vertical_ = dice_.OneIn(2);
    grid_ = dice_.OneIn(2);
    columns_ = grid_ ? 4 : 1;
    gap_ = dice_.Pick({0, 0, 6});
    if (feed_ == Feed::kDiffCallback || dice_.OneIn(3))
      builder_ = std::make_unique<TestBuilder>(&diff_);
    builder_->types = dice_.Pick({1, 3});
    builder_->sized_every = dice_.Pick({0, 1, 3});
    builder_->animated = dice_.OneIn(3);
    // TakeBuilder() below moves builder_ away, so ChangeGrid needs this plain pointer to reach the
    // builder afterwards.
    spans_of_ = builder_.get();
    for (int i = dice_.Pick({0, 3, 40, 150}); i > 0; --i) entries().push_back(NewEntry());
    array_.Set(entries());
    cells_.Set(LazyGridCells::Fixed(columns_));
    Resize();

    const ZXValue<Variant> data =
        feed_ == Feed::kDataSource ? CreateZXLazyDataSource(source_) : array_.AsValue();
    auto modifier = LazyViewModifier().ItemSpacedBy(gap_).EnablePrefetch(dice_.OneIn(3));
    if (dice_.OneIn(2)) modifier = std::move(modifier).FillMaxSize();
    Show([&] {
      if (grid_ && vertical_) {
        ZXLazyVerticalGrid(data, cells_, std::move(modifier), Content(), TakeBuilder(), state_);
      } else if (grid_) {
        ZXLazyHorizontalGrid(data, cells_, std::move(modifier), Content(), TakeBuilder(), state_);
      } else if (vertical_) {
        ZXLazyColumn(data, std::move(modifier), Content(), TakeBuilder(), state_);
      } else {
        ZXLazyRow(data, std::move(modifier), Content(), TakeBuilder(), state_);
      }
    });
    LayOutModel();
  }

  VariantArray& entries() { return source_->entries; }
  int count() { return static_cast<int>(entries().size()); }
  Variant NewEntry() { return Entry(next_id_++, dice_.Between(8, 60)); }

  void Resize() {
    viewport_ = dice_.Between(30, 400);
    SetConstraints(vertical_ ? Constraints(0, kBreadth, 0, viewport_)
                             : Constraints(0, viewport_, 0, kBreadth));
  }

  void ChangeData() {
    std::vector<ArrayDiff> diffs;
    for (int changes = dice_.Between(1, 3); changes > 0; --changes) {
      // Edits land from 6 before to 14 after the first visible item, where they can disturb what
      // is on screen. An empty list gives 0.
      const int at = std::clamp(anchor_ + dice_.Between(-6, 14), 0, std::max(count() - 1, 0));
      const auto position = entries().begin() + at;
      const int kind = count() == 0 ? 0 : dice_.Below(4);
      if (kind == 0) {
        const int added = dice_.Between(1, 6);
        // Each entry goes in at the same index, so the new ones end up in reverse order of their
        // ids.
        for (int i = 0; i < added; ++i) entries().insert(entries().begin() + at, NewEntry());
        diffs.push_back(ArrayDiff::Inserted{at, added});
        source_->NotifyItemRangeInserted(at, added);
      } else if (kind == 1) {
        const int removed = std::min(dice_.Between(1, 6), count() - at);
        entries().erase(position, position + removed);
        diffs.push_back(ArrayDiff::Removed{at, removed});
        source_->NotifyItemRangeRemoved(at, removed);
      } else if (kind == 2) {
        const int to = dice_.Below(count());
        const Variant moved = *position;
        entries().erase(position);
        entries().insert(entries().begin() + to, moved);
        diffs.push_back(ArrayDiff::Moved{at, to});
        source_->NotifyItemMoved(at, to);
      } else {
        *position = feed_ == Feed::kDiffCallback ? Entry(IdOf(*position), dice_.Between(8, 60))
                                                 : NewEntry();
        // Under kDiffCallback the entry kept its id, so that the diff pairs old with new;
        // otherwise it is a different item in the same place.
        diffs.push_back(ArrayDiff::Updated{at, 1});
        source_->NotifyItemChanged(at);
      }
    }
    // The diffs apply in turn, each index counting in the list as the edits before it left it.
    if (feed_ == Feed::kChangeRecords) {
      array_.Set(VariantMap{{"array", entries()},
                            {"diffs", std::make_shared<std::vector<ArrayDiff>>(diffs)}});
    } else {
      array_.Set(entries());
    }
  }

  void ChangeGrid() {
    if (dice_.OneIn(2)) {
      columns_ = dice_.Between(1, 5);
      cells_.Set(LazyGridCells::Fixed(columns_));
      return;
    }
    // The new map replaces the old one whole. Indexes may lie past the end, and some sizes need
    // the clamp in LayOutModel.
    spans_.clear();
    for (int i = dice_.Pick({1, 3, 30}); i > 0; --i) {
      spans_[dice_.Below(count() + 2)] = dice_.Between(-2, 6);
    }
    spans_of_->SetSpanSizes(spans_);
  }

  void Step() {
    // Four in ten steps scroll, one jumps, three change data, one resizes and one changes the
    // grid. An empty list turns the jump into a data change, and without a grid the last is a
    // resize.
    const int action = dice_.Below(10);
    if (action < 4) {
      const double delta = dice_.Between(-70, 90) * dice_.Pick({0.25, 1.0, 1.0, 12.0});
      state_->ScrollBy(delta);
      anchor_offset_ -= delta;
    } else if (action < 5 && count() > 0) {
      anchor_ = dice_.Below(count());
      anchor_offset_ = dice_.Pick({0, 0, 50, -500});
      state_->ScrollTo(anchor_, anchor_offset_);
    } else if (action < 8) {
      ChangeData();
    } else if (action < 9 || !grid_) {
      Resize();
    } else {
      ChangeGrid();
    }
    LayOutModel();
  }

  // The anchor keeps its index and its offset, as far as the ends of the content allow.
  void LayOutModel() {
    lines_.clear();
    places_.clear();
    const auto content_end = [&] { return lines_.back().start + lines_.back().length; };
    // Starting with a full line makes the first item open one, so lines_.back() is not read while
    // lines_ is empty.
    for (int index = 0, used = columns_; index < count(); ++index) {
      const int wanted = spans_.contains(index) ? spans_[index] : 1;
      // With 4 columns, -1 gives 4, 0 and -2 give 1, and 6 gives 4.
      const int span = wanted == -1 ? columns_ : std::clamp(wanted, 1, columns_);
      if (used + span > columns_) {
        lines_.push_back({index, lines_.empty() ? 0 : content_end() + gap_});
        used = 0;
      }
      lines_.back().length = std::max(lines_.back().length, LengthOf(entries()[index]));
      places_.push_back({static_cast<int>(lines_.size()) - 1, used, span});
      used += span;
    }
    anchor_ = std::clamp(anchor_, 0, std::max(count() - 1, 0));
    if (lines_.empty()) {
      anchor_offset_ = 0;
      return;
    }
    // Content shorter than the viewport gives a limit of 0, so it stands at the start and the end
    // at once.
    const double limit = std::max(content_end() - viewport_, 0.0);
    scroll_ = std::clamp(lines_[places_[anchor_].line].start - anchor_offset_, 0.0, limit);
    at_end_ = scroll_ == limit;
    // The last line that starts at or before scroll_. It exists because the first starts at 0 and
    // scroll_ is not negative. With lines of 40 and gaps of 6, a scroll of 43 still picks the
    // first line.
    const Line& first = *(std::ranges::upper_bound(lines_, scroll_, {}, &Line::start) - 1);
    anchor_ = first.first;
    anchor_offset_ = first.start - scroll_;
  }

  void Check() {
    Settle();
    FinishAnimations();
    const std::vector<LazyItem*> items = Items();
    const std::vector<Rect> drawn = DrawnRects();
    ASSERT_EQ(drawn.size(), items.size());
    for (const DrawnOp& op : Drawn()) ASSERT_EQ(op.alpha, 1);
    if (count() == 0) {
      ASSERT_THAT(items, testing::IsEmpty());
      return;
    }

    // A gap of 6 and 4 columns give a pitch of 26.5, so a single cell is 20.5 wide and the fourth
    // ends at 4 * 26.5 - 6 = 100.
    const double pitch = (kBreadth + gap_) / columns_;
    int index = anchor_;
    for (size_t i = 0; i < items.size(); ++i, ++index) {
      ASSERT_LT(index, count());
      ASSERT_EQ(items[i]->GetDataIndex(), index);
      ASSERT_EQ(items[i]->ItemVariantValue().SnapshotValue(), entries()[index]);
      const auto [line, cell, span] = places_[index];
      const double main = lines_[line].start - scroll_;
      ASSERT_LE(main, viewport_);
      const Rect& rect = drawn[i];
      ASSERT_NEAR(vertical_ ? rect.top : rect.left, main, 1e-6) << "item " << index;
      ASSERT_NEAR(vertical_ ? rect.bottom : rect.right, main + LengthOf(entries()[index]), 1e-6);
      ASSERT_NEAR(vertical_ ? rect.left : rect.top, cell * pitch, 1e-6);
      ASSERT_NEAR(vertical_ ? rect.right : rect.bottom, (cell + span) * pitch - gap_, 1e-6);
    }
    // The items may stop only at the end of the data or where the next line starts at or beyond
    // the viewport's end, so nothing visible is missing.
    ASSERT_TRUE(index == count() || lines_[places_[index].line].start - scroll_ >= viewport_);
    ASSERT_EQ(state_->GetLastVisiblePos(), index - 1);
    ASSERT_EQ(state_->did_reach_start().SnapshotValue(), scroll_ == 0);
    ASSERT_EQ(state_->did_reach_end().SnapshotValue(), at_end_);
  }

  Dice dice_{static_cast<uint32_t>(GetParam())};
  const Feed feed_ = static_cast<Feed>(GetParam() % 3);
  const std::shared_ptr<EntrySource> source_ = std::make_shared<EntrySource>();
  const ZXMutableValue<Variant> array_;
  const ZXMutableValue<LazyGridCells> cells_;
  TestBuilder* spans_of_ = nullptr;
  int next_id_ = 0;

  bool grid_ = false;
  int columns_ = 1;
  double gap_ = 0;
  double viewport_ = 0;
  std::map<unsigned, int> spans_;
  std::vector<Line> lines_;
  std::vector<Cell> places_;
  // After LayOutModel this is the first item of the first visible line, and anchor_offset_ is
  // where that line starts from the viewport's edge: 0 or less.
  int anchor_ = 0;
  double anchor_offset_ = 0;
  double scroll_ = 0;
  bool at_end_ = false;
};

TEST_P(LazyModelTest, TheRightItemsAreAlwaysInTheRightPlaces) {
  Start();
  for (int step = 0; step < 120; ++step) {
    // An ASSERT inside Check only returns from Check, so the macro is needed to end the test. The
    // first pass checks the view as Start left it.
    ASSERT_NO_FATAL_FAILURE(Check()) << "after " << step << " steps";
    Step();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LazyModelTest, testing::Range(0, 36));

}  // namespace
}  // namespace kelmar::test
