/*
 * Finds the provider of a modifier local by walking outward from node to node, and tells the
 * consumers registered on a node when their values may have changed. Attach hands consumers this
 * node's scope to look things up in; Detach hands them the detached scope, where each lookup gives
 * null.
 */
#include "framework/zxui/foundation/modifier/zx_modifier_local_node.h"

#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "zxui/foundation/layout/zx_layout_node_weak_ref.h"

namespace zxui {

DetachedModifierLocalScope& DetachedModifierLocalScope::Instance() {
  static DetachedModifierLocalScope scope;
  return scope;
}

ModifierLocalProvider* DetachedModifierLocalScope::FindModifierLocalProvider(const void* /*key*/) {
  return nullptr;
}

LayoutNode* DetachedModifierLocalScope::GetLayoutNode() const { return nullptr; }

void ModifierLocalConsumerNode::NotifyModifierLocalsUpdated() const {
  consumer_->OnModifierLocalsUpdated(*provider_node_);
}

void ModifierLocalConsumerNode::Detach() const {
  consumer_->OnModifierLocalsUpdated(DetachedModifierLocalScope::Instance());
}

ModifierLocalProviderNode::ModifierLocalProviderNode(LayoutNode* layout_node,
                                                     ModifierLocalProvider* provider)
    : layout_node_(layout_node), provider_(provider) {}

ModifierLocalProviderNode::~ModifierLocalProviderNode() = default;

// Keys are compared by address, and a node without a provider matches none, not even a null key.
bool ModifierLocalProviderNode::IsProviderOfKey(const void* key) const {
  return provider_ && provider_->Key() == key;
}

// Compares the identity of the value object, not its contents.
bool ModifierLocalProviderNode::IsProviderOfValue(const void* value) const {
  return provider_ && provider_->Value().get() == value;
}

void ModifierLocalProviderNode::SetNext(std::unique_ptr<ModifierLocalProviderNode> next) {
  next_ = std::move(next);
}

void ModifierLocalProviderNode::AddConsumer(ModifierLocalConsumerNode consumer) {
  consumers_.push_back(consumer);
}

// Goes first to the previous node of the same chain, then to the last provider of the parent
// layout node; null ends the walk.
ModifierLocalProviderNode* ModifierLocalProviderNode::Outer() const {
  if (prev_) return prev_;
  return layout_node_ ? layout_node_->parent_provider_tail() : nullptr;
}

ModifierLocalProvider* ModifierLocalProviderNode::FindModifierLocalProvider(const void* key) {
  if (IsProviderOfKey(key)) return provider_;
  // A cached null counts as a hit, so a key that no ancestor provides is not searched for again.
  // The node's own provider is checked before this and never cached.
  for (const Lookup& lookup : cache_) {
    if (lookup.key == key) return lookup.provider;
  }
  ModifierLocalProviderNode* outer = Outer();
  // The recursion fills the cache of each mounted node it passes: if C asks B and B asks A, which
  // provides the key, both B and C remember A's provider.
  ModifierLocalProvider* provider = outer ? outer->FindModifierLocalProvider(key) : nullptr;
  // Outside a mounted tree nothing would clear the cache when the ancestors change.
  if (layout_node_ && layout_node_->GetOwner()) cache_.push_back({key, provider});
  return provider;
}

void ModifierLocalProviderNode::Attach() {
  // Cleared before the consumers are told, since they may look up keys during the call and would
  // get old providers.
  cache_.clear();
  NotifyConsumerModifierLocalsUpdated();
}

void ModifierLocalProviderNode::Detach() {
  cache_.clear();
  TellConsumers(&ModifierLocalConsumerNode::Detach);
}

void ModifierLocalProviderNode::onHiddenChanged(bool /*hidden*/) { Attach(); }

void ModifierLocalProviderNode::NotifyConsumerModifierLocalsUpdated() {
  TellConsumers(&ModifierLocalConsumerNode::NotifyModifierLocalsUpdated);
}

void ModifierLocalProviderNode::TellConsumers(void (ModifierLocalConsumerNode::*tell)() const) {
  const LayoutNode::WeakRef view(layout_node_);
  for (const ModifierLocalConsumerNode& consumer : consumers_) {
    (consumer.*tell)();
    // A consumer may free the layout node and this object with it, so the loop must not touch
    // consumers_ again.
    if (view.expired()) return;
  }
}

}  // namespace zxui
