#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/focus/focus_state.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

namespace zxui {

// One focus-event callback, linked to the next one further out.
class OnFocusEventNode {
 public:
  // Calls this node's callback, then those further out. Hold a shared pointer to the node.
  void OnFocusEvent(const FocusState& state) const;

  void SetCallback(std::function<void(const FocusState&)> callback);
  void SetParent(const std::shared_ptr<OnFocusEventNode>& parent) { parent_ = parent; }

 private:
  std::function<void(const FocusState&)> callback_;
  std::weak_ptr<OnFocusEventNode> parent_;
};

// Reports the state of the next focus target to a callback, which may be empty. A target starts
// Inactive without a report, and may report one state more than once.
class FocusEventModifierElement : public ModifierElement,
                                  public SimpleModifierLocalProvider<OnFocusEventNode>,
                                  public ModifierLocalConsumer {
 public:
  static const ModifierLocal<OnFocusEventNode> local_focus_event_node_key;

  explicit FocusEventModifierElement(std::function<void(const FocusState&)> callback);

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;
  std::shared_ptr<OnFocusEventNode> Provide() override;
};

}  // namespace zxui
