/*
 * Feeds pointer gestures into the nested scroll chain. A drag goes to the parent's OnPreScroll,
 * then to the controller, then to the parent's OnPostScroll; the end of a drag runs OnPreFling and
 * OnPostFling of this node, whose own connection is the controller. OnDown stops flings that are
 * still running and remembers for OnUp whether the parent had one.
 */
#include "framework/zxui/foundation/scroll/zx_scroll_dispatcher.h"

#include <utility>

namespace zxui {

std::shared_ptr<ScrollDispatcher> ScrollDispatcher::Create(
    std::shared_ptr<ScrollController> controller, ScrollOrientation orientation) {
  return std::make_shared<ScrollDispatcher>(std::move(controller), orientation);
}

ScrollDispatcher::ScrollDispatcher(std::shared_ptr<ScrollController> controller,
                                   ScrollOrientation orientation)
    : NestedScrollNode("scroll_dispatcher", controller),
      controller_(std::move(controller)),
      orientation_(orientation) {}

bool ScrollDispatcher::OnDown(Offset position) {
  const auto self = shared_from_this();
  if (const auto parent = Parent()) parent_was_flinging_ = parent->StopFling();
  return controller_->BeginGesture(position) || parent_was_flinging_;
}

bool ScrollDispatcher::OnDrag(Offset delta) {
  const auto self = shared_from_this();
  const auto parent = Parent();
  const Offset before = parent ? parent->OnPreScroll({delta}) : Offset();
  // With a delta of 10, 4 taken by the parent and 5 scrolled here, the parent is offered the last
  // 1 afterwards, though only if the direction lock accepted the step.
  const Offset left = delta - before;

  bool accepted = false;
  const Offset own = OffsetAlong(
      orientation_, controller_->Scroll(left.x, left.y, ScrollByType::kDrag, &accepted, &before));
  const Offset after = parent && accepted ? parent->OnPostScroll({own, left - own}) : Offset();
  return IsFullyConsumed(Along(orientation_, delta), Along(orientation_, before + own + after));
}

bool ScrollDispatcher::OnDragEnd(double vx, double vy) {
  // Cleared so that an OnUp after this does not start a second fling, which would stop the one
  // begun here.
  parent_was_flinging_ = false;
  const auto& is_thumb_drag = controller_->callbacks_.is_thumb_drag;
  // A thumb drag ends with no velocity, but the fling still runs, so that the chain can settle.
  is_thumb_drag&& is_thumb_drag() ? StartFling(0, 0) : StartFling(vx, vy);
  return false;
}

bool ScrollDispatcher::OnUp() {
  const auto self = shared_from_this();
  if (const auto& on_up = controller_->callbacks_.on_up) on_up();
  // A tap that caught a parent in mid-fling lets it settle.
  if (std::exchange(parent_was_flinging_, false) && Parent()) StartFling(0, 0);
  return false;
}

void ScrollDispatcher::StartFling(double vx, double vy) {
  const Offset velocity(vx, vy);
  OnPreFling({velocity}, [weak = weak_from_this(), velocity](const Offset& taken) {
    if (const auto self = weak.lock()) {
      self->OnPostFling({taken, velocity - taken}, [](const Offset&) {});
    }
  });
}

}  // namespace zxui
