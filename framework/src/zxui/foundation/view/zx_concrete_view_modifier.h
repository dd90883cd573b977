#pragma once

#include "framework/zxui/foundation/modifier/zx_modifier_object.h"

namespace zxui {

// Says whether accessibility should describe the view by its native view, unless `modifier`
// already says so.
ModifierObject WithNativeSemanticsDefault(ModifierObject modifier, bool native);

}  // namespace zxui
