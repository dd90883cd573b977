#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/interaction/zx_gesture_events.h"
#include "framework/zxui/foundation/pointer/zx_pointer_input_filter.h"

namespace zxui {

class GestureDetectorImpl;

// Returns whether it handled the step, which consumes the pointer event behind it.
template <typename Event>
using GestureCallback = std::function<bool(const Event&)>;

// Recognises taps, double taps, long presses, drags with their fling velocity, hovering and the
// mouse wheel. All callbacks are optional. When another handler consumes an event, the gesture is
// dropped until all pointers are up. Time-outs run as tasks of the Runtime. GUI thread only.
class GeneralGestureDetector : public PointerInputFilter {
 public:
  // The pass in which the detector acts.
  enum class PassMode : int32_t {
    kDefault = 0,  // Press and Enter in Initial, all else in Main.
    kInitial = 1,  // Before the nodes inside.
    kMain = 2,     // After the nodes inside.
  };

  struct Options {
    PassMode pass_mode = PassMode::kDefault;
    // Go on with events that other handlers consumed.
    bool ignore_consumed = false;
    ZXValue<bool> enabled = true;

    // The first pointer went down; the last one went up. `on_up` follows `on_tap` or `on_drag_end`.
    GestureCallback<DownEvent> on_down;
    GestureCallback<UpEvent> on_up;
    GestureCallback<TapEvent> on_tap;
    // Called at the second press. Setting it holds `on_tap` back until 300 ms after the press.
    GestureCallback<DoubleTapEvent> on_double_tap;
    // Held for 500 ms without dragging. No tap or drag follows.
    GestureCallback<LongPressEvent> on_long_press;
    GestureCallback<DragEvent> on_drag;
    // Called before the first `on_drag` of a gesture; returning false drops that one step.
    GestureCallback<DragStartEvent> on_drag_start;
    GestureCallback<DragEndEvent> on_drag_end;
    GestureCallback<DragCancelEvent> on_drag_cancel;
    // A further pointer went down.
    GestureCallback<DragPointerDownEvent> on_drag_pointer_down;
    GestureCallback<HoverEvent> on_hover_enter;
    GestureCallback<HoverEvent> on_hover_exit;
    GestureCallback<MouseScrollEvent> on_mouse_scroll;
  };

  static std::shared_ptr<GeneralGestureDetector> Create(Options options);
  GeneralGestureDetector();
  explicit GeneralGestureDetector(Options options);
  ~GeneralGestureDetector() override;

  // Replace a callback of the options, at any time.
  GeneralGestureDetector& OnDown(GestureCallback<DownEvent> callback);
  GeneralGestureDetector& OnUp(GestureCallback<UpEvent> callback);
  GeneralGestureDetector& OnTap(GestureCallback<TapEvent> callback);
  GeneralGestureDetector& OnDoubleTap(GestureCallback<DoubleTapEvent> callback);
  GeneralGestureDetector& OnLongPress(GestureCallback<LongPressEvent> callback);
  GeneralGestureDetector& OnDrag(GestureCallback<DragEvent> callback);
  GeneralGestureDetector& OnDragEnd(GestureCallback<DragEndEvent> callback);
  GeneralGestureDetector& OnHoverEnter(GestureCallback<HoverEvent> callback);
  GeneralGestureDetector& OnHoverExit(GestureCallback<HoverEvent> callback);
  GeneralGestureDetector& OnMouseScroll(GestureCallback<MouseScrollEvent> callback);

  // PointerInputFilter:
  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize& size) override;
  const ZXValue<bool>& enabled() const override;

 private:
  const std::unique_ptr<GestureDetectorImpl> impl_;
};

}  // namespace zxui
