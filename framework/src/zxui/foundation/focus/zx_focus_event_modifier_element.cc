/*
 * Reports focus changes to a callback and passes them outwards. Each element owns one node,
 * provides it to the elements inside, and links it to the node found in its own scope, which forms
 * a chain that OnFocusEvent climbs.
 */
#include "framework/zxui/foundation/focus/zx_focus_event_modifier_element.h"

#include <utility>

#include "base/log.h"

namespace zxui {
namespace {

struct OnFocusEventElementContext final : ModifierElementContext {
  ModifierElementContext* Clone() const override {
    KLOG(kError) << "do not support clone";
    return nullptr;
  }

  const std::shared_ptr<OnFocusEventNode> node = std::make_shared<OnFocusEventNode>();
};

}  // namespace

void OnFocusEventNode::OnFocusEvent(const FocusState& state) const {
  if (callback_) callback_(state);
  // The own callback runs first, then the enclosing ones from the inside out. The parent is held
  // weakly, so the chain ends at a node that is already gone.
  if (const auto parent = parent_.lock()) parent->OnFocusEvent(state);
}

void OnFocusEventNode::SetCallback(std::function<void(const FocusState&)> callback) {
  callback_ = std::move(callback);
}

const ModifierLocal<OnFocusEventNode> FocusEventModifierElement::local_focus_event_node_key;

FocusEventModifierElement::FocusEventModifierElement(
    std::function<void(const FocusState&)> callback)
    : ModifierElement(kFocusEventElement, kModifierLocalProvider | kModifierLocalConsumer, "",
                      new OnFocusEventElementContext),
      SimpleModifierLocalProvider(&local_focus_event_node_key) {
  // The base constructor has taken the new context by now, so its node exists.
  element_context<OnFocusEventElementContext>()->node->SetCallback(std::move(callback));
}

void FocusEventModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  // While a view is unmounted its target has yet to report that it lost focus, also further out.
  if (scope.GetLayoutNode()) Provide()->SetParent(scope.Get(local_focus_event_node_key));
}

std::shared_ptr<OnFocusEventNode> FocusEventModifierElement::Provide() {
  return element_context<OnFocusEventElementContext>()->node;
}

}  // namespace zxui
