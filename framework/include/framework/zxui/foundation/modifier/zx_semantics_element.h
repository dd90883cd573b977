#pragma once

#include <cstdint>
#include <memory>

#include "framework/zxui/foundation/modifier/zx_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_modifier_tree.h"
#include "framework/zxui/foundation/modifier/zx_semantics_properties.h"

namespace zxui {

class SemanticsNode;

// Gives its view one accessibility property. The key "id" is special: its value, read once,
// becomes the id of the element's node.
class SemanticsModifierElement : public ModifierElement, public ModifierTreeNodeElement {
 public:
  SemanticsModifierElement(
      const char* key, ZXObservableObject&& value,
      SemanticsPropertyMergePolicy policy = SemanticsPropertyMergePolicy::kOverwrite);
  ~SemanticsModifierElement() override;

  std::shared_ptr<SemanticsNode> GetNode() const;
  std::shared_ptr<ModifierTreeNode> GetModifierTreeNode() override;
};

}  // namespace zxui
