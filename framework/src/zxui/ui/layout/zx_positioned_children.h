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

// What a container keeps of a child from its measure to its placement: a child's size is not
// read again.
struct PlacedChild {
  PlaceAction place;
  Offset offset;
};

// The result of a container that places these children, in this order.
inline MeasureResult LayoutChildren(ZXPSize size, std::vector<PlacedChild> children) {
  return Layout(size.width, size.height, [children = std::move(children)](double x, double y) {
    for (const auto& [place, offset] : children) {
      if (place) place(x + offset.x, y + offset.y);
    }
  });
}

// The same for children that were measured with their sizes.
inline MeasureResult LayoutChildren(ZXPSize size, std::vector<PositionedChild> children) {
  std::vector<PlacedChild> placed;
  placed.reserve(children.size());
  for (PositionedChild& child : children) {
    placed.push_back({std::move(child.placeable).TakePlaceAction(), child.offset});
  }
  return LayoutChildren(size, std::move(placed));
}

}  // namespace zxui
