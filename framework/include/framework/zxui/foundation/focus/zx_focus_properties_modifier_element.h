#pragma once

#include <memory>

#include "framework/zxui/foundation/focus/focus_properties.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

namespace zxui {

class FocusPropertiesNode;

// Gives the next focus target its FocusProperties. Where several such elements set one entry, the
// outermost wins.
class FocusPropertiesModifierElement : public ModifierElement,
                                       public SimpleModifierLocalProvider<FocusPropertiesNode>,
                                       public ModifierLocalConsumer {
 public:
  static const ModifierLocal<FocusPropertiesNode> focus_properties_node_key;

  // Sets nothing.
  FocusPropertiesModifierElement();
  // `properties` holds a FocusProperties in its variant form.
  explicit FocusPropertiesModifierElement(const ZXObservableObject& properties);

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;
  std::shared_ptr<FocusPropertiesNode> Provide() override;
};

}  // namespace zxui
