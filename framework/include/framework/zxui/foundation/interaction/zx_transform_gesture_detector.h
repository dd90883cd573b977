#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/interaction/zx_for_each_gesture.h"
#include "framework/zxui/foundation/pointer/zx_pointer_input_filter.h"

namespace zxui {

// The change since the previous pointer event.
struct TransformGestureEvent {
  Offset centroid;  // Where the pointers were centred before the change, local to the node.
  Offset pan;
  double zoom = 1;      // A factor.
  double rotation = 0;  // Degrees, clockwise.
};

// Recognises panning, zooming and rotating with one or more pointers. Nothing is reported until one
// of the three has moved the pointers by more than 8 dp.
class TransformGestureDetector final : public PointerInputFilter {
 public:
  struct Options {
    ZXValue<bool> enabled = true;
    // A gesture that begins as a pan or a zoom never reports a rotation.
    bool pan_zoom_lock = false;
    // Returning true consumes the pointer event.
    std::function<bool(const TransformGestureEvent&)> on_gesture;
  };

  static std::shared_ptr<TransformGestureDetector> Create(Options options);
  ~TransformGestureDetector() override;

  // PointerInputFilter:
  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize& size) override;
  const ZXValue<bool>& enabled() const override { return options_.enabled; }

 private:
  // One gesture, from its first press on.
  struct Progress {
    TransformGestureEvent total;
    bool past_touch_slop = false;
    bool lock_rotation = false;
  };

  explicit TransformGestureDetector(Options options);

  ForEachGesture::Result OnGesturePointerEvent(const PointerEvent& event);
  bool ReportTransform(const PointerEvent& event);
  void AccumulateTowardsSlop(const TransformGestureEvent& step, double centroid_size);

  const Options options_;
  ForEachGesture gesture_;
  std::optional<Progress> progress_;
};

}  // namespace zxui
