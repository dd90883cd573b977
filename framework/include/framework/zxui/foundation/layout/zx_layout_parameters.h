#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/variant.h"

namespace zxui {

// The names under which a row's or a column's children give their parameters in parent data.
struct LinearLayoutKeys {
  const char* alignment;
  const char* weight;
  const char* priority;
};
inline constexpr LinearLayoutKeys kRowLayoutKeys{"row.alignment", "row.weight", "row.priority"};
inline constexpr LinearLayoutKeys kColumnLayoutKeys{"column.alignment", "column.weight",
                                                    "column.measure_priority"};
inline constexpr char kBoxAlignmentKey[] = "box.alignment";
inline constexpr char kBoxMatchParentSizeKey[] = "box.match_parent_size";
inline constexpr char kGridSpanSizeKey[] = "grid.span_size";

// What a row or a column reads of a child.
struct LinearLayoutParameters {
  double weight = 0;
  int32_t priority = 0;
};

// The alignments that a child gives its container, which few children do. A null alignment leaves
// the container's own.
struct LayoutAlignments {
  Variant row;
  Variant column;
  // A box takes a given alignment even when it is null.
  bool has_box = false;
  Variant box;
};

// The parent data that rows, columns, boxes and grids read in every measure, read once from the map
// so that a measure takes them from fields rather than by name. It is small, for a container reads
// it from each child.
struct LayoutParameters {
  static LayoutParameters From(const Variant& parent_data);
  // Those of parent data that holds this entry alone.
  static LayoutParameters FromEntry(std::string_view key, const Variant& value);

  // The given alignments, or none.
  const LayoutAlignments& alignments() const;

  // A row reads the first two, a column the first and the third, so that either reads few cache
  // lines of each child.
  std::shared_ptr<const LayoutAlignments> given_alignments;  // Null without any.
  LinearLayoutParameters row;
  LinearLayoutParameters column;
  // The number of a grid's columns that the child takes.
  uint32_t grid_span_size = 1;
  bool matches_parent_size = false;
};

}  // namespace zxui
