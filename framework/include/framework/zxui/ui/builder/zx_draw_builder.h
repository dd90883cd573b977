#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

class Canvas;

namespace internal {
ElementPtr MakeDrawBehind(std::function<void(Canvas&, Rect)> draw);
}  // namespace internal

// Lets client code paint on the canvas of a view.
template <typename Host>
class DrawModifierT : public virtual ModifierBaseT<Host> {
 public:
  // `draw` paints under the content and is given the bounds of the view on the canvas.
  Host DrawBehind(std::function<void(Canvas&, Rect)> draw) && {
    return this->Then(internal::MakeDrawBehind(std::move(draw)));
  }
};

}  // namespace zxui
