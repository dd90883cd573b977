#pragma once

#include <utility>

#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ModifierObject MakeFocusRestorer();
}  // namespace internal

// Gives the focus back to the child that last held it, whenever focus enters the next target:
// `FocusRestorer().FocusGroup()`.
template <typename Host>
class FocusRestoreModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host FocusRestorer() { return std::move(*this).Then(internal::MakeFocusRestorer()); }
};

}  // namespace zxui
