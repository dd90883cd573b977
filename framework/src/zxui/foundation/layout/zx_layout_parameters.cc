#include "framework/zxui/foundation/layout/zx_layout_parameters.h"

#include <string_view>
#include <utility>

namespace zxui {
namespace {

// Takes one entry of the parent data into the fields; a name that no container reads is passed
// over.
void Read(std::string_view key, const Variant& value, LayoutParameters& parameters,
          LayoutAlignments& alignments) {
  if (key == kRowLayoutKeys.weight) {
    parameters.row.weight = value.AsDouble();
  } else if (key == kRowLayoutKeys.priority) {
    parameters.row.priority = value.AsInt32();
  } else if (key == kColumnLayoutKeys.weight) {
    parameters.column.weight = value.AsDouble();
  } else if (key == kColumnLayoutKeys.priority) {
    parameters.column.priority = value.AsInt32();
  } else if (key == kBoxMatchParentSizeKey) {
    parameters.matches_parent_size = value.AsBoolean();
  } else if (key == kGridSpanSizeKey) {
    parameters.grid_span_size = value.AsUint32(1);
  } else if (key == kRowLayoutKeys.alignment) {
    alignments.row = value;
  } else if (key == kColumnLayoutKeys.alignment) {
    alignments.column = value;
  } else if (key == kBoxAlignmentKey) {
    alignments.has_box = true;
    alignments.box = value;
  }
}

// Keeps the alignments only when there are any.
void Keep(LayoutAlignments&& alignments, LayoutParameters& parameters) {
  if (alignments.has_box || !alignments.row.IsNull() || !alignments.column.IsNull()) {
    parameters.given_alignments = std::make_shared<const LayoutAlignments>(std::move(alignments));
  }
}

}  // namespace

LayoutParameters LayoutParameters::From(const Variant& parent_data) {
  LayoutParameters parameters;
  if (!parent_data.IsMap()) return parameters;
  // A child gives few of the names, so only those it gives are read; the others keep the defaults.
  LayoutAlignments alignments;
  for (const auto& [key, value] : parent_data.AsMap()) Read(key, value, parameters, alignments);
  Keep(std::move(alignments), parameters);
  return parameters;
}

LayoutParameters LayoutParameters::FromEntry(std::string_view key, const Variant& value) {
  LayoutParameters parameters;
  LayoutAlignments alignments;
  Read(key, value, parameters, alignments);
  Keep(std::move(alignments), parameters);
  return parameters;
}

const LayoutAlignments& LayoutParameters::alignments() const {
  static const LayoutAlignments kNone;
  return given_alignments ? *given_alignments : kNone;
}

}  // namespace zxui
