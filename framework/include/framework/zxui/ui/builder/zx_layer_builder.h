#pragma once

#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeLayer(const ZXValue<RenderLayerProperties>& properties, LayerPropertyFlags flags);
}  // namespace internal

// Sets any properties of the render layer that draws a view.
template <typename Host>
class LayerModifierT : public virtual ModifierBaseT<Host> {
 public:
  // Applies only the fields that `flags` names.
  Host Layer(const ZXValue<RenderLayerProperties>& properties, LayerPropertyFlags flags) && {
    return this->Then(internal::MakeLayer(properties, flags));
  }
};

}  // namespace zxui
