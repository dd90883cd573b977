#pragma once

#include <limits>

#include "base/variant.h"

// A lazy view does not know the length of its content, so a scroll position is an item and the
// offset of its leading edge from the start of the viewport, in pixels.

namespace zxui {

// Which items the last layout showed, and where.
struct LazyViewAnchorInfo {
  // The variant form is {"start_pos", "end_pos", "start_offset", "end_item_exceed"}; it leaves the
  // complete indices out, which read back as -1.
  static LazyViewAnchorInfo From(const Variant& variant);
  Variant ToVariant() const;

  // Overlooks differences of a millionth in the offsets.
  bool IsEqual(const LazyViewAnchorInfo& other) const;

  int index = 0;
  int last_index = -1;
  double offset = 0;
  // How far the last item reaches beyond the viewport.
  double last_offset = 0;
  // The items that are wholly inside the viewport; -1 when none is.
  int first_complete_index = -1;
  int last_complete_index = -1;
};

// The positions between which the anchor moves.
struct LazyViewScrollRange {
  // The end is not known until the last item has been laid out.
  static constexpr int kUnknownEnd = std::numeric_limits<int>::max();

  bool IsEqual(const LazyViewScrollRange& other) const;
  bool StartsAt(const LazyViewAnchorInfo& anchor) const;
  bool EndsAt(const LazyViewAnchorInfo& anchor) const;

  int start_index = 0;
  double start_offset = 0;
  int end_index = kUnknownEnd;
  double end_offset = 0;
};

// The position that the next layout is to show; none when the index is -1.
struct LazyViewScrollIntent {
  int index = -1;
  double offset = 0;
};

}  // namespace zxui
