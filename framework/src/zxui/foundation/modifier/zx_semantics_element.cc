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
std::shared_ptr<SemanticsNode> MakePooledNode(Arguments&&... arguments) {
  return std::allocate_shared<SemanticsNode>(base::PoolAllocator<SemanticsNode>(),
                                             std::forward<Arguments>(arguments)...);
}

}  // namespace

// A clone's node is made of the clone's own handle on the value, and subscribes to nothing.
ModifierElementContext* SemanticsModifierElementContext::Clone() const {
  auto* clone = CloneAs<SemanticsModifierElementContext>();
  if (node) clone->node = node->Clone();
  clone->key = key;
  clone->id = id;
  clone->policy = policy;
  clone->carries_id = carries_id;
  return clone;
}

SemanticsModifierElement::SemanticsModifierElement(const char* key, ZXObservableObject&& value,
                                                   SemanticsPropertyMergePolicy policy)
    : ModifierElement(kSemanticsElement, kModifierTreeNode, "", std::move(value),
                      embedded_context()) {
  SemanticsModifierElementContext& data = context();
  if (std::string_view(key) == semantics_key::kId) {
    data.id = property().Value().AsInt32();
    data.carries_id = true;
    return;
  }
  data.id = SemanticsNode::GenerateId();
  data.key = ModifierElementName(key);
  data.policy = policy;
  if (property().IsStateless()) return;
  // A value that changes reports each change from the start.
  MakeNode();
  data.node->property().AsObserver(
      [&node = *data.node](const Variant&) { ReportPropertyChange(node); }, false);
}

// Others may hold the node for longer.
SemanticsModifierElement::~SemanticsModifierElement() {
  if (const auto& node = context().node) node->property().UnObserve();
}

SemanticsModifierElementContext& SemanticsModifierElement::context() const {
  return *element_context<SemanticsModifierElementContext>();
}

void SemanticsModifierElement::MakeNode() const {
  SemanticsModifierElementContext& data = context();
  data.chain = nullptr;
  data.node = data.carries_id
                  ? MakePooledNode(data.id)
                  : MakePooledNode(data.id, data.key.str(), property().Clone(), data.policy);
}

std::shared_ptr<SemanticsNode> SemanticsModifierElement::GetNode() const {
  SemanticsModifierElementContext& data = context();
  if (!data.node && data.chain) data.chain->TakeWaitingNodes();
  if (!data.node) MakeNode();
  return data.node;
}

std::shared_ptr<ModifierTreeNode> SemanticsModifierElement::GetModifierTreeNode() {
  return GetNode();
}

bool SemanticsModifierElement::CanNodeWait() const { return !context().node; }

void SemanticsModifierElement::Wait(ModifierTreeNodeChain* chain) { context().chain = chain; }

}  // namespace zxui
