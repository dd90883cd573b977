#include "zxui/foundation/interaction/zx_fling_tracker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "zxui/foundation/interaction/velocity_tracker_strategy.h"

namespace zxui {
namespace {

// Per second.
constexpr Dp kMinFlingVelocity = 50;
constexpr Dp kMaxFlingVelocity = 8000;

// A pointer that is held still sends no events. After this long it has come to rest.
constexpr int64_t kRestMs = 100;

}  // namespace

FlingTracker::FlingTracker()
    : tracker_(static_cast<VelocityTracker::Strategy>(
          Runtime::SharedInstance()->GetViewConfiguration().velocity_tracker_strategy)) {}

void FlingTracker::Clear() {
  tracker_.clear();
  pointers_.clear();
}

void FlingTracker::Add(const PointerEvent& event) {
  BitSet32 ids;
  std::array<Offset, BitSet32::kCapacity> by_id;
  for (const PointerInputChange& change : event.changes) {
    if (!change.pressed) continue;
    const uint32_t index = IndexOf(change.id);
    if (index == pointers_.size()) pointers_.push_back({change.id});
    pointers_[index].accumulated += change.position - change.previous_position;
    ids.markBit(index);
    by_id[index % BitSet32::kCapacity] = pointers_[index].accumulated;
  }
  // The tracker wants them in the order of their ids, whatever their order in the event.
  positions_.clear();
  for (uint32_t id = 0; id < BitSet32::kCapacity; ++id) {
    if (!ids.has(id)) continue;
    positions_.push_back({static_cast<float>(by_id[id].x), static_cast<float>(by_id[id].y)});
  }
  last_movement_ms_ = static_cast<int64_t>(event.uptime);
  tracker_.addMovement(last_movement_ms_ * kNanosPerMilli, ids, positions_);
}

void FlingTracker::ForgetPressedPointers(const PointerEvent& event) {
  BitSet32 ids;
  for (const PointerInputChange& change : event.changes) {
    const uint32_t index = IndexOf(change.id);
    if (change.ChangedToPressed(PointerEvent::Require::Any) && index < pointers_.size()) {
      ids.markBit(index);
    }
  }
  tracker_.clearPointers(ids);
}

void FlingTracker::OnPointerLifted(const PointerEvent& event) {
  const bool any_moves_backward = std::ranges::any_of(event.changes, [this](const auto& change) {
    const Offset velocity = VelocityAt(IndexOf(change.id));
    return change.pressed && velocity.x + velocity.y < 0;
  });
  if (any_moves_backward) tracker_.clear();
}

Offset FlingTracker::FlingVelocity(const PointerEvent& event) const {
  if (static_cast<int64_t>(event.uptime) - last_movement_ms_ > kRestMs) return Offset::Zero();
  const Offset velocity =
      VelocityAt(event.changes.empty() ? static_cast<uint32_t>(tracker_.getActivePointerId())
                                       : IndexOf(event.changes.front().id));
  const double fastest = std::max(std::abs(velocity.x), std::abs(velocity.y));
  return fastest > kMinFlingVelocity.RoundToPx() ? velocity : Offset::Zero();
}

uint32_t FlingTracker::IndexOf(uint64_t pointer_id) const {
  return static_cast<uint32_t>(std::ranges::find(pointers_, pointer_id, &Pointer::id) -
                               pointers_.begin());
}

Offset FlingTracker::VelocityAt(uint32_t index) const {
  if (index >= pointers_.size()) return Offset::Zero();
  float x = 0;
  float y = 0;
  tracker_.getVelocity(index % BitSet32::kCapacity, &x, &y);
  const double limit = kMaxFlingVelocity.RoundToPx();
  return {std::clamp<double>(x, -limit, limit), std::clamp<double>(y, -limit, limit)};
}

}  // namespace zxui
