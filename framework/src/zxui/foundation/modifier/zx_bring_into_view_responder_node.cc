/*
 * Handles a request at one responder: it converts the child's rectangle to local coordinates, lets
 * the responder scroll, and then hands the parent the adjusted rectangle.
 */
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"
#include "zxui/foundation/modifier/zx_bring_into_view_nodes.h"

namespace zxui {

BringIntoViewResponderNode::BringIntoViewResponderNode(
    std::shared_ptr<BringIntoViewResponder> responder)
    : responder_(std::move(responder)) {}

void BringIntoViewResponderNode::BringChildIntoView(std::weak_ptr<LayoutCoordinates> child,
                                                    std::function<Rect()> rect) {
  // Before the first placement there is no position to convert against, so the request ends here
  // and does not reach the parent.
  if (!coordinates()) {
    KLOG(kError) << "coordinate_ is null";
    return;
  }
  // Scrolling may release the last outside owner, yet members are still used after it.
  const auto keep_alive = shared_from_this();
  const auto local_rect = [weak_self = weak_from_this(), weak_child = std::move(child),
                           rect = std::move(rect)] {
    const auto self = weak_self.lock();
    const auto child = weak_child.lock();
    return self && child ? self->GetLocalRect(*child, rect()) : Rect();
  };
  if (responder_) responder_->BringIntoView(local_rect);

  const auto parent = GetParent();
  if (!parent) return;
  parent->BringChildIntoView(coordinates(), [weak_self = weak_from_this(), local_rect] {
    const auto self = weak_self.lock();
    if (!self || !self->responder_) return local_rect();
    return self->responder_->CalculateRectForParent(local_rect());
  });
}

Rect BringIntoViewResponderNode::GetLocalRect(const LayoutCoordinates& child,
                                              const Rect& in_child) const {
  // With the child at (30, 500) in the root and this node at (10, 100), a rectangle at (0, 0) in
  // the child lands at (20, 400).
  return in_child.Translate(child.PositionInRoot() - coordinates()->PositionInRoot());
}

}  // namespace zxui
