#pragma once

#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/shape/zx_shape.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeShadow(const ZXValue<Dp>& elevation, const ZXValue<Shape>& shape,
                      const ZXValue<bool>& clip, const ZXValue<Color>& color);
}  // namespace internal

// Lets the render layer of a view cast a shadow.
template <typename Host>
class ShadowModifierT : public virtual ModifierBaseT<Host> {
 public:
  // With `clip` the content is also cut to the shape.
  Host Shadow(const ZXValue<Dp>& elevation, const ZXValue<Shape>& shape = Shape::Rectangle(),
              const ZXValue<bool>& clip = false, const ZXValue<Color>& color = Color::Black()) && {
    return this->Then(internal::MakeShadow(elevation, shape, clip, color));
  }
};

}  // namespace zxui
