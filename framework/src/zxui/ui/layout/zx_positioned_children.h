#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/layout/zx_measure_result.h"

namespace zxui {

// A measured child, and where it goes relative to its container.
struct PositionedChild {
  Placeable placeable;
  Offset offset;

  ZXPSize size() const { return {placeable.GetWidth(), placeable.GetHeight()}; }
};

// The result of a container that places these children, in this order.
inline MeasureResult LayoutChildren(ZXPSize size, std::vector<PositionedChild> children) {
  return Layout(size.width, size.height, [children = std::move(children)](double x, double y) {
    for (const auto& [placeable, offset] : children) placeable.PlaceAt(x + offset.x, y + offset.y);
  });
}

// The allowed size that is nearest to `size`. Should a minimum exceed its maximum, a larger size
// gives the maximum.
inline ZXPSize ClampSize(ZXPSize size, const Constraints& constraints) {
  const auto clamp = [](double value, double min, double max) {
    return value > max ? max : std::max(value, min);
  };
  return {clamp(size.width, constraints.min_width, constraints.max_width),
          clamp(size.height, constraints.min_height, constraints.max_height)};
}

}  // namespace zxui
