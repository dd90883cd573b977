#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/foundation/view/zx_key_event.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeKeyInput(KeyEventHandler on_preview, KeyEventHandler on_key);
ElementPtr MakeKeyInput(KeyEventType type, KeyEventHandler on_key);
ModifierObject MakeConfirm(std::function<bool()> on_confirm);
}  // namespace internal

// Handles the keys that are pressed while focus is on the view or inside it. Previews run from the
// root inwards, then the other handlers from the focused view outwards, until one returns true.
template <typename Host>
class KeyInputEventModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host OnKeyEvent(KeyEventHandler handler) {
    return this->Then(internal::MakeKeyInput(nullptr, std::move(handler)));
  }
  Host OnPreviewKeyEvent(KeyEventHandler handler) {
    return this->Then(internal::MakeKeyInput(std::move(handler), nullptr));
  }
  // Also called for each repeat of a held key.
  Host OnKeyDown(KeyEventHandler handler) {
    return this->Then(internal::MakeKeyInput(KeyEventType::kKeyDown, std::move(handler)));
  }
  Host OnKeyUp(KeyEventHandler handler) {
    return this->Then(internal::MakeKeyInput(KeyEventType::kKeyUp, std::move(handler)));
  }

  // Enter, Space or the direction pad's centre went down while the next focus target in the chain
  // is itself focused.
  Host OnConfirm(std::function<bool()> on_confirm) {
    return std::move(*this).Then(internal::MakeConfirm(std::move(on_confirm)));
  }
};

}  // namespace zxui
