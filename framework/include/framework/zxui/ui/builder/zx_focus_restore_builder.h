#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Gives the focus back to the child that last held it.
template <typename Host>
class FocusRestoreModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
