#pragma once

#include <optional>
#include <type_traits>

#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"

namespace zxui {

// Where a node of a draw chain draws: the place of `node` within the `outer` bounds.
inline DrawChain::DrawNode::DrawBounds DrawBoundsOf(const LayoutCoordinates& node,
                                                    const DrawChain::DrawNode::DrawBounds& outer) {
  const Offset origin = outer.rect.TopLeft() + node.LocalToAncestor(outer.coordinates, {});
  return {&node, Rect::FromOffsetAndSize(origin, node.Size())};
}

// What a place in a layer has without a size: only its position is watched.
struct NoSize {};

// Remembers where in a layer something draws, and has the layer recorded again when that changes.
// `Size` is ZXPSize for an area, or NoSize for a position alone.
template <typename Size>
class PlaceInLayer {
 public:
  // The place is now of `size`, at the origin of `coordinates`: LayoutCoordinates, or the owner of
  // those, which spares a pass the coordinates themselves. The first report to an attached layer
  // marks nothing, since such a layer has yet to be recorded.
  template <typename Coordinates>
  void Update(RenderLayer& layer, const Coordinates& coordinates, Size size = {}) {
    if (!layer.coordinates().IsAttached()) {
      known_ = false;
      return;
    }
    const LayoutCoordinates* layer_origin = layer.coordinates().layout_coordinates().get();
    const Offset position = coordinates.LocalToAncestor(layer_origin, {});
    if (known_ && !DiffersFrom(position, size)) return;
    if (known_) layer.MarkAsDirty();
    position_ = position;
    size_ = size;
    known_ = true;
  }

  // Whether the place is known and lies within `bounds` with `size`, or with its own size.
  bool LiesWithin(const Rect& bounds, ZXPSize size) const {
    return known_ && bounds.Contains(Rect::FromOffsetAndSize(position_, size));
  }
  bool LiesWithin(const Rect& bounds) const requires std::is_same_v<Size, ZXPSize> {
    return LiesWithin(bounds, size_);
  }
  // The place with `size`, where it is known.
  std::optional<Rect> Area(ZXPSize size) const {
    if (!known_) return std::nullopt;
    return Rect::FromOffsetAndSize(position_, size);
  }

 private:
  bool DiffersFrom(Offset position, Size size) const {
    if (DiffersNoticeably(position.x, position_.x) || DiffersNoticeably(position.y, position_.y)) {
      return true;
    }
    if constexpr (std::is_same_v<Size, NoSize>) {
      return false;
    } else {
      return DiffersNoticeably(size.width, size_.width) ||
             DiffersNoticeably(size.height, size_.height);
    }
  }

  Offset position_;
  [[no_unique_address]] Size size_;
  bool known_ = false;
};

using AreaInLayer = PlaceInLayer<ZXPSize>;
using PositionInLayer = PlaceInLayer<NoSize>;

}  // namespace zxui
