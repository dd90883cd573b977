#include "zxui/ui/layout/lazy_view/zx_lazy_fill.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/zxui/ui/layout/lazy_view/zx_beyond_bounds_info.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view.h"

namespace zxui {
namespace {

bool IsBelow(double a, double b) { return ApproximatelyCompare(a, b) < 0; }

// Negative and unspecified gaps count as none.
double GapInPixels(Dp gap) { return gap.value > 0 ? gap.ToPx() : 0; }

}  // namespace

LazyFill::LazyFill(LazyLayoutManager& manager, LazyLayoutManagerContext& layout,
                   LazyRecycler* recycler, LazyScrollController* controller,
                   const GridLayoutParams& params, std::optional<double> cell_pitch)
    : manager_(manager),
      layout_(layout),
      recycler_(recycler),
      controller_(controller),
      params_(params),
      cell_pitch_(cell_pitch),
      item_count_(static_cast<int>(manager.Current()->item_count())),
      viewport_length_(layout.viewport_length()),
      main_space_(GapInPixels(layout.main_item_space())),
      cross_space_(layout.cross_item_space().ToPx()) {}

bool LazyFill::Run() {
  TakeBackItems(controller_->AnchorInfo());

  const double delta = controller_->ScrolledValue();
  const LazyViewScrollIntent intent = controller_->ScrollIntent();
  const bool jumps = intent.index >= 0 && intent.index < item_count_;
  if (jumps) controller_->ConsumeScrollIntent();

  if (item_count_ > 0) {
    RestoreWindow(controller_->AnchorInfo());
    first_offset_ -= delta;
    if (jumps) JumpTo(intent);
    CoverStart();
    CoverEnd();
    if (IsBelow(bottom(), viewport_length_)) AlignWithEnd();
    DropLinesOutside();
    BuildCountedItems();
  }
  if (!IsAbandoned()) FillItemsNotInViewport();
  if (IsAbandoned()) return false;
  PrePlaceChildren();

  const double followed = item_count_ > 0 ? delta - unconsumed_scroll_ : 0;
  controller_->ConsumeScrolledValue(
      std::clamp(followed, std::min(delta, 0.0), std::max(delta, 0.0)));
  const LazyViewAnchorInfo anchor = Anchor();
  const bool range_changed = controller_->UpdateScrollRange(Range(anchor));
  return controller_->UpdateAnchorInfo(anchor) || range_changed;
}

bool LazyFill::IsAbandoned() const { return !manager_.IsAttached(); }

LazyFill::Line LazyFill::LineOf(int index) const {
  // A list has an item to a line, which its parameters would take two searches to say.
  if (!cell_pitch_) return {index, std::min(index + 1, item_count_)};
  const int line = params_.FindCellsIndexByItemPosition(index);
  return {params_.FindFirstItemPositionByCellsIndex(line),
          std::min(params_.FindFirstItemPositionByCellsIndex(line + 1), item_count_)};
}

double LazyFill::GapAfter(const Line& line) const {
  return line.end < item_count_ ? main_space_ : 0;
}

// The items of the last window come back as they are. Every other item is held, as this fill may
// want it somewhere else, and what the fill leaves is released after it.
void LazyFill::TakeBackItems(const LazyViewAnchorInfo& anchor) {
  std::vector<LazyItem*> items = std::exchange(layout_.items_, {});
  if (item_count_ > 0) {
    kept_first_ = LineOf(std::clamp(anchor.index, 0, item_count_ - 1)).first;
    const int last_index = std::min(anchor.last_index, item_count_ - 1);
    for (LazyItem*& item : items) {
      const int next = kept_first_ + static_cast<int>(kept_.size());
      // An index that is held already is a fault, which holding reports.
      if (item && next <= last_index && item->GetDataIndex() == next && !manager_.IsHeld(next)) {
        kept_.push_back(std::exchange(item, nullptr));
      }
    }
  }
  for (LazyItem* item : items) HoldPinnedItem(recycler_, item);
  // The vector keeps its room for the next window.
  layout_.items_ = std::move(items);
  layout_.items_.clear();
}

bool LazyFill::IsAvailable(int index) const {
  const int kept = index - kept_first_;
  return (kept >= 0 && kept < static_cast<int>(kept_.size()) && kept_[kept]) ||
         manager_.IsHeld(index);
}

LazyItem* LazyFill::TakeKept(int index) {
  const int kept = index - kept_first_;
  if (kept < 0 || kept >= static_cast<int>(kept_.size())) return nullptr;
  return std::exchange(kept_[kept], nullptr);
}

// Takes back the lines that are still there, so that they can be dropped and their views reused.
void LazyFill::RestoreWindow(const LazyViewAnchorInfo& anchor) {
  first_index_ = LineOf(std::clamp(anchor.index, 0, item_count_ - 1)).first;
  first_offset_ = anchor.offset;
  const int last_index = std::min(anchor.last_index, item_count_ - 1);
  while (end_index() <= last_index && IsAvailable(end_index()) &&
         !IsBelow(viewport_length_, bottom())) {
    AddLine(Side::kBack);
  }
  // Measuring runs client code, which may have freed the views.
  const std::vector<LazyItem*> left = std::exchange(kept_, {});
  if (IsAbandoned()) return;
  for (LazyItem* item : left) HoldPinnedItem(recycler_, item);
}

void LazyFill::JumpTo(const LazyViewScrollIntent& intent) {
  const int target = LineOf(intent.index).first;
  first_offset_ = intent.offset;
  if (target < first_index_ || target >= end_index()) {
    while (!lines_.empty()) DropLine(Side::kBack);
    first_index_ = target;
    return;
  }
  for (auto line = lines_.begin(); line->first < target; ++line) first_offset_ -= line->length;
}

// While the window moves, it lets a line go only once the line would stay out of sight even if the
// start of the data stopped the window where it is. A line that would start right at the end of the
// viewport goes too, as scrolling forward would never have taken it.
void LazyFill::CoverStart() {
  while (IsBelow(0, first_offset_) && first_index_ > 0 && !IsAbandoned()) {
    AddLine(Side::kFront);
    while (!IsBelow(std::min(first_offset_, 0.0) + total_length_ - lines_.back().length,
                    viewport_length_)) {
      DropLine(Side::kBack);
    }
  }
  if (IsBelow(first_offset_, 0)) return;
  unconsumed_scroll_ -= first_offset_;
  first_offset_ = 0;
}

void LazyFill::CoverEnd() {
  while (IsBelow(bottom(), viewport_length_) && end_index() < item_count_ && !IsAbandoned()) {
    while (lines_.size() > 1 && IsBelow(first_offset_ + lines_.front().length, 0) &&
           !IsBelow(total_length_ - lines_.front().length, viewport_length_)) {
      DropLine(Side::kFront);
    }
    AddLine(Side::kBack);
  }
}

void LazyFill::AlignWithEnd() {
  unconsumed_scroll_ += viewport_length_ - bottom();
  first_offset_ = viewport_length_ - total_length_;
  CoverStart();
}

// A line that starts exactly at the end of the viewport stays.
void LazyFill::DropLinesOutside() {
  while (lines_.size() > 1 && IsBelow(first_offset_, 0) &&
         !IsBelow(0, first_offset_ + lines_.front().length)) {
    DropLine(Side::kFront);
  }
  while (lines_.size() > 1 && IsBelow(viewport_length_, bottom() - lines_.back().length)) {
    DropLine(Side::kBack);
  }
  if (ApproximatelyCompare(first_offset_, 0) == 0) first_offset_ = 0;
}

// New views join the children at the nearer end, which leaves them in order without further moves.
void LazyFill::BuildCountedItems() {
  auto first_built = std::ranges::find_if(slots_, &Slot::item);
  if (first_built == slots_.end()) first_built = slots_.begin();
  for (auto slot = first_built; slot != slots_.begin();) Build(*--slot, Side::kFront);
  for (auto slot = first_built; slot != slots_.end(); ++slot) {
    if (!slot->item) Build(*slot, Side::kBack);
  }
}

void LazyFill::AddLine(Side side) {
  const bool front = side == Side::kFront;
  Line line = LineOf(front ? first_index_ - 1 : end_index());
  for (int k = 0; k < line.end - line.first; ++k) {
    Slot slot = MakeSlot(front ? line.end - 1 - k : line.first + k, side);
    line.length = std::max(line.length, slot.length);
    front ? slots_.push_front(std::move(slot)) : slots_.push_back(std::move(slot));
  }
  line.length += GapAfter(line);
  total_length_ += line.length;
  if (!front) return lines_.push_back(line);
  lines_.push_front(line);
  first_index_ = line.first;
  first_offset_ -= line.length;
}

void LazyFill::DropLine(Side side) {
  const bool front = side == Side::kFront;
  const Line line = front ? lines_.front() : lines_.back();
  front ? lines_.pop_front() : lines_.pop_back();
  total_length_ = lines_.empty() ? 0 : total_length_ - line.length;
  if (front) {
    first_index_ = line.end;
    first_offset_ += line.length;
  }
  const auto pinned = manager_.GetPinnedItemList();
  for (int k = line.first; k < line.end; ++k) {
    LazyItem* item = (front ? slots_.front() : slots_.back()).item;
    front ? slots_.pop_front() : slots_.pop_back();
    if (IsAbandoned()) continue;
    pinned->contains(item) ? HoldPinnedItem(recycler_, item) : RecycleLazyItem(recycler_, item);
  }
}

LazyFill::Slot LazyFill::MakeSlot(int index, Side side) {
  Slot slot{index};
  if (const auto length = IsAvailable(index) ? std::nullopt : KnownLength(index)) {
    slot.length = *length;
  } else {
    Build(slot, side);
  }
  return slot;
}

void LazyFill::Build(Slot& slot, Side side) {
  slot.item = TakeKept(slot.index);
  if (!slot.item && !IsAbandoned())
    slot.item = ObtainLazyItem(recycler_, slot.index, side == Side::kFront ? 0 : -1);
  if (IsAbandoned()) return;
  slot.placeable = slot.item->Estimate(ItemConstraints(slot.index));
  slot.length = layout_.vertical_ ? slot.placeable.GetHeight() : slot.placeable.GetWidth();
}

std::optional<double> LazyFill::KnownLength(int index) const {
  const ZXDSize size = GetItemSizeAt(recycler_, index);
  if (!IsValidSizeOnAsix(size, layout_.vertical_)) return std::nullopt;
  const Dp length = layout_.vertical_ ? size.height : size.width;
  return std::clamp(length.ToPx(), 0.0, Constraints::kInfinity);
}

Constraints LazyFill::ItemConstraints(int index) const {
  const std::optional<double> length = KnownLength(index);
  const double min_main = length.value_or(0);
  const double max_main = length.value_or(Constraints::kInfinity);
  double min_cross = 0;
  double max_cross = layout_.cross_length();
  if (cell_pitch_) {
    min_cross = max_cross =
        std::clamp(params_.SpanOf(index) * *cell_pitch_ - cross_space_, 0.0, max_cross);
  }
  return layout_.vertical_ ? Constraints(min_cross, max_cross, min_main, max_main)
                           : Constraints(min_main, max_main, min_cross, max_cross);
}

// Pinned items and those that a search asks for get slots, but are no part of the window.
void LazyFill::FillItemsNotInViewport() {
  std::set<int> indices = manager_.GetBeyondBoundsInfo()->Indices();
  for (const PinnableItem* item : *manager_.GetPinnedItemList()) {
    indices.insert(item->GetDataIndex());
  }
  std::erase_if(indices, [this](int index) { return index < 0 || index >= item_count_; });

  for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
    if (*index < first_index_) Build(slots_.emplace_front(Slot{*index}), Side::kFront);
  }
  for (const int index : indices) {
    if (index >= end_index()) Build(slots_.emplace_back(Slot{index}), Side::kBack);
  }
}

