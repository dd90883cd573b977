#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeScrollable(ScrollOrientation orientation, const ZXValue<ScrollableState>& state,
                          std::function<void(double)> on_range);
ElementPtr MakeScrollableContainer();
}  // namespace internal

// The layout half of scrolling, with no input, clipping or scrollbar.
template <typename Host>
class ScrollableModifierT : public virtual ModifierBaseT<Host> {
 public:
  // Lets the content be as long as it likes and shifts it by `state`. After each measure `on_range`
  // is told by how much the content exceeds the view.
  Host Scrollable(ScrollOrientation orientation, const ZXValue<ScrollableState>& state,
                  std::function<void(double)> on_range = {}) && {
    return this->Then(internal::MakeScrollable(orientation, state, std::move(on_range)));
  }
  Host HorizontalScrollable(const ZXValue<ScrollableState>& state,
                            std::function<void(double)> on_range = {}) && {
    return std::move(*this).Scrollable(ScrollOrientation::kHorizontal, state, std::move(on_range));
  }
  Host VerticalScrollable(const ZXValue<ScrollableState>& state,
                          std::function<void(double)> on_range = {}) && {
    return std::move(*this).Scrollable(ScrollOrientation::kVertical, state, std::move(on_range));
  }

  // Tells the views inside that they are in something that scrolls.
  Host ScrollableContainer() { return this->Then(internal::MakeScrollableContainer()); }
};

}  // namespace zxui
