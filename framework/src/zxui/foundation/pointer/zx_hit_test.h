#pragma once

#include <memory>
#include <vector>

#include "framework/zxui/foundation/pointer/zx_pointer_input_modifier.h"

namespace zxui {

// The pointer-input nodes under a position, outermost first. Each lies inside the one before it.
using HitTestResult = std::vector<std::shared_ptr<PointerInputModifierNode>>;

// Appends to `result` what is under `position`, which is in the root's coordinates. Of overlapping
// siblings the last one that holds a hit wins.
void HitTestRoot(const LayoutNode& root, Offset position, HitTestResult& result);

}  // namespace zxui
