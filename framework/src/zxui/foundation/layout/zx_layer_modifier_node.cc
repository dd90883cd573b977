/*
 * Applies a layer element's properties to a render layer while passing measurement through to the
 * node inside. The first placement writes the properties, and an observer writes them again when a
 * property with state changes.
 */
#include "zxui/foundation/layout/zx_layer_modifier_node.h"

#include <utility>

#include "framework/zxui/foundation/modifier/zx_layer_modifier_element.h"

namespace zxui {

LayerModifierNode::LayerModifierNode(LayerModifierElement* element, RenderLayer* layer,
                                     bool owns_layer, LayoutNode* layout_node,
                                     const MeasurableNode* parent)
    : MeasurableModifierNode(element, layout_node, parent),
      render_layer_(layer),
      claim_(*layer, owns_layer) {
  if (element->property().IsStateless()) return;
  element->property().AsObserver([this](const Variant&) { UpdateLayer(); });
}

// The observer captures this node, so it must be gone before the node is.
LayerModifierNode::~LayerModifierNode() { element<LayerModifierElement>().property().UnObserve(); }

void LayerModifierNode::UpdateLayer() {
  element<LayerModifierElement>().UpdateLayer(*render_layer_, render_layer_->bounds_in_parent());
}

Placeable LayerModifierNode::PerformMeasure(const Constraints& constraints) {
  // The inner node is measured again only if the last result cannot be kept.
  if (!KeepsLastResult(layout_node(), constraints)) {
    MeasureAround(*next_measurable_node(), constraints);
  }
  return AsPlaceable(this);
}

double LayerModifierNode::PerformMeasureNegotiation(NegotiationMode mode, double size) {
  return next_measurable_node()->MeasureNegotiation(mode, size);
}

void LayerModifierNode::PerformPlaceAt(double x, double y) {
  // Comes before the first write of the properties, so that they are applied with the updated
  // density.
  element<LayerModifierElement>().UpdateDensity();
  if (!std::exchange(properties_applied_, true)) UpdateLayer();
  MeasurableModifierNode::PerformPlaceAt(x, y);
}

}  // namespace zxui
