#pragma once

#include "base/slab_pool.h"
#include "zxui/foundation/layout/zx_layer_claim.h"
#include "zxui/foundation/layout/zx_modifier_node.h"

namespace zxui {

class LayerModifierElement;

// Has a layer element write its properties into a render layer: at the first placement, and for
// every new value. It takes exactly the size of what lies inside it.
class LayerModifierNode final : public MeasurableModifierNode,
                                public base::Pooled<LayerModifierNode> {
 public:
  // With `owns_layer` the bounds of the layer follow this node while it is mounted.
  LayerModifierNode(LayerModifierElement* element, RenderLayer* layer, bool owns_layer,
                    LayoutNode* layout_node, const MeasurableNode* parent);
  ~LayerModifierNode() override;

  void OnMount() override { claim_.Attach(coordinates()); }
  void OnUnmount() override { claim_.Detach(); }

 private:
  // Its placeables call PerformPlaceAt() directly.
  friend class MeasurableNode;

  Placeable PerformMeasure(const Constraints& constraints) override;
  double PerformMeasureNegotiation(NegotiationMode mode, double size) override;
  void PerformPlaceAt(double x, double y) override;
  void UpdateLayer();

  RenderLayer* render_layer_;
  LayerClaim claim_;
  bool properties_applied_ = false;
};

}  // namespace zxui
