#pragma once

#include <cstdint>
#include <memory>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_tree.h"
#include "framework/zxui/foundation/modifier/zx_semantics_properties.h"

namespace zxui {

class SemanticsNode;

// The context of a semantics element, which holds the element's node, or what it is made of.
class SemanticsModifierElementContext : public ModifierElementContext {
 public:
  SemanticsModifierElementContext();
  SemanticsModifierElementContext(const SemanticsModifierElementContext&) = delete;
  SemanticsModifierElementContext& operator=(const SemanticsModifierElementContext&) = delete;
  ~SemanticsModifierElementContext() override;

  ModifierElementContext* Clone() const override;

  // Null until made, for a node that may wait.
  const std::shared_ptr<SemanticsNode>& node() const;
  void SetNode(std::shared_ptr<SemanticsNode> node);
  // Until the node is made: the chain that it waits to join, if any, and its key.
  ModifierTreeNodeChain* chain() const;
  void SetChain(ModifierTreeNodeChain* chain);
  const ModifierElementName& key() const;
  void SetKey(ModifierElementName key);

  int32_t id() const { return id_; }
  void SetId(int32_t id) { id_ = id; }
  SemanticsPropertyMergePolicy policy() const {
    return static_cast<SemanticsPropertyMergePolicy>(policy_);
  }
  void SetPolicy(SemanticsPropertyMergePolicy policy) { policy_ = static_cast<uint8_t>(policy); }
  // An "id" element's node has no key and no property.
  bool carries_id() const { return carries_id_; }
  void MarkCarriesId() { carries_id_ = true; }

 private:
  struct Recipe {
    ModifierTreeNodeChain* chain = nullptr;
    ModifierElementName key;  // empty for an "id" element
  };
  // Every view has a few elements, and a node, once made, needs no recipe.
  union {
    std::shared_ptr<SemanticsNode> node_;
    Recipe recipe_;
  };
  int32_t id_ = 0;
  uint8_t policy_ = 0;
  bool carries_id_ = false;
  bool made_ = false;
};

// Gives its view one accessibility property. The key "id" is special: its value, read once,
// becomes the id of the element's node. Nearly every view has a few, so each is one block of its
// pool, context included. A node that nothing can change, that of a constant or of an "id", is
// made when it is first asked for: most are never read.
class SemanticsModifierElement final : private ZXEmbeddedContext<SemanticsModifierElementContext>,
                                       public ModifierElement,
                                       public ModifierTreeNodeElement,
                                       public base::Pooled<SemanticsModifierElement> {
 public:
  SemanticsModifierElement(
      const char* key, ZXObservableObject&& value,
      SemanticsPropertyMergePolicy policy = SemanticsPropertyMergePolicy::kOverwrite);
  ~SemanticsModifierElement() override;

  // The node, linked into its view's chain as soon as the view has one.
  std::shared_ptr<SemanticsNode> GetNode() const;
  std::shared_ptr<ModifierTreeNode> GetModifierTreeNode() override;

  // Whether the node has yet to be made, and may be made later as it would have been now.
  bool CanNodeWait() const;
  // The chain that the node waits to join, or null: the chain appends it when it is read, and a
  // node asked for before then joins it with the others.
  void Wait(ModifierTreeNodeChain* chain);

 private:
  SemanticsModifierElementContext& context() const;
  void MakeNode() const;
};

}  // namespace zxui
