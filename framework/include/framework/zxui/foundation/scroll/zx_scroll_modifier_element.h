#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/pointer/zx_pointer_input_modifier.h"
#include "framework/zxui/foundation/scroll/zx_scroll_dispatcher.h"
#include "framework/zxui/foundation/scroll/zx_scrollbar_state.h"

namespace zxui {

// Scrolls by `delta` and returns the distance; `drag` is true for drags and flings.
using ScrollByFunction = std::function<double(Density*, double delta, bool drag)>;

// The step that hands `on_change` the current state moved by the delta, and shows the scrollbar.
ScrollByFunction ScrollBy(const ZXValue<ScrollState>& state,
                          const std::shared_ptr<ScrollbarState>& scrollbar_state,
                          const std::function<void(ScrollState)>& on_change);

// Turns drags, flings and the mouse wheel into calls of `scroll_by`. It initialises the controller.
class ScrollModifierElement : public PointerInputModifierElement {
 public:
  ScrollModifierElement(ScrollOrientation orientation, ZXValue<ScrollState> state,
                        std::shared_ptr<ScrollbarState> scrollbar_state, ScrollByFunction scroll_by,
                        ZXValue<bool> enabled, std::shared_ptr<ScrollController> scroll_controller,
                        std::shared_ptr<ScrollDispatcher> scroll_dispatcher);

 private:
  const ZXValue<ScrollState> state_;
};

}  // namespace zxui
