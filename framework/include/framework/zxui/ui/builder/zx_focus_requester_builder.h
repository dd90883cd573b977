#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Lets code move the focus to a view.
template <typename Host>
class FocusRequesterModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
