#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

class LayoutCoordinates;

namespace internal {
ElementPtr MakeOnPlaced(std::function<void(const Rect&)> callback,
                        const ZXValue<bool>& position_aware);
ElementPtr MakeOnPlaced(std::function<void(const Offset&, const ZXPSize&)> callback,
                        const ZXValue<bool>& position_aware);
ElementPtr MakeOnSelfPlaced(
    std::function<void(const std::shared_ptr<LayoutCoordinates>&)> callback);
}  // namespace internal

// Reports where the box at this place in the chain was put, in pixels from the root's corner.
template <typename Host>
class OnPlacedModifierT : public virtual ModifierBaseT<Host> {
 public:
  // Called after every placement and, while `position_aware`, also when an ancestor moves the box.
  Host OnPlaced(std::function<void(const Rect&)> callback,
                const ZXValue<bool>& position_aware = false) && {
    return this->Then(internal::MakeOnPlaced(std::move(callback), position_aware));
  }
  Host OnPlaced(std::function<void(const Offset&, const ZXPSize&)> callback,
                const ZXValue<bool>& position_aware = false) && {
    return this->Then(internal::MakeOnPlaced(std::move(callback), position_aware));
  }
  // The coordinates may be kept and asked later.
  Host OnSelfPlaced(std::function<void(const std::shared_ptr<LayoutCoordinates>&)> callback) && {
    return this->Then(internal::MakeOnSelfPlaced(std::move(callback)));
  }
};

}  // namespace zxui
