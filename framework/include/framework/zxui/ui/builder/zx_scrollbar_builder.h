#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Shows a scrollbar over a view.
template <typename Host>
class ScrollbarModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