// The lines outside the viewport adjoin the window, however far away they belong.
void LazyFill::PrePlaceChildren() {
  layout_.placeables_.clear();
  layout_.layout_attributes_.clear();
  layout_.content_cross_size_ = 0;
  double main = 0;
  double lead_length = 0;
  for (auto slot = slots_.begin(); slot != slots_.end();) {
    const Line line = LineOf(slot->index);
    if (line.first == first_index_) lead_length = main;
    double line_length = 0;
    for (; slot != slots_.end() && slot->index < line.end; ++slot) {
      const double cross = cell_pitch_ ? params_.CellOf(slot->index) * *cell_pitch_ : 0;
      const double width = slot->placeable.GetWidth();
      const double height = slot->placeable.GetHeight();
      layout_.items_.push_back(slot->item);
      layout_.placeables_.push_back(std::move(slot->placeable));
      layout_.layout_attributes_.push_back(layout_.vertical_
                                               ? LazyLayoutAttribute{cross, main, width, height}
                                               : LazyLayoutAttribute{main, cross, width, height});
      layout_.content_cross_size_ =
          std::max(layout_.content_cross_size_, cross + (layout_.vertical_ ? width : height));
      line_length = std::max(line_length, slot->length);
    }
    main += line_length + GapAfter(line);
  }
  layout_.content_main_size_ = main;
  for (LazyLayoutAttribute& attribute : layout_.layout_attributes_) {
    (layout_.vertical_ ? attribute.y : attribute.x) += first_offset_ - lead_length;
  }
}

