#include "framework/zxui/foundation/layout/zx_layout_parameters.h"

namespace zxui {
namespace {

LinearLayoutParameters ReadLinear(const Variant& data, const LinearLayoutKeys& keys) {
  return {data[keys.alignment], data.GetDouble(keys.weight), data.GetInt32(keys.priority)};
}

}  // namespace

LayoutParameters LayoutParameters::From(const Variant& parent_data) {
  LayoutParameters parameters;
  if (!parent_data.IsMap()) return parameters;
  parameters.row = ReadLinear(parent_data, kRowLayoutKeys);
  parameters.column = ReadLinear(parent_data, kColumnLayoutKeys);
  parameters.has_box_alignment = parent_data.Has(kBoxAlignmentKey);
  if (parameters.has_box_alignment) parameters.box_alignment = parent_data[kBoxAlignmentKey];
  parameters.matches_parent_size = parent_data.GetBoolean(kBoxMatchParentSizeKey);
  parameters.grid_span_size = parent_data.GetUint32(kGridSpanSizeKey, 1);
  return parameters;
}

}  // namespace zxui
