#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Handles the keys that reach a view.
template <typename Host>
class KeyInputEventModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
