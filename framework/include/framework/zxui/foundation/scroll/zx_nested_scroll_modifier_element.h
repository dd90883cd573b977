#pragma once

#include <memory>
#include <string>

#include "framework/zxui/foundation/modifier/zx_modifier_local.h"
#include "framework/zxui/foundation/modifier/zx_transparent_layout_element.h"
#include "framework/zxui/foundation/scroll/zx_nested_scroll_node.h"

namespace zxui {

// Links a node below the nearest one further out, and offers it as the parent of those further in.
// Unmounting the view ends the node's fling.
class NestedScrollModifierElement : public TransparentLayoutElement,
                                    public SimpleModifierLocalProvider<NestedScrollNode>,
                                    public ModifierLocalConsumer {
 public:
  static ModifierLocal<NestedScrollNode> nested_scroll_connection_key;

  NestedScrollModifierElement(std::string name, ZXValue<bool> enabled,
                              std::shared_ptr<NestedScrollConnection> connection);
  // Null stands for a node that only relays.
  explicit NestedScrollModifierElement(std::shared_ptr<NestedScrollNode> node);

  std::shared_ptr<NestedScrollNode> Provide() override { return node_; }
  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override;

 private:
  const std::shared_ptr<NestedScrollNode> node_;
};

}  // namespace zxui
