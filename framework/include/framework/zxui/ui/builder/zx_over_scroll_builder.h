#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Shows that content was dragged beyond its end.
template <typename Host>
class OverScrollModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
