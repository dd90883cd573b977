#include "zxui/ui/layout/lazy_view/zx_grid_layout_params.h"

#include <algorithm>
#include <limits>

#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item_builder.h"

namespace zxui {

bool GridLayoutParams::UpdateIfNeed(const LazyItemBuilder* builder, int columns) {
  const auto* grid_builder = dynamic_cast<const LazyGridItemBuilder*>(builder);
  const uint64_t version = grid_builder ? grid_builder->span_sizes_version_ : 0;
  if (assigned_ && columns == column_count_ && version == span_sizes_version_) return false;

  Reset();
  assigned_ = true;
  column_count_ = columns;
  span_sizes_version_ = version;
  if (grid_builder && columns > 1) RebuildFastCache(grid_builder->span_sizes());
  return true;
}

void GridLayoutParams::RebuildFastCache(const std::map<unsigned, int>& spans) {
  for (const auto& [key, wanted] : spans) {
    if (key >= std::numeric_limits<int>::max()) break;
    const int span = wanted == LazyGridItemBuilder::kSpanFillMaxCount
                         ? column_count_
                         : std::clamp(wanted, 1, column_count_);
    if (span == 1) continue;
    const auto index = static_cast<int>(key);
    const int line = FindCellsIndexByItemPosition(index);
    const int cell = CellOf(index);
    sections_.push_back(
        cell + span <= column_count_
            ? Section{index, line, FindFirstItemPositionByCellsIndex(line), cell, span}
            : Section{index, line + 1, index, 0, span});
  }
}

const GridLayoutParams::Section& GridLayoutParams::SectionOf(int index) const {
  return *(std::ranges::upper_bound(sections_, index, {}, &Section::index) - 1);
}

int64_t GridLayoutParams::CellsUpTo(const Section& section, int index) {
  if (index == section.index) return section.cell;
  return int64_t{section.cell} + section.span + (index - section.index - 1);
}

int GridLayoutParams::FindCellsIndexByItemPosition(int index) const {
  const Section& section = SectionOf(index);
  return section.line + static_cast<int>(CellsUpTo(section, index) / column_count_);
}

int GridLayoutParams::CellOf(int index) const {
  return static_cast<int>(CellsUpTo(SectionOf(index), index) % column_count_);
}

int GridLayoutParams::SpanOf(int index) const {
  const Section& section = SectionOf(index);
  return section.index == index ? section.span : 1;
}

int GridLayoutParams::FindFirstItemPositionByCellsIndex(int line) const {
  const Section& section = *(std::ranges::upper_bound(sections_, line, {}, &Section::line) - 1);
  if (section.line == line) return section.first_of_line;
  const int cells_between = (line - section.line) * column_count_ - section.cell - section.span;
  return section.index + 1 + cells_between;
}

}  // namespace zxui
