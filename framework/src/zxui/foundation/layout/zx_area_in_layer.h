#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"

namespace zxui {

// Where a node of a draw chain draws: the place of `node` within the `outer` bounds.
inline DrawChain::DrawNode::DrawBounds DrawBoundsOf(const LayoutCoordinates& node,
                                                    const DrawChain::DrawNode::DrawBounds& outer) {
  const Offset origin = outer.rect.TopLeft() + node.LocalToAncestor(outer.coordinates, {});
  return {&node, Rect::FromOffsetAndSize(origin, node.Size())};
}

// Remembers where in a layer something draws, and has the layer recorded again when that changes.
class AreaInLayer {
 public:
  // The area is now of `size`, at the origin of `coordinates`. The first report to an attached
  // layer marks nothing, since such a layer has yet to be recorded.
  void Update(RenderLayer& layer, const LayoutCoordinates& coordinates, ZXPSize size) {
    if (!layer.coordinates().IsAttached()) {
      known_ = false;
      return;
    }
    const LayoutCoordinates* layer_origin = layer.coordinates().layout_coordinates().get();
    const Area area{coordinates.LocalToAncestor(layer_origin, {}), size};
    if (known_ && !area.DiffersFrom(area_)) return;
    if (known_) layer.MarkAsDirty();
    area_ = area;
    known_ = true;
  }

 private:
  struct Area {
    bool DiffersFrom(const Area& other) const {
      return DiffersNoticeably(position.x, other.position.x) ||
             DiffersNoticeably(position.y, other.position.y) ||
             DiffersNoticeably(size.width, other.size.width) ||
             DiffersNoticeably(size.height, other.size.height);
    }

    Offset position;
    ZXPSize size;
  };

  Area area_;
  bool known_ = false;
};

}  // namespace zxui
