#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/pointer/zx_pointer_input_modifier.h"

namespace zxui {

class MutableInteractionSource;

// Reports that a hovering pointer came over the view or left it: first as a HoverInteraction, then
// through the function. Enter and exit strictly alternate, and nothing is consumed.
class HoverableModifierElement : public PointerInputModifierElement {
 public:
  // The functions and the source may be empty.
  HoverableModifierElement(ZXValue<bool> enabled, std::function<void()> on_enter,
                           std::function<void()> on_exit,
                           std::shared_ptr<MutableInteractionSource> interaction_source = nullptr);
};

}  // namespace zxui
