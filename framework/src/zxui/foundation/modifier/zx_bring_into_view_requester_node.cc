/*
 * Starts bring-into-view requests by fanning each one out to the attached nodes, which pass it to
 * their parents. Requester and nodes hold each other weakly, so neither prolongs the other's life.
 */
#include <utility>

#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"
#include "zxui/foundation/modifier/zx_bring_into_view_nodes.h"

namespace zxui {

std::shared_ptr<BringIntoViewRequester> BringIntoViewRequester::Create() {
  return std::make_shared<BringIntoViewRequesterImpl>();
}

void BringIntoViewRequesterImpl::Register(std::weak_ptr<BringIntoViewRequesterNode> node) {
  nodes_.push_back(std::move(node));
}

void BringIntoViewRequesterImpl::Unregister(const BringIntoViewRequesterNode* node) {
  // Matches by address, so the node must still be owned by a shared pointer when it leaves.
  std::erase_if(nodes_, [node](const auto& entry) { return entry.lock().get() == node; });
}

void BringIntoViewRequesterImpl::BringIntoView(std::optional<Rect> rect) {
  // Scrolling may mount and unmount views.
  for (const auto& entry : std::vector(nodes_)) {
    // A node freed by an earlier scroll in this loop no longer locks and is skipped.
    if (const auto node = entry.lock()) node->BringIntoView(rect);
  }
}

BringIntoViewRequesterNode::BringIntoViewRequesterNode(
    const std::shared_ptr<BringIntoViewRequester>& requester)
    : requester_(std::dynamic_pointer_cast<BringIntoViewRequesterImpl>(requester)) {}

void BringIntoViewRequesterNode::SetAttached(bool attached) {
  // Only a real change goes on, which keeps a node from being registered twice.
  if (std::exchange(attached_, attached) == attached) return;
  const auto requester = requester_.lock();
  if (!requester) return;
  if (attached) {
    requester->Register(weak_from_this());
  } else {
    requester->Unregister(this);
  }
}

void BringIntoViewRequesterNode::BringIntoView(std::optional<Rect> rect) const {
  const auto parent = GetParent();
  if (!parent) return;
  // The rectangle is worked out when asked for. Without an explicit one it covers the view's size
  // at that moment, or is a default Rect if the view is gone.
  parent->BringChildIntoView(coordinates(), [rect, weak_view = std::weak_ptr(coordinates())] {
    if (rect) return *rect;
    const auto view = weak_view.lock();
    return view ? Rect::FromSize(view->Size()) : Rect();
  });
}

}  // namespace zxui
