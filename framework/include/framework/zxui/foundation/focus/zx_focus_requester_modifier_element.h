#pragma once

#include <memory>

#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

namespace zxui {

class FocusRequesterNode;

// Binds a requester to the topmost focus targets after this element, for as long as it lives.
class FocusRequesterModifierElement : public ModifierElement,
                                      public ModifierLocalConsumer,
                                      public SimpleModifierLocalProvider<FocusRequesterNode> {
 public:
  static const ModifierLocal<FocusRequesterNode> local_focus_requester_node_key;

  explicit FocusRequesterModifierElement(std::shared_ptr<FocusRequester> requester);
  ~FocusRequesterModifierElement() override;

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;
  std::shared_ptr<FocusRequesterNode> Provide() override;
};

}  // namespace zxui
