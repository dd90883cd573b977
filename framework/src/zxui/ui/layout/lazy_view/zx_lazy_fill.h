#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_layout_manager.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_scroll_position.h"
#include "zxui/ui/layout/lazy_view/zx_grid_layout_params.h"

namespace zxui {

// One fill of a list or a grid. It keeps a window of whole lines, and moves it from the last anchor
// by the pending scroll until it covers the viewport or meets an end of the data.
class LazyFill {
 public:
  // `cell_pitch` is the distance from one cell of a line to the next. Without one, it fills a list:
  // an item to a line, as wide as it likes.
  LazyFill(LazyLayoutManager& manager, LazyLayoutManagerContext& layout, LazyRecycler* recycler,
           LazyScrollController* controller, const GridLayoutParams& params,
           std::optional<double> cell_pitch);

  // Answers whether the anchor or the scroll range changed.
  bool Run();

 private:
  struct Slot {
    int index;
    // Null while the item is only counted, with the length that the item builder gives for it.
    LazyItem* item = nullptr;
    Placeable placeable = {};
    double length = 0;
  };
  struct Line {
    int first;
    int end;  // The index after its last item.
    // That of its longest item, and the gap to the next line.
    double length = 0;
  };
  enum class Side { kFront, kBack };

  // Whether a listener of an item has freed the lazy view.
  bool IsAbandoned() const;
  Line LineOf(int index) const;
  double GapAfter(const Line& line) const;
  double bottom() const { return first_offset_ + total_length_; }
  int end_index() const { return lines_.empty() ? first_index_ : lines_.back().end; }

  void TakeBackItems(const LazyViewAnchorInfo& anchor);
  bool IsAvailable(int index) const;
  LazyItem* TakeKept(int index);
  void RestoreWindow(const LazyViewAnchorInfo& anchor);
  void JumpTo(const LazyViewScrollIntent& intent);
  void CoverStart();
  void CoverEnd();
  void AlignWithEnd();
  void DropLinesOutside();
  void BuildCountedItems();

  void AddLine(Side side);
  void DropLine(Side side);
  Slot MakeSlot(int index, Side side);
  void Build(Slot& slot, Side side);
  std::optional<double> KnownLength(int index) const;
  Constraints ItemConstraints(int index) const;

  void FillItemsNotInViewport();
  void PrePlaceChildren();
  LazyViewAnchorInfo Anchor() const;
  LazyViewScrollRange Range(const LazyViewAnchorInfo& anchor) const;

  const LazyLayoutManager& manager_;
  LazyLayoutManagerContext& layout_;
  LazyRecycler* const recycler_;
  LazyScrollController* const controller_;
  const GridLayoutParams& params_;
  const std::optional<double> cell_pitch_;
  const int item_count_;
  const double viewport_length_;
  const double main_space_;
  const double cross_space_;

  // The items of the last window, by index from `kept_first_`, which this fill takes back without
  // holding them; null where one has been taken.
  std::vector<LazyItem*> kept_;
  int kept_first_ = 0;
  std::deque<Slot> slots_;
  std::deque<Line> lines_;
  int first_index_ = 0;
  double first_offset_ = 0;
  double total_length_ = 0;
  // The part of the scroll delta that an end of the data stopped.
  double unconsumed_scroll_ = 0;
};

}  // namespace zxui
