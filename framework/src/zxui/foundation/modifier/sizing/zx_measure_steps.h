#pragma once

#include <optional>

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

// The pixels of one dp where a measure runs, as Dp::ToPx() finds the density, for a measure that
// converts several lengths with one look-up. Nothing where no density is in scope.
std::optional<double> PxPerDp();
// `length.ToPx()`, by `px_per_dp` where there is one; without, ToPx() logs its error as before.
inline double ToPx(Dp length, const std::optional<double>& px_per_dp) {
  return px_per_dp ? length.value * *px_per_dp : length.ToPx();
}

MeasureResult MeasurePadded(Measurable* measurable, const Constraints& incoming,
                            const ZXPadding& padding);

}  // namespace zxui
