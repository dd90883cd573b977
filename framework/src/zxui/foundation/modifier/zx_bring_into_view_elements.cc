/*
 * Connects the modifier tree to the nodes that carry bring-into-view requests upwards. Modifier
 * locals tell each node its parent, the responder above it, and placement hands it coordinates. A
 * responder element is both consumer and provider: it looks up its parent and offers its own node
 * as the parent for what is below.
 */
#include "framework/zxui/foundation/modifier/zx_bring_into_view_elements.h"

#include <utility>

#include "zxui/foundation/modifier/zx_bring_into_view_nodes.h"

namespace zxui {

ModifierLocal<BringIntoViewParent>
    BringIntoViewResponderModifierElement::modifier_local_bring_into_view_parent;

BringIntoViewRequestModifierElement::BringIntoViewRequestModifierElement(
    const std::shared_ptr<BringIntoViewRequester>& requester)
    : ModifierElement(kPlainElement, kLayoutAware | kModifierLocalConsumer),
      node_(std::make_shared<BringIntoViewRequesterNode>(requester)) {}

BringIntoViewRequestModifierElement::~BringIntoViewRequestModifierElement() {
  // The node is shared and could outlive this element, so it has to leave the requester
  // explicitly.
  node_->SetAttached(false);
}

void BringIntoViewRequestModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  // Being mounted decides membership: without a layout node the node leaves the requester.
  // Repeated updates are harmless because SetAttached ignores an unchanged state.
  node_->SetAttached(scope.GetLayoutNode() != nullptr);
  node_->SetParent(
      scope.Get(BringIntoViewResponderModifierElement::modifier_local_bring_into_view_parent));
}

void BringIntoViewRequestModifierElement::OnPlaced(
    const std::shared_ptr<LayoutCoordinates>& coordinates) {
  // The node keeps the first non-null coordinates it receives, and later placements do not replace
  // them.
  node_->SetCoordinates(coordinates);
}

BringIntoViewResponderModifierElement::BringIntoViewResponderModifierElement(
    std::shared_ptr<BringIntoViewResponder> responder)
    : ModifierElement(kPlainElement,
                      kLayoutAware | kModifierLocalConsumer | kModifierLocalProvider),
      SimpleModifierLocalProvider(&modifier_local_bring_into_view_parent),
      node_(std::make_shared<BringIntoViewResponderNode>(std::move(responder))) {}

BringIntoViewResponderModifierElement::~BringIntoViewResponderModifierElement() = default;

void BringIntoViewResponderModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  node_->SetParent(scope.Get(modifier_local_bring_into_view_parent));
}

void BringIntoViewResponderModifierElement::OnPlaced(
    const std::shared_ptr<LayoutCoordinates>& coordinates) {
  node_->SetCoordinates(coordinates);
}

std::shared_ptr<BringIntoViewParent> BringIntoViewResponderModifierElement::Provide() {
  return node_;
}

}  // namespace zxui
