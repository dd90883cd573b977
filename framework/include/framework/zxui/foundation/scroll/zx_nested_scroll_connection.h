#pragma once

#include <functional>

#include "framework/zxui/foundation/scroll/zx_scroll_types.h"

namespace zxui {

// Deltas are in pixels, velocities in pixels per second. `consumed` is what the parties further in
// have used, and `available` what is left to take from.
struct PreScrollEvent {
  Offset available;
  ScrollByType type = ScrollByType::kDrag;
};

// Offered after an area has scrolled.
struct PostScrollEvent {
  Offset consumed;
  Offset available;
  ScrollByType type = ScrollByType::kDrag;
};

// Offered before an area flings.
struct PreFlingEvent {
  Offset available;
};

// Offered when the fling of an area has ended.
struct PostFlingEvent {
  Offset consumed;
  Offset available;
};

// Takes a share of the drags and flings of the scroll areas inside a view; attach one with the
// builder `NestedScroll`. The outermost connection is asked first before an area scrolls, and last
// afterwards. GUI thread only.
class NestedScrollConnection {
 public:
  // Reports the velocity that was used: once, at once or later, unless the fling is stopped.
  using FlingCompletion = std::function<void(const Offset& consumed)>;

  virtual ~NestedScrollConnection() = default;

  // Both return what was used.
  virtual Offset OnPreScroll(const PreScrollEvent& event) = 0;
  virtual Offset OnPostScroll(const PostScrollEvent& event) = 0;

  virtual void OnPreFling(const PreFlingEvent& event, FlingCompletion on_complete) = 0;
  virtual void OnPostFling(const PostFlingEvent& event, FlingCompletion on_complete) = 0;
  // Returns whether a fling was running.
  virtual bool StopFling() = 0;
};

}  // namespace zxui
