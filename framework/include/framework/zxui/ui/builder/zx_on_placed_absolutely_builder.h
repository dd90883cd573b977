#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeOnPlacedAbsolutely(std::function<void(const Rect&)> callback,
                                  const ZXValue<bool>& position_aware);
}  // namespace internal

// Reports where on the screen the box at this place in the chain is.
template <typename Host>
class OnPlacedAbsolutelyModifierT : public virtual ModifierBaseT<Host> {
 public:
  // Called whenever the bounds change, also by a move of the window, while `position_aware`.
  Host OnPlacedAbsolutely(std::function<void(const Rect&)> callback,
                          const ZXValue<bool>& position_aware = true) && {
    return this->Then(internal::MakeOnPlacedAbsolutely(std::move(callback), position_aware));
  }
};

}  // namespace zxui
