#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Lets content be larger than its view along one axis, and shifts it.
template <typename Host>
class ScrollableModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
