/*
 * Applies an element's value to a render layer and checks the outcome against the properties the
 * element declared. The declared flags are kept in the context, UpdateLayer passes them to the
 * subclass's PerformUpdateLayer, and the flags that come back tell what was really modified.
 */
#include "framework/zxui/foundation/modifier/zx_layer_modifier_element.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"

namespace zxui {

ModifierElementContext* LayerModifierElementContext::Clone() const {
  auto* clone = CloneAs<LayerModifierElementContext>();
  // Without this copy a clone would lose the declared flags, and its updates would be judged
  // against the wrong set.
  clone->layer_property_flags = layer_property_flags;
  return clone;
}

LayerModifierElement::LayerModifierElement(const char* name, ZXObservableObject&& value,
                                           LayerPropertyFlags flags,
                                           LayerModifierElementContext* context)
    : ModifierElement(kLayerElement, name, std::move(value),
                      context ? context : new LayerModifierElementContext) {
  element_context<LayerModifierElementContext>()->layer_property_flags = flags;
  MarkOfItsTypeClass();
}

LayerPropertyFlags LayerModifierElement::layer_property_flags() const {
  return element_context<LayerModifierElementContext>()->layer_property_flags;
}

LayerPropertyFlags LayerModifierElement::UpdateLayer(RenderLayer& layer, Rect bounds) {
  const LayerPropertyFlags specified = layer_property_flags();
  const LayerPropertyFlags modified = PerformUpdateLayer(layer, bounds, specified);
  // A breach is only logged; the changes stay and are returned in full. With 0b011 specified and
  // 0b101 modified, bit 0b100 was never declared and triggers the message.
  if (!specified.HasAll(modified)) {
    KLOG(kError)
        << "cannot modify properties that do not specified in layer_property_flags: modified = "
        << modified.bits() << ", specified = " << specified.bits();
  }
  return modified;
}

SimpleLayerModifierElement::SimpleLayerModifierElement(ZXValue<RenderLayerProperties>&& properties,
                                                       LayerPropertyFlags flags)
    : LayerModifierElement("simple_layer", std::move(properties), flags) {}

LayerPropertyFlags SimpleLayerModifierElement::PerformUpdateLayer(RenderLayer& layer,
                                                                  Rect /*bounds*/,
                                                                  LayerPropertyFlags flags) {
  // The properties are rebuilt from the current value at each update, and the flags tell the layer
  // which of them are meant.
  return layer.UpdateLayerProperties(RenderLayerProperties::From(property().Value()), flags);
}

}  // namespace zxui
