#pragma once

#include "base/slab_pool.h"
#include "framework/zxui/foundation/layout/zx_inner_layout_node_chain.h"
#include "framework/zxui/foundation/layout/zx_measurable_node.h"
#include "zxui/foundation/layout/zx_area_in_layer.h"
#include "zxui/foundation/layout/zx_layer_claim.h"

namespace zxui {

class LayoutNode;
class RenderNode;
class RenderPolicy;

// The last node of an inner chain: the view itself, inside all of its modifiers. It measures and
// places through the view's measure policy, and draws the view into the top layer.
class LayoutContentNode final : public MeasurableNode,
                                public DrawChain::DrawNode,
                                public InnerLayoutNodeChain::Node,
                                public base::Pooled<LayoutContentNode> {
 public:
  // With `owns_layer` the bounds of the top layer follow this node while it is mounted.
  LayoutContentNode(LayoutNode* layout_node, RenderNode* render_node, bool owns_layer,
                    const MeasurableNode* parent);

  void OnMount() override { claim_.Attach(coordinates()); }
  void OnUnmount() override { claim_.Detach(); }
  MeasurableNode* AsMeasurableNode() override { return this; }

  Owner* GetOwner() const override;
  // Tells the listeners of the content's coordinates that it has been placed.
  void NotifyPlaced() { OnPlaced(); }

  void Draw(Canvas& canvas, const DrawBounds& bounds, const Next& next) override;
  // Answers for the draw nodes over it too, which draw where it lies.
  bool DrawsWithin(const Rect& bounds) const override;
  Reach DrawReach() const override;
  bool AreaLiesWithin(const Rect& bounds) const override;
  Variant GetInspectorInfo() const override;

 private:
  // Its placeables call PerformPlaceAt() directly.
  friend class MeasurableNode;

  Placeable PerformMeasure(const Constraints& constraints) override;
  double PerformMeasureNegotiation(NegotiationMode mode, double size) override;
  void PerformPlaceAt(double x, double y) override;

  // The view's render node, which its layout node holds and which outlives this node.
  RenderNode* render_node() const { return layer_->node(); }

  // What draws the view's own content, or null for a view that draws nothing of its own. The
  // chain that makes this node settles that first, and it holds for the node's life. A refresh
  // asks every chain where it draws: this answers without the render node, the view's state or,
  // for a view that draws nothing, the view.
  const RenderPolicy* drawer_;
  LayoutNode* layout_node_;
  // The top layer of the view, into which this node draws; it stays the top for the node's life.
  // Kept here, so that measuring and placing find it without reading the render node.
  RenderLayer* layer_;
  // Whether the view draws anything of its own, which the render node settles before it makes
  // this node; kept for the same reason.
  bool draws_ = false;
  LayerClaim claim_;
  PositionInLayer position_in_layer_;
};

}  // namespace zxui
