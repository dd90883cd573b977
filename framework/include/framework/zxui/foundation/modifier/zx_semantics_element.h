#pragma once

#include <cstdint>
#include <memory>

#include "base/slab_pool.h"
#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_tree.h"
#include "framework/zxui/foundation/modifier/zx_semantics_properties.h"

namespace zxui {

class SemanticsNode;

// The context of a semantics element, which holds the element's node.
class SemanticsModifierElementContext : public ModifierElementContext {
 public:
  ModifierElementContext* Clone() const override;

  std::shared_ptr<SemanticsNode> node;
};

// Gives its view one accessibility property. The key "id" is special: its value, read once,
// becomes the id of the element's node. Nearly every view has a few, so each is one block of its
// pool, context included.
class SemanticsModifierElement final : private ZXEmbeddedContext<SemanticsModifierElementContext>,
                                       public ModifierElement,
                                       public ModifierTreeNodeElement,
                                       public base::Pooled<SemanticsModifierElement> {
 public:
  SemanticsModifierElement(
      const char* key, ZXObservableObject&& value,
      SemanticsPropertyMergePolicy policy = SemanticsPropertyMergePolicy::kOverwrite);
  ~SemanticsModifierElement() override;

  std::shared_ptr<SemanticsNode> GetNode() const;
  std::shared_ptr<ModifierTreeNode> GetModifierTreeNode() override;
};

}  // namespace zxui
