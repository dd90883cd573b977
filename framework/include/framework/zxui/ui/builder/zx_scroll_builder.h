#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// The whole chain of a scroll container: see `ScrollModifierT`.
ModifierObject ScrollModifiers(ScrollOrientation orientation, const ZXValue<ScrollState>& state,
                               const std::function<void(ScrollState)>& on_change,
                               const ZXValue<bool>& enabled, const ZXValue<ScrollbarMode>& mode);

namespace internal {
// The same over a position of its own.
ModifierObject MakeScroll(ScrollOrientation orientation, const ZXValue<ScrollbarMode>& mode,
                          const ZXValue<bool>& enabled);
}  // namespace internal

// Makes a view a scroll container: it clips, scrolls by wheel, drag, fling and bring-into-view
// requests, takes part in nested scrolling and has a scrollbar that can be dragged. While `enabled`
// is false it takes no input and shows no scrollbar.
template <typename Host>
class ScrollModifierT : public virtual ModifierBaseT<Host> {
 public:
  // With these the view keeps a position of its own, which starts at 0.
  Host HorizontalScroll(const ZXValue<ScrollbarMode>& mode = ScrollbarMode::kAuto,
                        const ZXValue<bool>& enabled = true) {
    return std::move(*this).Then(
        internal::MakeScroll(ScrollOrientation::kHorizontal, mode, enabled));
  }
  Host VerticalScroll(const ZXValue<ScrollbarMode>& mode = ScrollbarMode::kAuto,
                      const ZXValue<bool>& enabled = true) {
    return std::move(*this).Then(internal::MakeScroll(ScrollOrientation::kVertical, mode, enabled));
  }

  // With these the caller holds the position. `on_scroll` gets every new position and every
  // measured range, and the view moves only when it stores them where `state` reads them.
  Host HorizontalScroll(const ZXValue<ScrollState>& state,
                        const std::function<void(ScrollState)>& on_scroll,
                        const ZXValue<ScrollbarMode>& mode = ScrollbarMode::kAuto,
                        const ZXValue<bool>& enabled = true) {
    return Scroll(ScrollOrientation::kHorizontal, state, on_scroll, mode, enabled);
  }
  Host VerticalScroll(const ZXValue<ScrollState>& state,
                      const std::function<void(ScrollState)>& on_scroll,
                      const ZXValue<ScrollbarMode>& mode = ScrollbarMode::kAuto,
                      const ZXValue<bool>& enabled = true) {
    return Scroll(ScrollOrientation::kVertical, state, on_scroll, mode, enabled);
  }

 private:
  Host Scroll(ScrollOrientation orientation, const ZXValue<ScrollState>& state,
              const std::function<void(ScrollState)>& on_scroll, const ZXValue<ScrollbarMode>& mode,
              const ZXValue<bool>& enabled) {
    return std::move(*this).Then(ScrollModifiers(orientation, state, on_scroll, enabled, mode));
  }
};

}  // namespace zxui
