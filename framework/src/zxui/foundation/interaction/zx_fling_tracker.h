#pragma once

#include <cstdint>
#include <vector>

#include "framework/zxui/foundation/interaction/velocity_tracker.h"
#include "framework/zxui/foundation/pointer/zx_pointer_event.h"

namespace zxui {

// Follows the pointers of one gesture for the velocity at its end. It sums up their movements
// rather than taking their positions, which are local to a node that may move with the drag.
class FlingTracker {
 public:
  // Takes its strategy from the runtime's view configuration.
  FlingTracker();

  void Clear();
  // For presses and moves.
  void Add(const PointerEvent& event);
  // Starts afresh for the pointers that go down with `event`.
  void ForgetPressedPointers(const PointerEvent& event);
  // One of several pointers was lifted: drops the history if one that stays moves backward.
  void OnPointerLifted(const PointerEvent& event);

  // Of the event's first pointer, in pixels per second; zero when it is too slow for a fling.
  Offset FlingVelocity(const PointerEvent& event) const;

 private:
  struct Pointer {
    uint64_t id;
    Offset accumulated;
  };

  // The pointer's id in the velocity tracker; `pointers_.size()` for an unknown one.
  uint32_t IndexOf(uint64_t pointer_id) const;
  Offset VelocityAt(uint32_t index) const;

  VelocityTracker tracker_;
  int64_t last_movement_ms_ = 0;
  std::vector<Pointer> pointers_;
  std::vector<VelocityTracker::Position> positions_;  // Kept for its memory.
};

}  // namespace zxui
