#pragma once

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// Keeps the focused descendant of a scrolling view in sight.
template <typename Host>
class ContentInViewModifierT : public virtual ModifierBaseT<Host> {};

}  // namespace zxui
