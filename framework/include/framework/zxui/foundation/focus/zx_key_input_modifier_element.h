#pragma once

#include <memory>

#include "framework/zxui/foundation/focus/zx_key_input_event_node.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

namespace zxui {

// Gives a view key handlers, which see the key events while focus is on the view or inside it.
class KeyInputEventModifierElement : public ModifierElement,
                                     public ModifierLocalConsumer,
                                     public SimpleModifierLocalProvider<KeyInputEventNode> {
 public:
  static const ModifierLocal<KeyInputEventNode> key_input_event_node;

  // Either handler may be empty.
  KeyInputEventModifierElement(KeyEventHandler on_preview_key_event, KeyEventHandler on_key_event);
  explicit KeyInputEventModifierElement(std::shared_ptr<KeyInputEventNode> node);

  const std::shared_ptr<KeyInputEventNode>& GetNode() const;

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;
  std::shared_ptr<KeyInputEventNode> Provide() override;
};

}  // namespace zxui
