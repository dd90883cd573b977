#pragma once

#include <span>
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

// The result of a container that places these children, in this order. It keeps only what placing
// needs, as it lives until the next measure, and takes that from `children`.
inline MeasureResult LayoutChildren(ZXPSize size, std::span<PositionedChild> children) {
  struct PlacedChild {
    PlaceAction place;
    Offset offset;
  };
  std::vector<PlacedChild> placed;
  placed.reserve(children.size());
  for (PositionedChild& child : children) {
    placed.push_back({std::move(child.placeable).TakePlaceAction(), child.offset});
  }
  return Layout(size.width, size.height, [placed = std::move(placed)](double x, double y) {
    for (const auto& [place, offset] : placed) {
      if (place) place(x + offset.x, y + offset.y);
    }
  });
}
inline MeasureResult LayoutChildren(ZXPSize size, std::vector<PositionedChild> children) {
  return LayoutChildren(size, std::span(children));
}

}  // namespace zxui
