/*
 * Turns drags, wheel steps and flings into distances along one axis and hands them to the
 * on_scroll callback, which returns how much it used. As a nested scroll connection it takes
 * nothing in the pre phases and scrolls in the post phases with what is left. Init must come
 * before scrolling, and BeginGesture at the start of a gesture, as it resets the direction lock
 * that drags and fling steps have to pass.
 */
#include "framework/zxui/foundation/scroll/zx_scroll_controller.h"

#include <cmath>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_owner.h"

namespace zxui {
namespace {

constexpr Dp kTouchSlop = 8;

}  // namespace

void ScrollController::Init(std::function<Owner*()> owner_getter, ScrollOrientation orientation,
                            ScrollCallbacks callbacks,
                            std::unique_ptr<FlingBehaviour> fling_behaviour) {
  owner_getter_ = std::move(owner_getter);
  orientation_ = orientation;
  callbacks_ = std::move(callbacks);
  fling_behaviour_ = fling_behaviour ? std::move(fling_behaviour) : FlingBehaviour::Default();
  drag_lock_.reset();
}

double ScrollController::Scroll(double dx, double dy, ScrollByType type, bool* accepted,
                                const Offset* consumed_before) {
  const Offset delta(dx, dy);
  Density* density = GetOwner();
  // The lock judges the whole movement of the pointer, so what others consumed before is added
  // back: with 6 taken by a parent and 4 left, it counts 10. The wheel skips the lock.
  const bool passes =
      type == ScrollByType::kMouseWheel ||
      PassesDirectionLock(delta + (consumed_before ? *consumed_before : Offset()), density);
  // Lets the caller tell a step refused by the lock from one that was accepted but moved nothing;
  // both return 0.
  if (accepted) *accepted = passes;
  if (!passes || !callbacks_.on_scroll) return 0;

  const auto self = shared_from_this();
  const Scope<Density> scope(density);
  return callbacks_.on_scroll(density, Along(orientation_, delta), type);
}

void ScrollController::Fling(double velocity, std::function<void(double)> on_end) {
  const auto self = shared_from_this();
  const auto accepted = std::make_shared<bool>(false);
  auto end = [accepted, on_end = std::move(on_end)](double leftover) {
    // If the lock refused the last step, 0 is reported, so OnPostFling counts the velocity as used
    // up and a parent is offered none of it.
    if (on_end) on_end(*accepted ? leftover : 0);
  };
  if (!fling_behaviour_) return end(0);

  auto step = [this, accepted](double distance) {
    const Offset delta = OffsetAlong(orientation_, distance);
    return Scroll(delta.x, delta.y, ScrollByType::kDrag, accepted.get());
  };
  fling_behaviour_->Fling(GetOwner(), velocity, std::move(step), std::move(end));
}

void ScrollController::OnHoverEnter() {
  const auto self = shared_from_this();
  if (callbacks_.on_hover_enter) callbacks_.on_hover_enter();
}

void ScrollController::OnHoverExit() {
  const auto self = shared_from_this();
  if (callbacks_.on_hover_exit) callbacks_.on_hover_exit();
}

double ScrollController::GetTouchSlop(Density* density) {
  if (density) return kTouchSlop.ToPx(density);
  KLOG(kError) << "ToPx() must be called with view";
  return kTouchSlop.value;
}

Offset ScrollController::OnPreScroll(const PreScrollEvent&) { return {}; }

Offset ScrollController::OnPostScroll(const PostScrollEvent& event) {
  const ScrollOrientation axis = orientation_;
  return OffsetAlong(
      axis, Scroll(event.available.x, event.available.y, event.type, nullptr, &event.consumed));
}

void ScrollController::OnPreFling(const PreFlingEvent&, FlingCompletion on_complete) {
  if (on_complete) on_complete({});
}

void ScrollController::OnPostFling(const PostFlingEvent& event, FlingCompletion on_complete) {
  Fling(Along(orientation_, event.available),
        [axis = orientation_, event, on_complete = std::move(on_complete)](double leftover) {
          // Only the leftover along the axis is handed back. For a vertical axis, (50, 1000)
          // available and 300 left over, the share is (50, 700).
          if (on_complete) on_complete(event.available - OffsetAlong(axis, leftover));
        });
}

bool ScrollController::StopFling() { return fling_behaviour_ && fling_behaviour_->StopFling(); }

bool ScrollController::BeginGesture(Offset position) {
  const bool caught_fling = StopFling();
  // After a caught fling the next drag scrolls at once, without the touch slop; otherwise the
  // direction is open again.
  drag_lock_ = caught_fling ? std::optional(orientation_) : std::nullopt;
  drag_total_ = {};
  if (callbacks_.on_down) callbacks_.on_down(position);
  return caught_fling;
}

bool ScrollController::PassesDirectionLock(const Offset& movement, Density* density) {
  if (!drag_lock_) {
    // Movement adds up until one axis exceeds both the slop and the other axis. With a slop of 8,
    // a total of (3, 7) decides nothing and (4, 10) locks to vertical, while (10, 10) stays open.
    // Steps refused meanwhile are not made up for later.
    drag_total_ += movement;
    const double x = std::abs(drag_total_.x);
    const double y = std::abs(drag_total_.y);
    const double slop = GetTouchSlop(density);
    if (y > slop && y > x) drag_lock_ = ScrollOrientation::kVertical;
    if (x > slop && x > y) drag_lock_ = ScrollOrientation::kHorizontal;
  }
  return drag_lock_ && IsVertical(*drag_lock_) == IsVertical(orientation_);
}

Owner* ScrollController::GetOwner() const { return owner_getter_ ? owner_getter_() : nullptr; }

}  // namespace zxui
