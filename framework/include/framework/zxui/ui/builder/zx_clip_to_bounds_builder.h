#pragma once

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakeClipToBounds(const ZXValue<bool>& clip);
}  // namespace internal

// Cuts off what a view draws outside its bounds.
template <typename Host>
class ClipToBoundsModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host ClipToBounds(const ZXValue<bool>& clip = true) && {
    return this->Then(internal::MakeClipToBounds(clip));
  }
};

}  // namespace zxui
