#pragma once

#include "framework/zxui/foundation/graphics/paint/zx_border.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeBorder(const ZXValue<Border>& border);
ElementPtr MakeBorder(const ZXValue<Color>& color, const ZXValue<Dp>& width,
                      const ZXValue<Shape>& shape);
}  // namespace internal

// Draws a line over the content, just inside the bounds. It takes no space.
template <typename Host>
class BorderModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host Border(const ZXValue<zxui::Border>& border) {
    return this->Then(internal::MakeBorder(border));
  }
  Host Border(const ZXValue<Color>& color, const ZXValue<Dp>& width,
              const ZXValue<Shape>& shape = Shape::Rectangle()) {
    return this->Then(internal::MakeBorder(color, width, shape));
  }
};

}  // namespace zxui
