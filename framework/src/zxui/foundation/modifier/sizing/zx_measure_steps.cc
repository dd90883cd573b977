/*
 * Holds the steps that sizing elements share: fitting a size to constraints, wrapping a measured
 * child in a result, and padding.
 */
#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"

#include <algorithm>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"

namespace zxui {
namespace {

double Coerce(double length, double min, double max) {
  // std::clamp would be undefined for a min above max; here 10 and 8 give 8 for a length of 9, and
  // 10 for a length of 5.
  return length > max ? max : std::max(length, min);
}

}  // namespace

ZXPSize Coerce(ZXPSize size, const Constraints& constraints) {
  return {Coerce(size.width, constraints.min_width, constraints.max_width),
          Coerce(size.height, constraints.min_height, constraints.max_height)};
}

MeasureResult LayoutAround(Placeable child, Offset child_offset) {
  // Taken before the child is moved from.
  const ZXPSize size = SizeOf(child);
  return Layout(size.width, size.height, std::move(child), child_offset);
}

std::optional<double> PxPerDp() {
  Density* density = Scope<Density>::Current();
  if (!density) density = DensityOfCurrentView();
  if (!density) return std::nullopt;
  return density->density();
}

MeasureResult MeasurePadded(Measurable* measurable, const Constraints& incoming,
                            const ZXPadding& padding) {
  const std::optional<double> px = PxPerDp();
  const Offset corner(ToPx(padding.start, px), ToPx(padding.top, px));
  const double horizontal = corner.x + ToPx(padding.end, px);
  const double vertical = corner.y + ToPx(padding.bottom, px);
  Placeable child = measurable->Measure(incoming.Offset(-horizontal, -vertical));
  // With 10 px at either side, a child 30 wide gives 50, which a minimum of 60 raises to 60 while
  // the child stays at the corner offset.
  const ZXPSize size =
      Coerce({child.GetWidth() + horizontal, child.GetHeight() + vertical}, incoming);
  return Layout(size.width, size.height, std::move(child), corner);
}

}  // namespace zxui
