#pragma once

#include "framework/zxui/foundation/focus/zx_reset_focus_elements.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Closes a focus target: starts with the three reset elements, in their declared order, so that
// no focus properties, focus-event callback or requester written before it reaches further in.
class ResetFocusTargetModifier final : public virtual ModifierBaseT<ResetFocusTargetModifier> {
 public:
  KELMAR_MODIFIER_HOST(ResetFocusTargetModifier);
};

}  // namespace zxui
