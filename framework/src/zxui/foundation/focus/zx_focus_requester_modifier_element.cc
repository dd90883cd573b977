/*
 * Binds a requester to a place in the focus tree. The element attaches its node to the requester
 * for as long as it lives, offers the node to the elements inside and links it to the one further
 * out. With each update of the locals the node also learns the owner of the current view, which
 * serves as its frame scheduler.
 */
#include "framework/zxui/foundation/focus/zx_focus_requester_modifier_element.h"

#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "zxui/foundation/focus/focus_requester_impl.h"
#include "zxui/foundation/focus/focus_requester_node.h"

namespace zxui {
namespace {

// A clone is a further binding of the same requester.
struct FocusRequesterModifierElementContext final : ModifierElementContext {
  ModifierElementContext* Clone() const override {
    auto* clone = CloneAs<FocusRequesterModifierElementContext>();
    clone->node->Attach(node->requester());
    return clone;
  }

  const std::shared_ptr<FocusRequesterNode> node = std::make_shared<FocusRequesterNode>();
};

using Context = FocusRequesterModifierElementContext;

}  // namespace

const ModifierLocal<FocusRequesterNode>
    FocusRequesterModifierElement::local_focus_requester_node_key;

FocusRequesterModifierElement::FocusRequesterModifierElement(
    std::shared_ptr<FocusRequester> requester)
    : ModifierElement(kFocusRequesterElement, kModifierLocalProvider | kModifierLocalConsumer, "",
                      new Context),
      SimpleModifierLocalProvider(&local_focus_requester_node_key) {
  element_context<Context>()->node->Attach(requester);
}

FocusRequesterModifierElement::~FocusRequesterModifierElement() {
  // Others may still hold the node through Provide(), so the binding is ended here rather than
  // when the node dies.
  element_context<Context>()->node->Detach();
}

void FocusRequesterModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  const auto node = Provide();
  node->SetParent(scope.Get(local_focus_requester_node_key));
  const LayoutNode* layout_node = scope.GetLayoutNode();
  // Null while there is no layout node, so that the node does not keep the scheduler of a tree it
  // has left.
  node->SetFrameScheduler(layout_node ? layout_node->GetOwner() : nullptr);
}

std::shared_ptr<FocusRequesterNode> FocusRequesterModifierElement::Provide() {
  return element_context<Context>()->node;
}

}  // namespace zxui
