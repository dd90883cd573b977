/*
 * Runs a chain of draw nodes from the outside in. Each node gets the canvas, its bounds and a
 * callback that draws the rest of the chain, so it decides what lies below or above the later
 * nodes and which bounds they get. After the last node comes `end`, by default a marker for the
 * children.
 */
#include "framework/zxui/foundation/graphics/render/zx_draw_chain.h"

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"

namespace zxui {

void DrawChain::Draw(Canvas& canvas, const LayoutCoordinates& coordinates) const {
  const auto mark_children = [](Canvas& end) { end.DrawChildrenLayer(); };
  Draw(canvas, coordinates, Offset(), std::cref(mark_children));
}

void DrawChain::Draw(Canvas& canvas, const LayoutCoordinates& coordinates, Offset origin,
                     const End& end) const {
  // An empty chain does not call `end` either; a caller that needs it must do so itself.
  if (IsEmpty()) return;
  DrawFrom(0, canvas, {&coordinates, Rect::FromOffsetAndSize(origin, coordinates.Size())}, end);
}

bool DrawChain::DrawsWithin(const Rect& bounds) const {
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (!nodes_[i]->DrawsWithin(bounds)) return false;
  }
  return true;
}

bool DrawChain::FollowsContent() const {
  using enum DrawNode::Reach;
  // Holds only if the last node reaches the content and all before it draw over it; an empty chain
  // does not qualify.
  if (nodes_.size() == 0 || nodes_[nodes_.size() - 1]->DrawReach() != kContent) return false;
  for (size_t i = 0; i + 1 < nodes_.size(); ++i) {
    if (nodes_[i]->DrawReach() != kOverContent) return false;
  }
  return true;
}

void DrawChain::DrawFrom(size_t index, Canvas& canvas, const DrawNode::DrawBounds& bounds,
                         const End& end) const {
  if (index == nodes_.size()) {
    if (end) end(canvas);
    return;
  }
  const auto draw_rest = [&](const DrawNode::DrawBounds& inner) {
    DrawFrom(index + 1, canvas, inner, end);
  };
  // A std::function holds a reference without allocating.
  nodes_[index]->Draw(canvas, bounds, std::cref(draw_rest));
}

}  // namespace zxui
