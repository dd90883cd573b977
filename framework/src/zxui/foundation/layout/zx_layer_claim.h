#pragma once

#include <memory>

#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"

namespace zxui {

// A node's right to position a render layer. Without that right, both operations do nothing.
class LayerClaim {
 public:
  // Claims `layer` if `owns_layer`, and nobody has yet.
  LayerClaim(RenderLayer& layer, bool owns_layer)
      : coordinates_(owns_layer ? layer.coordinates(layer.OwnsLayer()) : nullptr) {}

  // Makes the layer's bounds follow `coordinates`.
  void Attach(const std::shared_ptr<LayoutCoordinates>& coordinates) const {
    if (coordinates_) coordinates_->Attach(coordinates);
  }
  void Detach() const {
    if (coordinates_) coordinates_->Detach();
  }

 private:
  RenderLayerCoordinates* coordinates_;
};

}  // namespace zxui
