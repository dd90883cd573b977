#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/pointer/zx_pointer_input_modifier.h"

namespace zxui {

class MutableInteractionSource;

// Turns a tap into a call of `on_click`; of nested clickables only the innermost clicks. A click
// emits Press and Release before the call, a press that ends otherwise emits Press and Cancel, and
// hovering emits Enter and Exit.
class ClickableModifierElement : public PointerInputModifierElement {
 public:
  // The function and the source may be empty.
  ClickableModifierElement(ZXValue<bool> enabled, std::function<void()> on_click,
                           std::shared_ptr<MutableInteractionSource> interaction_source = nullptr);
};

}  // namespace zxui
