#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Shares scrolling between nested views.
template <typename Host>
class NestedScrollModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
