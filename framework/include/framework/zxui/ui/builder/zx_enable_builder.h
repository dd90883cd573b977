#pragma once

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// For the hosts of views that can be switched off; they derive it after ModifierT.
template <typename Host>
class EnableModifierT : public virtual ModifierBaseT<Host> {
 public:
  // Tells both the view and accessibility tools.
  Host Enabled(const ZXValue<bool>& enabled) && {
    return this->ThenProperty("enabled", enabled).SemanticsEnabled(enabled);
  }
};

}  // namespace zxui
