#pragma once

#include <array>
#include <cstdint>
#include <optional>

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

  // How far past each side of its area the view draws, rounded out to a sixteenth of a pixel, as
  // it was last asked: at each measure, and where its chain is asked anew whether it follows its
  // content. A change tells the layer, whose chain may no longer follow its content. Kept for
  // every text, so a byte a side.
  class Overhang {
   public:
    // Takes the view's answer for its area at `size`; returns whether that changed anything.
    bool Update(const std::optional<Rect>& drawn, ZXPSize size);
    bool IsKnown() const { return sides_[0] != kUnknown; }
    // Only for a known overhang: `bounds`, less what the view draws past its area.
    Rect Inside(const Rect& bounds) const;

   private:
    static constexpr uint8_t kUnknown = UINT8_MAX;
    static constexpr double kSteps = 16;  // to a pixel

    // Left, top, right and bottom.
    std::array<uint8_t, 4> sides_ = {kUnknown, kUnknown, kUnknown, kUnknown};
  };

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
  // What placing reads beside the layer. The two fields after it take the room that its flag
  // leaves at its end, which spares a text a word.
  [[no_unique_address]] PositionInLayer position_in_layer_;
  // Whether the view draws anything of its own, which the render node settles before it makes
  // this node; kept for the same reason as the layer.
  bool draws_ = false;
  // Only for a view that draws something of its own; asked by DrawReach(), hence mutable.
  mutable Overhang overhang_;
  LayerClaim claim_;
};

}  // namespace zxui
