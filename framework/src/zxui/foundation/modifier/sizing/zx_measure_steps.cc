#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"

#include <algorithm>
#include <utility>

namespace zxui {
namespace {

double Coerce(double length, double min, double max) {
  return length > max ? max : std::max(length, min);
}

}  // namespace

ZXPSize Coerce(ZXPSize size, const Constraints& constraints) {
  return {Coerce(size.width, constraints.min_width, constraints.max_width),
          Coerce(size.height, constraints.min_height, constraints.max_height)};
}

MeasureResult LayoutAround(Placeable child, Offset child_offset) {
  const ZXPSize size = SizeOf(child);
  return Layout(size.width, size.height, std::move(child), child_offset);
}

MeasureResult MeasurePadded(Measurable* measurable, const Constraints& incoming,
                            const ZXPadding& padding) {
  const Offset corner(padding.start.ToPx(), padding.top.ToPx());
  const double horizontal = corner.x + padding.end.ToPx();
  const double vertical = corner.y + padding.bottom.ToPx();
  Placeable child = measurable->Measure(incoming.Offset(-horizontal, -vertical));
  const ZXPSize size =
      Coerce({child.GetWidth() + horizontal, child.GetHeight() + vertical}, incoming);
  return Layout(size.width, size.height, std::move(child), corner);
}

}  // namespace zxui
