#include "framework/zxui/foundation/layout/zx_layout_parameters.h"

#include <utility>

namespace zxui {
LayoutParameters LayoutParameters::From(const Variant& parent_data) {
  LayoutParameters parameters;
  if (!parent_data.IsMap()) return parameters;
  // A child gives few of the names, so only those it gives are read; the others keep the defaults.
  LayoutAlignments alignments;
  for (const auto& [key, value] : parent_data.AsMap()) {
    if (key == kRowLayoutKeys.weight) {
      parameters.row.weight = parent_data.GetDouble(key);
    } else if (key == kRowLayoutKeys.priority) {
      parameters.row.priority = parent_data.GetInt32(key);
    } else if (key == kColumnLayoutKeys.weight) {
      parameters.column.weight = parent_data.GetDouble(key);
    } else if (key == kColumnLayoutKeys.priority) {
      parameters.column.priority = parent_data.GetInt32(key);
    } else if (key == kBoxMatchParentSizeKey) {
      parameters.matches_parent_size = parent_data.GetBoolean(key);
    } else if (key == kGridSpanSizeKey) {
      parameters.grid_span_size = parent_data.GetUint32(key, 1);
    } else if (key == kRowLayoutKeys.alignment) {
      alignments.row = value;
    } else if (key == kColumnLayoutKeys.alignment) {
      alignments.column = value;
    } else if (key == kBoxAlignmentKey) {
      alignments.has_box = true;
      alignments.box = value;
    }
  }
  if (alignments.has_box || !alignments.row.IsNull() || !alignments.column.IsNull()) {
    parameters.given_alignments = std::make_shared<const LayoutAlignments>(std::move(alignments));
  }
  return parameters;
}

const LayoutAlignments& LayoutParameters::alignments() const {
  static const LayoutAlignments kNone;
  return given_alignments ? *given_alignments : kNone;
}

}  // namespace zxui
