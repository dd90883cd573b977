#include "framework/zxui/foundation/layout/zx_layout_parameters.h"

#include <utility>

namespace zxui {
namespace {

LinearLayoutParameters ReadLinear(const Variant& data, const LinearLayoutKeys& keys) {
  return {data.GetDouble(keys.weight), data.GetInt32(keys.priority)};
}

}  // namespace

LayoutParameters LayoutParameters::From(const Variant& parent_data) {
  LayoutParameters parameters;
  if (!parent_data.IsMap()) return parameters;
  parameters.row = ReadLinear(parent_data, kRowLayoutKeys);
  parameters.column = ReadLinear(parent_data, kColumnLayoutKeys);
  parameters.matches_parent_size = parent_data.GetBoolean(kBoxMatchParentSizeKey);
  parameters.grid_span_size = parent_data.GetUint32(kGridSpanSizeKey, 1);

  LayoutAlignments alignments{.row = parent_data[kRowLayoutKeys.alignment],
                              .column = parent_data[kColumnLayoutKeys.alignment],
                              .has_box = parent_data.Has(kBoxAlignmentKey)};
  if (alignments.has_box) alignments.box = parent_data[kBoxAlignmentKey];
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
