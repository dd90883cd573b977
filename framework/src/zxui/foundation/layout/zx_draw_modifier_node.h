#pragma once

#include <memory>

#include "zxui/foundation/layout/zx_area_in_layer.h"
#include "zxui/foundation/layout/zx_modifier_node.h"

namespace zxui {

class DrawModifierElement;

// Lets a draw element paint over the area of the next measurable node, whose coordinates it must
// be listening to.
class DrawModifierNode final : public ModifierNode,
                               public DrawChain::DrawNode,
                               public LayoutCoordinates::LayoutListener,
                               public base::Pooled<DrawModifierNode> {
 public:
  // Joins the draw chain of `layer`.
  DrawModifierNode(DrawModifierElement* element, RenderLayer* layer);

  // For a node that does not paint over the content of its own layer, called once the chain
  // knows: the node watches the area that it paints at every placement. Without it the content
  // marks the layer for every move and resize of that area, and the node stops listening once it
  // has been placed.
  void WatchArea();
  const RenderLayer* render_layer() const { return render_layer_; }

  void Draw(Canvas& canvas, const DrawBounds& bounds, const Next& next) override;
  bool DrawsWithin(const Rect& bounds) const override;
  Reach DrawReach() const override;
  bool RecolorRecording() override;
  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) override;
  bool HearsMeasures() const override { return false; }
  bool RunsClientCode() const override { return false; }

 private:
  RenderLayer* render_layer_;
  const LayoutCoordinates* coordinates_ = nullptr;  // Null until the first placement.
  // Null if the content watches the area, as it does for most nodes.
  std::unique_ptr<AreaInLayer> area_;
};

}  // namespace zxui
