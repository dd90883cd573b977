#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Answers the requests of descendants to be brought into sight.
template <typename Host>
class BringIntoViewResponderModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
