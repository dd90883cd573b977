#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeOnSizeChanged(std::function<void(ZXPSize)> callback, bool only_on_change);
}  // namespace internal

// Reports the size, in pixels, of the box at this place in the chain.
template <typename Host>
class OnSizeChangedModifierT : public virtual ModifierBaseT<Host> {
 public:
  // Called for the first size and for each different one.
  Host OnSizeChanged(std::function<void(ZXPSize)> callback) {
    return this->Then(internal::MakeOnSizeChanged(std::move(callback), true));
  }
  // Called after every measure.
  Host OnMeasured(std::function<void(ZXPSize)> callback) {
    return this->Then(internal::MakeOnSizeChanged(std::move(callback), false));
  }
};

}  // namespace zxui
