/*
 * Turns each call of `Background()` on a modifier chain into one element that paints a fill, a
 * border or both. Every overload hands its reactive values unchanged to the matching
 * `internal::MakeBackground`, then passes the resulting element to `Then()`, whose `Host` result
 * lets the chain go on. The class keeps no state of its own, and its virtual base lets a host that
 * combines several such builders share one `ModifierBaseT`.
 */
#pragma once

#include "framework/zxui/foundation/graphics/paint/zx_border.h"
#include "framework/zxui/foundation/graphics/paint/zx_brush.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/shape/zx_shape.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// A declaration is enough here, as the type is only a template argument behind references.
struct Background;

namespace internal {
ElementPtr MakeBackground(const ZXValue<Background>& background);
ElementPtr MakeBackground(const ZXValue<Color>& color);
ElementPtr MakeBackground(const ZXValue<Color>& color, const ZXValue<Shape>& shape);
ElementPtr MakeBackground(const ZXValue<Color>& color, const ZXValue<Border>& border);
ElementPtr MakeBackground(const ZXValue<Color>& color, const ZXValue<Shape>& shape,
                          const ZXValue<Border>& border);
ElementPtr MakeBackground(const ZXValue<Color>& color, const ZXValue<Shape>& shape,
                          const ZXValue<Dp>& border_width, const ZXValue<Color>& border_color);
ElementPtr MakeBackground(const ZXValue<Brush>& brush);
ElementPtr MakeBackground(const ZXValue<Brush>& brush, const ZXValue<Shape>& shape);
ElementPtr MakeBackground(const ZXValue<Brush>& brush, const ZXValue<Border>& border);
ElementPtr MakeBackground(const ZXValue<Brush>& brush, const ZXValue<Shape>& shape,
                          const ZXValue<Border>& border);
}  // namespace internal

// Paints under the content: over the whole bounds or inside a shape, with or without a border.
template <typename Host>
class BackgroundModifierT : public virtual ModifierBaseT<Host> {
 public:
  // The type needs its `zxui::` because `Background` alone names this method inside the class.
  // `&&` lets the call work only on a temporary or moved chain.
  Host Background(const ZXValue<zxui::Background>& background) && {
    return this->Then(internal::MakeBackground(background));
  }

  Host Background(const ZXValue<Color>& color) && {
    return this->Then(internal::MakeBackground(color));
  }
  Host Background(const ZXValue<Color>& color, const ZXValue<Shape>& shape) && {
    return this->Then(internal::MakeBackground(color, shape));
  }
  // A `border` keeps its own shape, and does not lend it to the fill.
  Host Background(const ZXValue<Color>& color, const ZXValue<Border>& border) && {
    return this->Then(internal::MakeBackground(color, border));
  }
  // `shape` bounds only the fill. For the two to line up, `border` must carry the same shape.
  Host Background(const ZXValue<Color>& color, const ZXValue<Shape>& shape,
                  const ZXValue<Border>& border) && {
    return this->Then(internal::MakeBackground(color, shape, border));
  }
  // The border follows `shape`; with a width of 0 there is only the fill.
  Host Background(const ZXValue<Color>& color, const ZXValue<Shape>& shape,
                  const ZXValue<Dp>& border_width, const ZXValue<Color>& border_color) && {
    return this->Then(internal::MakeBackground(color, shape, border_width, border_color));
  }

  // A gradient is laid out over the whole bounds.
  Host Background(const ZXValue<Brush>& brush) && {
    return this->Then(internal::MakeBackground(brush));
  }
  // The shape cuts the gradient and does not rescale it: a circle 40 wide, centred in a view 100
  // wide, shows a left-to-right gradient from 30% to 70%.
  Host Background(const ZXValue<Brush>& brush, const ZXValue<Shape>& shape) && {
    return this->Then(internal::MakeBackground(brush, shape));
  }
  // The brush covers the whole bounds, so with a rounded border it also shows outside the corners.
  Host Background(const ZXValue<Brush>& brush, const ZXValue<Border>& border) && {
    return this->Then(internal::MakeBackground(brush, border));
  }
  // As with a colour, fill and border each follow their own shape.
  Host Background(const ZXValue<Brush>& brush, const ZXValue<Shape>& shape,
                  const ZXValue<Border>& border) && {
    return this->Then(internal::MakeBackground(brush, shape, border));
  }
};

}  // namespace zxui
