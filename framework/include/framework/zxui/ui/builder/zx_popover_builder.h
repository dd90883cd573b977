#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Anchors a popover to a view.
template <typename Host>
class PopoverModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
