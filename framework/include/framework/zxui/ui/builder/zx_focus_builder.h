#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

class MutableInteractionSource;

namespace internal {
ModifierObject MakeFocusable(const ZXValue<bool>& enabled,
                             std::shared_ptr<MutableInteractionSource> source,
                             const ZXValue<bool>& focusable_in_touch_mode);
ModifierObject MakeFocusTarget(std::function<ZXObservableObject()> deactivation);
ModifierObject MakeFocusGroup();
}  // namespace internal

// Lets a view take the keyboard focus. Each call makes one focus target, which is configured by the
// FocusProperties(), FocusRequester() and OnFocusEvent() calls written before it.
template <typename Host>
class FocusModifierT : public virtual ModifierBaseT<Host> {
 public:
  // While focused, the view tells `source` and accessibility tools so, is scrolled into sight, and
  // keeps its item of a lazy list alive.
  Host Focusable(const ZXValue<bool>& enabled = true,
                 std::shared_ptr<MutableInteractionSource> source = nullptr,
                 const ZXValue<bool>& focusable_in_touch_mode = true) {
    return std::move(*this).Then(
        internal::MakeFocusable(enabled, std::move(source), focusable_in_touch_mode));
  }
  // The same, but a touch takes the focus away, and it is refused until the next mouse press.
  Host FocusableInNonTouchMode(const ZXValue<bool>& enabled = true,
                               std::shared_ptr<MutableInteractionSource> source = nullptr) {
    return Focusable(enabled, std::move(source), false);
  }

  // The bare target. `deactivation` is called when the view is first mounted and gives a boolean:
  // the target refuses focus while that is true.
  Host FocusTarget(std::function<ZXObservableObject()> deactivation = nullptr) {
    return std::move(*this).Then(internal::MakeFocusTarget(std::move(deactivation)));
  }

  // A target that never holds focus itself. Moves leave it only when nothing inside it is left.
  Host FocusGroup() { return std::move(*this).Then(internal::MakeFocusGroup()); }
};

}  // namespace zxui
