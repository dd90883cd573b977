#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Reports the focus state of a view.
template <typename Host>
class FocusEventModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
