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
  ModifierElementContext* Clone() const override;

  // Null until made, for a node that may wait.
  std::shared_ptr<SemanticsNode> node;
  // The chain that the node waits to join, if any.
  ModifierTreeNodeChain* chain = nullptr;
  ModifierElementName key;  // empty for an "id" element
  int32_t id = 0;
  SemanticsPropertyMergePolicy policy = SemanticsPropertyMergePolicy::kOverwrite;
  bool carries_id = false;  // an "id" element, whose node has no key and no property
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
