#pragma once

#include <utility>
#include <vector>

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

}  // namespace zxui
