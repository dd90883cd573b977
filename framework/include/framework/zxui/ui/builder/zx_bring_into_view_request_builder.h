#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Lets code have a view scrolled into sight.
template <typename Host>
class BringIntoViewRequestModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
