#include "framework/zxui/foundation/graphics/render/zx_draw_chain.h"

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"

namespace zxui {

void DrawChain::Draw(Canvas& canvas, const LayoutCoordinates& coordinates) const {
  if (!IsEmpty()) DrawFrom(0, canvas, {&coordinates, Rect::FromSize(coordinates.Size())});
}

void DrawChain::DrawFrom(size_t index, Canvas& canvas, const DrawNode::DrawBounds& bounds) const {
  if (index == nodes_.size()) return canvas.DrawChildrenLayer();
  const auto draw_rest = [&](const DrawNode::DrawBounds& inner) {
    DrawFrom(index + 1, canvas, inner);
  };
  // A std::function holds a reference without allocating.
  nodes_[index]->Draw(canvas, bounds, std::cref(draw_rest));
}

}  // namespace zxui
