#include "framework/zxui/foundation/modifier/zx_semantics_element.h"

#include <new>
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

// A recipe takes no more room than the node that it stands for.
static_assert(sizeof(SemanticsModifierElementContext) ==
              sizeof(ModifierElementContext) + sizeof(std::shared_ptr<SemanticsNode>) + 8);

SemanticsModifierElementContext::SemanticsModifierElementContext() : recipe_() {}

SemanticsModifierElementContext::~SemanticsModifierElementContext() {
  if (made_) {
    node_.~shared_ptr();
  } else {
    recipe_.~Recipe();
  }
}

const std::shared_ptr<SemanticsNode>& SemanticsModifierElementContext::node() const {
  static const std::shared_ptr<SemanticsNode> kNone;
  return made_ ? node_ : kNone;
}

void SemanticsModifierElementContext::SetNode(std::shared_ptr<SemanticsNode> node) {
  if (!made_) {
    recipe_.~Recipe();
    new (&node_) std::shared_ptr<SemanticsNode>();
    made_ = true;
  }
  node_ = std::move(node);
}

ModifierTreeNodeChain* SemanticsModifierElementContext::chain() const {
  return made_ ? nullptr : recipe_.chain;
}

void SemanticsModifierElementContext::SetChain(ModifierTreeNodeChain* chain) {
  if (!made_) recipe_.chain = chain;
}

const ModifierElementName& SemanticsModifierElementContext::key() const {
  static const ModifierElementName kNone;
  return made_ ? kNone : recipe_.key;
}

void SemanticsModifierElementContext::SetKey(ModifierElementName key) {
  if (!made_) recipe_.key = std::move(key);
}

// A clone's node is made of the clone's own handle on the value, and subscribes to nothing.
ModifierElementContext* SemanticsModifierElementContext::Clone() const {
  auto* clone = CloneAs<SemanticsModifierElementContext>();
  clone->id_ = id_;
  clone->policy_ = policy_;
  clone->carries_id_ = carries_id_;
  if (made_) {
    clone->SetNode(node_->Clone());
  } else {
    clone->SetKey(recipe_.key);
  }
  return clone;
}

SemanticsModifierElement::SemanticsModifierElement(const char* key, ZXObservableObject&& value,
                                                   SemanticsPropertyMergePolicy policy)
    : ModifierElement(kSemanticsElement, kModifierTreeNode, "", std::move(value),
                      embedded_context()) {
  SemanticsModifierElementContext& data = context();
  if (std::string_view(key) == semantics_key::kId) {
    data.SetId(property().Value().AsInt32());
    data.MarkCarriesId();
    return;
  }
  data.SetId(SemanticsNode::GenerateId());
  data.SetKey(ModifierElementName(key));
  data.SetPolicy(policy);
  if (property().IsStateless()) return;
  // A value that changes reports each change from the start.
  MakeNode();
  data.node()->property().AsObserver(
      [&node = *data.node()](const Variant&) { ReportPropertyChange(node); }, false);
}

// Others may hold the node for longer.
SemanticsModifierElement::~SemanticsModifierElement() {
  if (const auto& node = context().node()) node->property().UnObserve();
}

SemanticsModifierElementContext& SemanticsModifierElement::context() const {
  return *element_context<SemanticsModifierElementContext>();
}

void SemanticsModifierElement::MakeNode() const {
  SemanticsModifierElementContext& data = context();
  if (data.carries_id()) {
    data.SetNode(MakePooledNode(data.id()));
  } else {
    const ModifierElementName key = data.key();
    data.SetNode(MakePooledNode(data.id(), key.str(), property().Clone(), data.policy()));
  }
}

std::shared_ptr<SemanticsNode> SemanticsModifierElement::GetNode() const {
  SemanticsModifierElementContext& data = context();
  if (!data.node() && data.chain()) data.chain()->TakeWaitingNodes();
  if (!data.node()) MakeNode();
  return data.node();
}

std::shared_ptr<ModifierTreeNode> SemanticsModifierElement::GetModifierTreeNode() {
  return GetNode();
}

bool SemanticsModifierElement::CanNodeWait() const { return !context().node(); }

void SemanticsModifierElement::Wait(ModifierTreeNodeChain* chain) { context().SetChain(chain); }

}  // namespace zxui
