#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/animation/zx_scroll_deceleration_rate.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"

namespace zxui {

class Owner;

// How content coasts after a drag is released. GUI thread only.
class FlingBehaviour {
 public:
  // Per second.
  static constexpr Dp kMinFlingVelocity = 50;
  static constexpr Dp kMaxFlingVelocity = 8000;

  // Slows down by friction, and ends when the content no longer follows.
  static std::unique_ptr<FlingBehaviour> Default(
      ScrollDecelerationRate rate = ScrollDecelerationRate::kNormal);

  virtual ~FlingBehaviour() = default;

  // `velocity` is the pointer's, in pixels per second. `scroll_by` gets each frame's delta and
  // answers what it used; `on_end` gets the velocity that was left, unless the fling is stopped.
  // Either may stop the fling or destroy this object. `owner` must outlive the fling.
  virtual void Fling(Owner* owner, double velocity, std::function<double(double)> scroll_by,
                     std::function<void(double)> on_end) = 0;
  // Returns whether a fling was running.
  virtual bool StopFling() = 0;
};

}  // namespace zxui
