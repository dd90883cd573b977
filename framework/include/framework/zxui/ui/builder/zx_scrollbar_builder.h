#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

class Canvas;
class ScrollbarState;

// Draws a thumb into its bounds.
using ScrollbarPainter = std::function<void(Canvas&, const Rect&)>;

// The toolkit's own thumb: grey, translucent and rounded.
void DefaultScrollbar(Canvas& canvas, const Rect& bounds);

// The chain of a scrollbar that can be dragged: see `ScrollbarModifierT`.
ModifierObject ScrollbarModifiers(const std::shared_ptr<ScrollbarState>& state,
                                  std::function<double(double)> scroll_by,
                                  const ZXValue<bool>& enabled, ScrollbarPainter painter);

namespace internal {
ElementPtr MakeDrawScrollbar(const ZXValue<bool>& visible, const ZXValue<Rect>& bounds,
                             std::function<void(ZXPSize)> on_size, ScrollbarPainter painter);
}  // namespace internal

// Draws a scrollbar over a view.
template <typename Host>
class ScrollbarModifierT : public virtual ModifierBaseT<Host> {
 public:
  // Dragging the thumb calls `scroll_by`, which moves the content and returns how far it went.
  Host Scrollbar(const std::shared_ptr<ScrollbarState>& state,
                 std::function<double(double)> scroll_by, const ZXValue<bool>& enabled = true,
                 ScrollbarPainter painter = DefaultScrollbar) && {
    return std::move(*this).Then(
        ScrollbarModifiers(state, std::move(scroll_by), enabled, std::move(painter)));
  }
  // Only draws. `bounds` is relative to the view, whose size `on_size` is told before each drawing.
  Host Scrollbar(const ZXValue<bool>& visible, const ZXValue<Rect>& bounds,
                 std::function<void(ZXPSize)> on_size = {},
                 ScrollbarPainter painter = DefaultScrollbar) && {
    return this->Then(
        internal::MakeDrawScrollbar(visible, bounds, std::move(on_size), std::move(painter)));
  }
};

}  // namespace zxui
