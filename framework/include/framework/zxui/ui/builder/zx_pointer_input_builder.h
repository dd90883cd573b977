#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Handles the pointer events over a view.
template <typename Host>
class PointerInputModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
