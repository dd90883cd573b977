#include "framework/zxui/foundation/modifier/zx_semantics_element.h"

#include <string_view>
#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_semantics_owner.h"

namespace zxui {
namespace {

void ReportPropertyChange(SemanticsNode& node) {
  const LayoutNode* layout_node = node.layout_node();
  if (Owner* owner = layout_node ? layout_node->GetOwner() : nullptr) {
    owner->GetSemanticsOwner()->OnSemanticsPropertyChanged(node.shared_from_this());
  }
}

// Nodes are made as often as their elements, and take their blocks from a pool too.
template <typename... Arguments>
std::shared_ptr<SemanticsNode> MakeNode(Arguments&&... arguments) {
  return std::allocate_shared<SemanticsNode>(base::PoolAllocator<SemanticsNode>(),
                                             std::forward<Arguments>(arguments)...);
}

}  // namespace

ModifierElementContext* SemanticsModifierElementContext::Clone() const {
  auto* clone = CloneAs<SemanticsModifierElementContext>();
  clone->node = node->Clone();
  return clone;
}

SemanticsModifierElement::SemanticsModifierElement(const char* key, ZXObservableObject&& value,
                                                   SemanticsPropertyMergePolicy policy)
    : ModifierElement(kSemanticsElement, kModifierTreeNode, "", std::move(value),
                      embedded_context()) {
  auto& node = element_context<SemanticsModifierElementContext>()->node;
  if (std::string_view(key) == semantics_key::kId) {
    node = MakeNode(property().Value().AsInt32());
    return;
  }
  node = MakeNode(SemanticsNode::GenerateId(), key, property().Clone(), policy);
  if (property().IsStateless()) return;
  node->property().AsObserver([&node = *node](const Variant&) { ReportPropertyChange(node); },
                              false);
}

// Others may hold the node for longer.
SemanticsModifierElement::~SemanticsModifierElement() { GetNode()->property().UnObserve(); }

std::shared_ptr<SemanticsNode> SemanticsModifierElement::GetNode() const {
  return element_context<SemanticsModifierElementContext>()->node;
}

std::shared_ptr<ModifierTreeNode> SemanticsModifierElement::GetModifierTreeNode() {
  return GetNode();
}

}  // namespace zxui
