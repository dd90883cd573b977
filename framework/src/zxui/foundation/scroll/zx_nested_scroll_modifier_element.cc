/*
 * Puts a NestedScrollNode into the modifier tree under a shared key and looks up the same key to
 * find the node's parent, so that scroll nodes form a chain. The link is refreshed when the
 * modifier locals are updated.
 */
#include "framework/zxui/foundation/scroll/zx_nested_scroll_modifier_element.h"

#include <utility>

namespace zxui {

ModifierLocal<NestedScrollNode> NestedScrollModifierElement::nested_scroll_connection_key;

NestedScrollModifierElement::NestedScrollModifierElement(
    std::string name, ZXValue<bool> enabled, std::shared_ptr<NestedScrollConnection> connection)
    : NestedScrollModifierElement(std::make_shared<NestedScrollNode>(
          std::move(name), std::move(enabled), std::move(connection))) {}

NestedScrollModifierElement::NestedScrollModifierElement(std::shared_ptr<NestedScrollNode> node)
    : TransparentLayoutElement(kModifierLocalProvider | kModifierLocalConsumer, {}),
      SimpleModifierLocalProvider(&nested_scroll_connection_key),
      node_(node ? std::move(node) : std::make_shared<NestedScrollNode>("", nullptr)) {}

void NestedScrollModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  auto parent = scope.Get(nested_scroll_connection_key);
  // If the lookup returns this element's own node, the old link stays: as its own parent the node
  // would call itself without end, for instance in StopFling.
  if (parent != node_) node_->SetParentConnection(std::move(parent));
  // A fling runs on the frames of its tree, which may be gone soon.
  if (!scope.GetLayoutNode()) node_->StopFling();
}

}  // namespace zxui
