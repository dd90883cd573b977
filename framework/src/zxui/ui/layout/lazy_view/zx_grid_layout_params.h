#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace zxui {

class LazyItemBuilder;

// Assigns the items of a lazy view to its lines: an item that does not fit into the rest of a line
// starts the next. A list is a grid of one column. Look-ups cost the logarithm of the number of
// spans, whatever the number of items.
class GridLayoutParams {
 public:
  // Answers whether the column count or the builder's spans differ from those of the last call.
  bool UpdateIfNeed(const LazyItemBuilder* builder, int columns);
  void Reset() { *this = {}; }

  int FindCellsIndexByItemPosition(int index) const;
  int FindFirstItemPositionByCellsIndex(int line) const;
  int SpanOf(int index) const;
  // How many cells of its line come before the item.
  int CellOf(int index) const;

 private:
  // An item with a span of its own. Those that follow, up to the next such item, take a cell each.
  struct Section {
    int index;
    int line;
    int first_of_line;
    int cell;
    int span;
  };

  void RebuildFastCache(const std::map<unsigned, int>& spans);
  // The last one that starts at or before the item.
  const Section& SectionOf(int index) const;
  // The cells from the start of the section's line to an item at or after its start, as if that
  // took one.
  static int64_t CellsUpTo(const Section& section, int index);

  bool assigned_ = false;
  int column_count_ = 1;
  uint64_t span_sizes_version_ = 0;
  // Begins with an item of no width before the first, so that every item is in a section.
  std::vector<Section> sections_{
      {.index = -1, .line = 0, .first_of_line = 0, .cell = 0, .span = 0}};
};

}  // namespace zxui
