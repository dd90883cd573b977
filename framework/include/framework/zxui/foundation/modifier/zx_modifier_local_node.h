#pragma once

#include <memory>
#include <vector>

#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

namespace zxui {

class ModifierLocalProviderNode;

// Ties a consumer element to the provider node whose scope it reads.
class ModifierLocalConsumerNode {
 public:
  ModifierLocalConsumerNode(ModifierLocalProviderNode* provider_node,
                            ModifierLocalConsumer* consumer)
      : provider_node_(provider_node), consumer_(consumer) {}

  // Hands the consumer its scope.
  void NotifyModifierLocalsUpdated() const;
  void Attach() const { NotifyModifierLocalsUpdated(); }
  // Hands the consumer the scope that finds nothing.
  void Detach() const;

 private:
  ModifierLocalProviderNode* provider_node_;
  ModifierLocalConsumer* consumer_;
};

// One link of a layout node's chain of providers, and the scope of the consumers between this
// provider and the next. The first link of every chain has no provider.
class ModifierLocalProviderNode final : public ModifierLocalScope {
 public:
  ModifierLocalProviderNode(LayoutNode* layout_node, ModifierLocalProvider* provider);
  ~ModifierLocalProviderNode() override;

  ModifierLocalProvider* Provider() const { return provider_; }
  bool IsProviderOfKey(const void* key) const;
  bool IsProviderOfValue(const void* value) const;

  // The neighbours within the same layout node: `prev` lies outwards, `next` inwards.
  ModifierLocalProviderNode* prev() const { return prev_; }
  ModifierLocalProviderNode* next() const { return next_.get(); }
  void SetPrev(ModifierLocalProviderNode* prev) { prev_ = prev; }
  void SetNext(std::unique_ptr<ModifierLocalProviderNode> next);

  void AddConsumer(ModifierLocalConsumerNode consumer);

  // Includes this node's own provider. Answers are remembered until one of the next three calls.
  ModifierLocalProvider* FindModifierLocalProvider(const void* key) override;
  LayoutNode* GetLayoutNode() const override { return layout_node_; }

  void Attach();
  void Detach();
  void onHiddenChanged(bool hidden);
  void NotifyConsumerModifierLocalsUpdated();

 private:
  struct Lookup {
    const void* key;
    ModifierLocalProvider* provider;
  };

  ModifierLocalProviderNode* Outer() const;
  void TellConsumers(void (ModifierLocalConsumerNode::*tell)() const);

  LayoutNode* layout_node_;
  ModifierLocalProvider* provider_;
  ModifierLocalProviderNode* prev_ = nullptr;
  std::unique_ptr<ModifierLocalProviderNode> next_;
  std::vector<ModifierLocalConsumerNode> consumers_;
  std::vector<Lookup> cache_;  // A process has about a dozen keys.
};

}  // namespace zxui
