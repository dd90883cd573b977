#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/foundation/graphics/geometry/zx_edge.h"

namespace zxui {

// How a popover hangs on its anchor.
struct PopoverParams {
  // A new ratio for a popover that stays on its side.
  explicit PopoverParams(double ratio);
  PopoverParams(Alignment anchor_alignment, Edge arrow_edge, double ratio);

  // The variant form leaves `ratio_only` out.
  static PopoverParams From(const Variant& variant);
  Variant ToVariant() const;

  // The point of the anchor view to attach to.
  Alignment anchor_alignment;
  // The side of that point on which the popover lies.
  Edge arrow_edge;
  // Where the arrow is along the popover's side, from 0 to 1.
  double ratio;
  bool ratio_only = false;
};

}  // namespace zxui
