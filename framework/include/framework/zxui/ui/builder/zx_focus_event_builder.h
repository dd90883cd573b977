#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/foundation/focus/focus_state.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeFocusEvent(std::function<void(const FocusState&)> callback);
}  // namespace internal

// Reports the state of the next focus target, in this chain or in the views inside.
template <typename Host>
class FocusEventModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host OnFocusEvent(std::function<void(const FocusState&)> callback) {
    return this->Then(internal::MakeFocusEvent(std::move(callback)));
  }
};

}  // namespace zxui
