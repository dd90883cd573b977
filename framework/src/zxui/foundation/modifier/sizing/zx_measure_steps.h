#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_padding.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/layout/zx_measurable.h"

namespace zxui {

inline ZXPSize SizeOf(const Placeable& child) { return {child.GetWidth(), child.GetHeight()}; }

// The nearest size that `constraints` allows. Where a minimum exceeds its maximum, the maximum
// holds for lengths above it.
ZXPSize Coerce(ZXPSize size, const Constraints& constraints);

// A result of the child's own size.
MeasureResult LayoutAround(Placeable child, Offset child_offset = {});

MeasureResult MeasurePadded(Measurable* measurable, const Constraints& incoming,
                            const ZXPadding& padding);

}  // namespace zxui
