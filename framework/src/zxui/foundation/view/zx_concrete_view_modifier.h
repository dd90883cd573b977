#pragma once

#include "framework/zxui/foundation/modifier/zx_modifier_object.h"

namespace zxui {

// The property that says whether accessibility describes a view by its native view.
inline constexpr char kNativeSemanticsNodeProperty[] = "native_semantics_node";

// Says whether accessibility should describe the view by its native view, unless `modifier`
// already says so.
ModifierObject WithNativeSemanticsDefault(ModifierObject modifier, bool native);

}  // namespace zxui
