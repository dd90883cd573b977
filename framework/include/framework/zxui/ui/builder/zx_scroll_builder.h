#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Makes the content of a view scroll.
template <typename Host>
class ScrollModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