LazyViewAnchorInfo LazyFill::Anchor() const {
  if (lines_.empty()) return {};
  const bool overflows = IsBelow(viewport_length_, bottom());
  LazyViewAnchorInfo anchor{.index = first_index_,
                            .last_index = end_index() - 1,
                            .offset = first_offset_,
                            .last_offset = overflows ? bottom() - viewport_length_ : 0};
  const int first_complete = first_offset_ == 0 ? first_index_ : lines_.front().end;
  const int last_complete = (overflows ? lines_.back().first : end_index()) - 1;
  if (first_complete <= last_complete) {
    anchor.first_complete_index = first_complete;
    anchor.last_complete_index = last_complete;
  }
  return anchor;
}

LazyViewScrollRange LazyFill::Range(const LazyViewAnchorInfo& anchor) const {
  LazyViewScrollRange range = controller_->ScrollRange();
  if (end_index() == item_count_ && anchor.last_offset == 0) {
    range.end_index = anchor.index;
    range.end_offset = anchor.offset;
  } else if (range.EndsAt(anchor) || std::pair(anchor.index, -anchor.offset) >
                                         std::pair(range.end_index, -range.end_offset)) {
    // The content has grown since its end was found.
    range = {range.start_index, range.start_offset};
  }
  return range;
}

}  // namespace zxui
