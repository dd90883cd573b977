/*
 * Links key handlers into a chain of nodes that follows the nesting of the views. An element holds
 * one node, provides it inwards and, when the modifier locals are updated, reparents it to the
 * node found in its scope. The two event methods of a node run its own handler and report whether
 * that took the event; they do not pass it on to the parent.
 */
#include "framework/zxui/foundation/focus/zx_key_input_modifier_element.h"

#include <utility>

namespace zxui {
namespace {

struct KeyInputEventModifierElementContext final : ModifierElementContext {
  ModifierElementContext* Clone() const override {
    auto* clone = CloneAs<KeyInputEventModifierElementContext>();
    // A separate node is needed because each element reparents the one it holds.
    clone->node = node->Clone();
    return clone;
  }

  std::shared_ptr<KeyInputEventNode> node;
};

using Context = KeyInputEventModifierElementContext;

}  // namespace

KeyInputEventNode::KeyInputEventNode(KeyEventHandler on_preview_key_event,
                                     KeyEventHandler on_key_event)
    : on_preview_key_event_(std::move(on_preview_key_event)),
      on_key_event_(std::move(on_key_event)) {}

KeyInputEventNode::~KeyInputEventNode() = default;

bool KeyInputEventNode::OnPreviewKeyEvent(const KeyEvent& event) const {
  // Without a handler the event counts as not handled.
  return on_preview_key_event_ && on_preview_key_event_(event);
}

bool KeyInputEventNode::OnKeyEvent(const KeyEvent& event) const {
  return on_key_event_ && on_key_event_(event);
}

// Copies the handlers alone; the parent link is left to the update of the element that receives
// the clone.
std::shared_ptr<KeyInputEventNode> KeyInputEventNode::Clone() const {
  return std::make_shared<KeyInputEventNode>(on_preview_key_event_, on_key_event_);
}

const ModifierLocal<KeyInputEventNode> KeyInputEventModifierElement::key_input_event_node;

KeyInputEventModifierElement::KeyInputEventModifierElement(KeyEventHandler on_preview_key_event,
                                                           KeyEventHandler on_key_event)
    : KeyInputEventModifierElement(std::make_shared<KeyInputEventNode>(
          std::move(on_preview_key_event), std::move(on_key_event))) {}

KeyInputEventModifierElement::KeyInputEventModifierElement(std::shared_ptr<KeyInputEventNode> node)
    : ModifierElement(kKeyInputEventElement, kModifierLocalProvider | kModifierLocalConsumer, "",
                      new Context),
      SimpleModifierLocalProvider(&key_input_event_node) {
  // Must not be null, since cloning and the update of the locals both dereference it.
  element_context<Context>()->node = std::move(node);
}

const std::shared_ptr<KeyInputEventNode>& KeyInputEventModifierElement::GetNode() const {
  return element_context<Context>()->node;
}

void KeyInputEventModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  GetNode()->Reparent(scope.Get(key_input_event_node));
}

std::shared_ptr<KeyInputEventNode> KeyInputEventModifierElement::Provide() { return GetNode(); }

}  // namespace zxui
