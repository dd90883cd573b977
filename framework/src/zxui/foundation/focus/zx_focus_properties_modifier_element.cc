/*
 * Carries focus properties down the tree as a modifier local. Each element wraps its properties in
 * a node, provides that node inwards and makes the node it finds in its scope the parent, so a
 * focus target is handed the innermost one. The links are renewed whenever the locals are updated.
 */
#include "framework/zxui/foundation/focus/zx_focus_properties_modifier_element.h"

#include "zxui/foundation/focus/focus_properties_node.h"

namespace zxui {
namespace {

// A clone follows the properties in effect at its source.
struct FocusPropertiesModifierElementContext final : ModifierElementContext {
  ModifierElementContext* Clone() const override {
    auto* clone = CloneAs<FocusPropertiesModifierElementContext>();
    // A node of its own, so the clone can be given another parent than its source has.
    clone->node = std::make_shared<FocusPropertiesNode>(ZXObservableObject(node));
    return clone;
  }

  std::shared_ptr<FocusPropertiesNode> node;
};

using Context = FocusPropertiesModifierElementContext;

}  // namespace

const ModifierLocal<FocusPropertiesNode> FocusPropertiesModifierElement::focus_properties_node_key;

FocusPropertiesModifierElement::FocusPropertiesModifierElement()
    : FocusPropertiesModifierElement(FocusProperties::DefaultFocusProperties.ToVariant()) {}

FocusPropertiesModifierElement::FocusPropertiesModifierElement(const ZXObservableObject& properties)
    : ModifierElement(kFocusPropertiesElement, kModifierLocalProvider | kModifierLocalConsumer, "",
                      properties.Clone(), new Context),
      SimpleModifierLocalProvider(&focus_properties_node_key) {
  // The node gets a clone apart from the one handed to the base.
  element_context<Context>()->node = std::make_shared<FocusPropertiesNode>(properties.Clone());
}

void FocusPropertiesModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  Provide()->SetParent(scope.Get(focus_properties_node_key));
}

std::shared_ptr<FocusPropertiesNode> FocusPropertiesModifierElement::Provide() {
  return element_context<Context>()->node;
}

}  // namespace zxui
