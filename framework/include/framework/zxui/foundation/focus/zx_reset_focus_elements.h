#pragma once

#include <memory>

#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

// The elements that close a focus target: each keeps one kind of focus element written before the
// target from reaching the targets further in.
namespace zxui {

class FocusPropertiesNode;
class FocusRequesterNode;
class OnFocusEventNode;

// Ends the reach of focus properties.
class ResetPropertiesElement final : public ModifierElement,
                                     public SimpleModifierLocalProvider<FocusPropertiesNode> {
 public:
  ResetPropertiesElement();
  std::shared_ptr<FocusPropertiesNode> Provide() override;
};

// Ends the reach of focus-event callbacks.
class ResetFocusEventElement final : public ModifierElement,
                                     public SimpleModifierLocalProvider<OnFocusEventNode> {
 public:
  ResetFocusEventElement();
  std::shared_ptr<OnFocusEventNode> Provide() override;
};

// Ends the reach of a focus requester.
class ResetFocusFocusRequesterModifierElement final
    : public ModifierElement,
      public SimpleModifierLocalProvider<FocusRequesterNode> {
 public:
  ResetFocusFocusRequesterModifierElement();
  std::shared_ptr<FocusRequesterNode> Provide() override;
};

}  // namespace zxui
