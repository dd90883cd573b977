#pragma once

#include <string>

#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// For the hosts of views that can show a tool tip; they derive it after ModifierT.
template <typename Host>
class TooltipModifierT : public virtual ModifierBaseT<Host> {
 public:
  // Shown while the mouse rests on the view.
  Host Tooltip(const ZXValue<std::string>& text) && { return this->ThenProperty("tooltip", text); }
};

}  // namespace zxui
