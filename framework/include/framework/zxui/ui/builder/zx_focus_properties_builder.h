#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Controls whether a view takes the focus, and where the focus goes from it.
template <typename Host>
class FocusPropertiesModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
