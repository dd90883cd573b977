#pragma once

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

class RenderLayer;

// What the Shadow() builder sets. A window knows its own shadow by these.
inline constexpr LayerPropertyFlags kShadowProperties =
    LayerProperty::kShape | LayerProperty::kClip | LayerProperty::kShadowElevation |
    LayerProperty::kSpotShadowColor;

// The data of a LayerModifierElement; a subclass that keeps more extends it.
class LayerModifierElementContext : public ModifierElementContext {
 public:
  ModifierElementContext* Clone() const override;

  LayerPropertyFlags layer_property_flags{};
};

// An element that sets properties of a render layer (scale, alpha, clip ...). Elements whose flags
// do not overlap may share one layer, so each must declare every property that it may change.
class LayerModifierElement : public ModifierElement {
 public:
  LayerPropertyFlags layer_property_flags() const;

  // Called at the first placement and for every new value. Returns the properties that changed.
  LayerPropertyFlags UpdateLayer(RenderLayer& layer, Rect bounds);
  // Called at every placement, with the tree's density in scope. An element whose value was worked
  // out from lengths in dp brings it up to date here.
  virtual void UpdateDensity() {}

 protected:
  LayerModifierElement(const char* name, ZXObservableObject&& value, LayerPropertyFlags flags,
                       LayerModifierElementContext* context = nullptr);

  // Writes the properties named by `flags` and returns those that changed.
  virtual LayerPropertyFlags PerformUpdateLayer(RenderLayer& layer, Rect bounds,
                                                LayerPropertyFlags flags) = 0;
};

// Copies the properties named by `flags` from an observable record.
class SimpleLayerModifierElement : public LayerModifierElement {
 public:
  SimpleLayerModifierElement(ZXValue<RenderLayerProperties>&& properties, LayerPropertyFlags flags);

 protected:
  LayerPropertyFlags PerformUpdateLayer(RenderLayer& layer, Rect bounds,
                                        LayerPropertyFlags flags) override;
};

}  // namespace zxui
