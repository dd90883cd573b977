/*
 * Cuts a subtree off from the focus nodes further out. Each element provides null under the key
 * that the matching focus element uses, so a lookup from inside finds no outer node and the chains
 * of properties, events and requesters end here. The elements only provide; they do not read the
 * value they cover.
 */
#include "framework/zxui/foundation/focus/zx_reset_focus_elements.h"

#include "framework/zxui/foundation/focus/zx_focus_event_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_properties_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_requester_modifier_element.h"

namespace zxui {

ResetPropertiesElement::ResetPropertiesElement()
    : ModifierElement(kFocusPropertiesElement, kModifierLocalProvider),
      SimpleModifierLocalProvider(&FocusPropertiesModifierElement::focus_properties_node_key) {}

std::shared_ptr<FocusPropertiesNode> ResetPropertiesElement::Provide() { return nullptr; }

ResetFocusEventElement::ResetFocusEventElement()
    : ModifierElement(kFocusEventElement, kModifierLocalProvider),
      SimpleModifierLocalProvider(&FocusEventModifierElement::local_focus_event_node_key) {}

// Focus events from inside thus stop here and do not reach the callbacks further out.
std::shared_ptr<OnFocusEventNode> ResetFocusEventElement::Provide() { return nullptr; }

ResetFocusFocusRequesterModifierElement::ResetFocusFocusRequesterModifierElement()
    : ModifierElement(kFocusRequesterElement, kModifierLocalProvider),
      SimpleModifierLocalProvider(&FocusRequesterModifierElement::local_focus_requester_node_key) {}

std::shared_ptr<FocusRequesterNode> ResetFocusFocusRequesterModifierElement::Provide() {
  return nullptr;
}

}  // namespace zxui
