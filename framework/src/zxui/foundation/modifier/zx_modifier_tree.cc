#include "framework/zxui/foundation/modifier/zx_modifier_tree.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/slab_pool.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_modifier_object.h"
#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "zxui/foundation/layout/zx_layout_node_weak_ref.h"

namespace zxui {
namespace {

using NodePtr = std::shared_ptr<ModifierTreeNode>;

NodePtr FirstFrom(const NodePtr& start, uint32_t mask) {
  for (const NodePtr* node = &start; *node; node = &(*node)->child()) {
    if (!((*node)->aggregated_child_type_set() & mask)) break;
    if ((*node)->type() & mask) return *node;
  }
  return nullptr;
}

TraverseResult VisitChain(const NodePtr& start, uint32_t mask,
                          const std::function<TraverseResult(NodePtr)>& visitor) {
  for (NodePtr node = FirstFrom(start, mask); node; node = node->Next(mask)) {
    if (const TraverseResult result = visitor(node); result != TraverseResult::kContinue) {
      return result;
    }
  }
  return TraverseResult::kContinue;
}

}  // namespace

ModifierTreeNode::ModifierTreeNode(Type type) : type_(type), aggregated_child_type_set_(type) {}

ModifierTreeNode::~ModifierTreeNode() = default;

void ModifierTreeNode::Attach(ModifierTreeNodeChain* chain) {
  if (chain_) KLOG(kError) << "node is already attached";
  chain_ = chain;
}

void ModifierTreeNode::Detach() {
  chain_ = nullptr;
  parent_.reset();
  child_.reset();
}

bool ModifierTreeNode::IsEnabled() const { return true; }

void ModifierTreeNode::SetLayoutCoordinates(const std::shared_ptr<LayoutCoordinates>& coordinates) {
  layout_coordinates_ = coordinates;
}

bool ModifierTreeNode::ChildHasAggregatedType(uint32_t mask) const {
  return child_ && (child_->aggregated_child_type_set_ & mask);
}

void ModifierTreeNode::SetParent(const NodePtr& parent) {
  parent_ = parent;
  if (!parent) return;
  if (parent->child_) KLOG(kError) << "parent already has a child";
  parent->child_ = weak_from_this().lock();
  for (NodePtr outer = parent; outer; outer = outer->parent()) {
    outer->aggregated_child_type_set_ |= type_;
  }
}

LayoutNode* ModifierTreeNode::layout_node() const {
  return chain_ ? chain_->layout_node() : nullptr;
}

bool ModifierTreeNode::IsValid() const {
  return IsMounted() && IsEnabled() && !layout_node()->IsHiddenAggregated();
}

NodePtr ModifierTreeNode::Next(uint32_t mask) const { return FirstFrom(child_, mask); }

void ModifierTreeNode::Traverse(uint32_t mask, bool include_self,
                                const std::function<TraverseResult(NodePtr)>& visitor) {
  if (!chain_) {
    KLOG(kError) << "VisitSubtree called on an unattached node";
    return;
  }
  std::vector<const ModifierTreeNodeChain*> pending;
  const ModifierTreeNodeChain* chain = chain_;
  NodePtr start = include_self ? weak_from_this().lock() : child_;
  while (true) {
    const TraverseResult result = VisitChain(start, mask, visitor);
    if (result == TraverseResult::kStop) return;
    if (result == TraverseResult::kContinue) {
      pending.insert(pending.end(), chain->children().begin(), chain->children().end());
    }
    if (pending.empty()) return;
    chain = pending.back();
    pending.pop_back();
    // Asked first, so that a chain whose nodes wait makes them only for a walk that wants them.
    start = chain->HasType(mask) ? chain->head() : nullptr;
  }
}

void ModifierTreeNode::VisitSubTree(uint32_t mask, bool include_self,
                                    const std::function<void(NodePtr)>& visitor) {
  Traverse(mask, include_self, [&](NodePtr node) {
    visitor(std::move(node));
    return TraverseResult::kContinue;
  });
}

void ModifierTreeNode::TraverseAncestors(uint32_t mask,
                                         const std::function<bool(NodePtr)>& visitor) const {
  NodePtr node = parent();
  for (const ModifierTreeNodeChain* chain = chain_; chain;) {
    for (; node; node = node->parent()) {
      if ((node->type() & mask) && !visitor(node)) return;
    }
    chain = chain->parent();
    if (chain && chain->HasType(mask)) node = chain->tail();
  }
}

// Every view has one, made as its chain is built: it takes a block of its pool.
struct ModifierTreeNodeChain::Contents : base::Pooled<Contents> {
  base::PointerList<ModifierTreeNodeChain> children;
  NodePtr head;
  NodePtr tail;
  // Made for the first listener: few chains have any, and a chain's nodes need no room for them.
  std::unique_ptr<std::vector<std::function<bool()>>> unmount_listeners;
};

namespace {

// Nearly every view has a few semantics elements, whose class is final: comparing their type is
// much cheaper than a cast across the hierarchy.
ModifierTreeNodeElement* AsModifierTreeNodeElement(ModifierElement& element) {
  if (typeid(element) == typeid(SemanticsModifierElement)) {
    return static_cast<SemanticsModifierElement*>(&element);
  }
  return dynamic_cast<ModifierTreeNodeElement*>(&element);
}

// The semantics elements among the tree-node elements of `modifier`, as long as their nodes can
// wait; none when any node cannot.
template <typename Visit>
bool ForEachWaitingElement(const ModifierObject& modifier, const Visit& visit) {
  bool any = false;
  for (const auto& element : modifier.elements()) {
    if (!element->HasFlag(ModifierElement::kModifierTreeNode)) continue;
    if (typeid(*element) != typeid(SemanticsModifierElement)) return false;
    if (!static_cast<SemanticsModifierElement&>(*element).CanNodeWait()) return false;
    any = true;
  }
  if (!any) return false;
  for (const auto& element : modifier.elements()) {
    if (element->HasFlag(ModifierElement::kModifierTreeNode)) {
      visit(static_cast<SemanticsModifierElement&>(*element));
    }
  }
  return true;
}

}  // namespace

ModifierTreeNodeChain::ModifierTreeNodeChain() = default;

ModifierTreeNodeChain::~ModifierTreeNodeChain() {
  // The elements may outlive the chain, and their nodes may yet be made without it.
  if (HasWaitingNodes()) {
    for (const auto& element : WaitingModifier().elements()) {
      if (typeid(*element) == typeid(SemanticsModifierElement)) {
        static_cast<SemanticsModifierElement&>(*element).Wait(nullptr);
      }
    }
    bits_ = 0;
  }
  if (parent_) parent_->RemoveChild(this);
  for (ModifierTreeNodeChain* child : children()) child->parent_ = nullptr;
  for (NodePtr node = head(); node;) {
    NodePtr next = node->child();
    node->Detach();
    node = std::move(next);
  }
  delete contents();
}

const ModifierObject& ModifierTreeNodeChain::WaitingModifier() const {
  return *reinterpret_cast<const ModifierObject*>(bits_ & ~kMarks);
}

ModifierTreeNodeChain::Contents* ModifierTreeNodeChain::contents() const {
  return HasWaitingNodes() ? nullptr : reinterpret_cast<Contents*>(bits_);
}

// Children, listeners and nodes appended by hand join the nodes that wait, which come first.
ModifierTreeNodeChain::Contents& ModifierTreeNodeChain::EnsureContents() {
  TakeWaitingNodes();
  if (!bits_) bits_ = reinterpret_cast<uintptr_t>(new Contents);
  return *contents();
}

const base::PointerList<ModifierTreeNodeChain>& ModifierTreeNodeChain::children() const {
  static const base::PointerList<ModifierTreeNodeChain> kNone;
  const Contents* own = contents();
  return own ? own->children : kNone;
}

const NodePtr& ModifierTreeNodeChain::head() const {
  static const NodePtr kNone;
  TakeWaitingNodes();
  const Contents* own = contents();
  return own ? own->head : kNone;
}

const NodePtr& ModifierTreeNodeChain::tail() const {
  static const NodePtr kNone;
  TakeWaitingNodes();
  const Contents* own = contents();
  return own ? own->tail : kNone;
}

// Nodes wait only where all are semantics nodes.
bool ModifierTreeNodeChain::HasType(uint32_t mask) const {
  if (HasWaitingNodes() && !(mask & ModifierTreeNode::kSemantics)) return false;
  const NodePtr& first = head();
  return first && (first->aggregated_child_type_set() & mask);
}

NodePtr ModifierTreeNodeChain::FirstOf(uint32_t mask) const {
  return HasType(mask) ? FirstFrom(head(), mask) : nullptr;
}

void ModifierTreeNodeChain::AppendNode(NodePtr node) {
  Contents& contents = EnsureContents();
  node->SetParent(contents.tail);
  if (!contents.head) contents.head = node;
  contents.tail = std::move(node);
}

void ModifierTreeNodeChain::AppendNodesOf(const ModifierObject& modifier) {
  // Most views have no tree-node elements; a text has only constant semantics, which no one reads
  // until a screen reader or the inspector asks.
  const bool waits = !HasWaitingNodes() && !contents() &&
                     ForEachWaitingElement(modifier, [this](SemanticsModifierElement& element) {
                       element.Wait(this);
                     });
  if (waits) {
    bits_ = reinterpret_cast<uintptr_t>(&modifier) | kWaiting;
    return;
  }
  AppendNodesNowOf(modifier);
}

void ModifierTreeNodeChain::AppendNodesNowOf(const ModifierObject& modifier) {
  for (const auto& element : modifier.elements()) {
    if (!element->HasFlag(ModifierElement::kModifierTreeNode)) continue;
    ModifierTreeNodeElement* source = AsModifierTreeNodeElement(*element);
    if (auto node = source ? source->GetModifierTreeNode() : nullptr) AppendNode(std::move(node));
  }
}

// The nodes are made as they would have been at once, and attached as a mount since would have
// attached them.
void ModifierTreeNodeChain::TakeWaitingNodes() const {
  if (!HasWaitingNodes()) [[likely]]
    return;
  auto& self = const_cast<ModifierTreeNodeChain&>(*this);
  const ModifierObject& modifier = WaitingModifier();
  const bool mounted = bits_ & kMountedWhileWaiting;
  bits_ = 0;
  self.AppendNodesNowOf(modifier);
  if (!mounted) return;
  for (NodePtr node = head(); node; node = node->child()) node->Attach(&self);
}

void ModifierTreeNodeChain::InsertChild(ModifierTreeNodeChain* child, int index) {
  child->parent_ = this;
  EnsureContents().children.Insert(child, index);
}

void ModifierTreeNodeChain::MoveChild(ModifierTreeNodeChain* child, int from, int to) {
  if (Contents* own = contents()) own->children.Move(child, from, to);
}

void ModifierTreeNodeChain::RemoveChild(ModifierTreeNodeChain* child) {
  if (Contents* own = contents(); own && own->children.Remove(child)) child->parent_ = nullptr;
}

void ModifierTreeNodeChain::AddUnmountListener(std::function<bool()> listener) {
  if (!listener) return;
  auto& listeners = EnsureContents().unmount_listeners;
  if (!listeners) listeners = std::make_unique<std::vector<std::function<bool()>>>();
  listeners->push_back(std::move(listener));
}

void ModifierTreeNodeChain::Mount(LayoutNode* layout_node) {
  if (layout_node_) KLOG(kError) << "chain is already mounted";
  layout_node_ = layout_node;
  if (HasWaitingNodes()) {
    bits_ |= kMountedWhileWaiting;
    return;
  }
  // The nodes stay attached from one mount to the next.
  const NodePtr& first = head();
  if (!first || first->IsMounted()) return;
  for (NodePtr node = first; node; node = node->child()) node->Attach(this);
}

void ModifierTreeNodeChain::UnMount() {
  // A listener may add another, or free the view, so they run from a list of their own.
  if (Contents* own = contents();
      own && own->unmount_listeners && !own->unmount_listeners->empty()) {
    const LayoutNode::WeakRef view(layout_node_);
    auto listeners = std::exchange(*own->unmount_listeners, {});
    for (; !listeners.empty(); listeners.pop_back()) {
      const bool stays = listeners.back()();
      if (view.expired()) return;
      if (stays) {
        auto& kept = *contents()->unmount_listeners;
        kept.insert(kept.begin(), std::move(listeners.back()));
      }
    }
  }
  if (!layout_node_) KLOG(kError) << "chain is not mounted";
  layout_node_ = nullptr;
}

}  // namespace zxui
