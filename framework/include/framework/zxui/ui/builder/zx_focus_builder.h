#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Lets a view take the keyboard focus.
template <typename Host>
class FocusModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
