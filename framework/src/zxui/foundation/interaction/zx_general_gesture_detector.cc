#include "framework/zxui/foundation/interaction/zx_general_gesture_detector.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/time.h"
#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "zxui/foundation/interaction/zx_call_copy.h"
#include "zxui/foundation/interaction/zx_fling_tracker.h"

namespace zxui {
namespace {

// Both are compared with a squared distance.
constexpr Dp kDragThreshold = 64;
constexpr Dp kDoubleTapThreshold = 10000;

constexpr int64_t kLongPressMs = 500;
constexpr int64_t kDoubleTapMs = 300;

double SquaredLength(Offset vector) { return vector.x * vector.x + vector.y * vector.y; }

int64_t TimeOf(const PointerEvent& event) { return static_cast<int64_t>(event.uptime); }

std::optional<Offset> MeanPosition(const PointerEvent& event, bool PointerInputChange::*counts,
                                   Offset PointerInputChange::*position) {
  Offset sum;
  int count = 0;
  for (const PointerInputChange& change : event.changes) {
    if (!(change.*counts)) continue;
    sum += change.*position;
    ++count;
  }
  return count > 0 ? std::optional(sum / count) : std::nullopt;
}

// The centre of the pointers that are down, and of those that were down before.
std::optional<Offset> FocusOf(const PointerEvent& event) {
  return MeanPosition(event, &PointerInputChange::pressed, &PointerInputChange::position);
}

std::optional<Offset> PreviousFocusOf(const PointerEvent& event) {
  return MeanPosition(event, &PointerInputChange::previous_pressed,
                      &PointerInputChange::previous_position);
}

TapEvent TapEventOf(const PointerEvent& event) {
  const PointType type = event.changes.empty() ? PointType::kUnknown : event.changes.front().type;
  return {event.GetPosition(), type, event.buttons};
}

}  // namespace

// The state machine. Each step returns whether the event was handled.
class GestureDetectorImpl {
 public:
  using Options = GeneralGestureDetector::Options;

  GestureDetectorImpl(Options options, const PointerInputFilter& filter)
      : options_(std::move(options)), filter_(filter) {
    const auto share = [](auto&... callbacks) {
      ((callbacks = ShareCaptures(std::move(callbacks))), ...);
    };
    Options& o = options_;
    share(o.on_down, o.on_up, o.on_tap, o.on_double_tap, o.on_long_press, o.on_drag,
          o.on_drag_start, o.on_drag_end, o.on_drag_cancel, o.on_drag_pointer_down,
          o.on_hover_enter, o.on_hover_exit, o.on_mouse_scroll);
  }

  Options& options() { return options_; }

  bool OnPointerInput(const PointerEvent& event, PointerEventPass pass) {
    if (pass == PointerEventPass::Final) return false;
    const bool in_own_pass = pass == ExpectedPass(event.type);
    switch (event.type) {
      case PointerEventType::Scroll:
        return in_own_pass && !IsConsumed(event) && OnScroll(event);
      case PointerEventType::Enter:
        return in_own_pass && CallCopy(options_.on_hover_enter, HoverEvent{event.GetPosition()});
      case PointerEventType::Exit:
        return in_own_pass && CallCopy(options_.on_hover_exit, HoverEvent{event.GetPosition()});
      case PointerEventType::Unknown:
        return false;
      default:
        return in_own_pass && OnGestureEvent(event);
    }
  }

 private:
  enum class Phase {
    kIdle,
    kInTapRegion,  // Down, and may yet become a tap, a long press or a drag.
    kLongPress,
    kDoubleTapping,
    kMoving,  // Every move is a drag step.
  };

  PointerEventPass ExpectedPass(PointerEventType type) const {
    using PassMode = GeneralGestureDetector::PassMode;
    const bool begins = type == PointerEventType::Press || type == PointerEventType::Enter;
    const bool initial = options_.pass_mode == PassMode::kInitial ||
                         (options_.pass_mode == PassMode::kDefault && begins);
    return initial ? PointerEventPass::Initial : PointerEventPass::Main;
  }

  bool IsConsumed(const PointerEvent& event) const {
    return !options_.ignore_consumed && event.AnyPointersConsumed();
  }

  bool OnScroll(const PointerEvent& event) const {
    const Offset delta = event.changes.empty() ? Offset() : event.changes.front().scroll_delta;
    return CallCopy(options_.on_mouse_scroll, MouseScrollEvent{delta});
  }

  bool OnGestureEvent(const PointerEvent& event) {
    const bool all_up = !event.AnyPointersPressed();
    if (ignore_until_all_up_) {
      ignore_until_all_up_ = !all_up;
      return false;
    }
    const bool is_move = event.type == PointerEventType::Move;
    if (is_move && all_up && !PreviousFocusOf(event)) return false;
    if (event.type == PointerEventType::Cancel || IsConsumed(event)) {
      ignore_until_all_up_ = !all_up;
      if (current_down_ || event.type == PointerEventType::Cancel) Reset();
      return false;
    }
    if (is_move) return OnMove(event);
    if (event.type == PointerEventType::Release) {
      return all_up ? OnLastPointerUp(event) : OnOnePointerUp(event);
    }
    return event.InitialPointerChangedToPressed(PointerEvent::Require::Any)
               ? OnFirstPointerDown(event)
               : OnFurtherPointerDown(event);
  }

  bool OnFirstPointerDown(const PointerEvent& event) {
    fling_.Clear();
    fling_.Add(event);
    const bool is_double_tap = IsSecondPressOfDoubleTap(event);
    CancelTimers();
    phase_ = is_double_tap ? Phase::kDoubleTapping : Phase::kInTapRegion;
    down_focus_ = FocusOf(event).value_or(Offset());
    current_down_ = TapEventOf(event);
    tap_is_due_ = false;

    if (options_.on_double_tap && !is_double_tap) {
      tap_timer_.Post([this] { OnTapTimeOut(); }, kDoubleTapMs);
      awaits_second_press_ = tap_timer_.IsPending();
    }
    if (options_.on_long_press) {
      const int64_t delay = TimeOf(event) + kLongPressMs - util::time::GetSystemUptimeMsec();
      long_press_timer_.Post([this] { OnLongPressTimeOut(); },
                             static_cast<uint64_t>(std::max<int64_t>(delay, 0)));
    }
    const bool double_tapped = is_double_tap && CallCopy(options_.on_double_tap, DoubleTapEvent{});
    return CallCopy(options_.on_down, ButtonEventOf<DownEvent>(event)) || double_tapped;
  }

  bool IsSecondPressOfDoubleTap(const PointerEvent& event) const {
    return options_.on_double_tap && awaits_second_press_ && previous_down_ &&
           TimeOf(event) - previous_up_time_ <= kDoubleTapMs &&
           SquaredLength(event.GetPosition() - previous_down_->position) <
               kDoubleTapThreshold.RoundToPx();
  }

  bool OnFurtherPointerDown(const PointerEvent& event) {
    fling_.ForgetPressedPointers(event);
    fling_.Add(event);
    down_focus_ = FocusOf(event).value_or(down_focus_);
    LeaveTapRegion();
    return CallCopy(options_.on_drag_pointer_down, DragPointerDownEvent{event});
  }

  bool OnMove(const PointerEvent& event) {
    fling_.Add(event);
    if (phase_ == Phase::kLongPress || phase_ == Phase::kDoubleTapping) return false;
    const std::optional<Offset> focus = FocusOf(event);
    const std::optional<Offset> previous_focus = PreviousFocusOf(event);
    if (!focus || !previous_focus) return false;

    const Offset delta = *previous_focus - *focus;
    if (phase_ == Phase::kInTapRegion) {
      if (SquaredLength(*focus - down_focus_) <= kDragThreshold.RoundToPx()) return false;
      LeaveTapRegion();
    } else if (delta == Offset::Zero()) {
      return false;
    }
    return DragStep(event, delta);
  }

  bool DragStep(const PointerEvent& event, Offset delta) {
    const bool refused = !std::exchange(drag_started_, true) && options_.on_drag_start &&
                         !CallCopy(options_.on_drag_start, DragStartEvent{});
    // The start callback may have brought a Cancel by unmounting the view.
    if (refused || !drag_started_) return false;
    const Offset position = event.GetPosition();
    return CallCopy(options_.on_drag, DragEvent{delta, position, ToScreen(position)});
  }

  bool OnOnePointerUp(const PointerEvent& event) {
    down_focus_ = FocusOf(event).value_or(down_focus_);
    fling_.OnPointerLifted(event);
    return false;
  }

  // The gesture is closed before any callback runs, as one may let further events in.
  bool OnLastPointerUp(const PointerEvent& event) {
    const bool is_tap = phase_ == Phase::kInTapRegion && (!options_.on_double_tap || tap_is_due_);
    const bool ends_drag = std::exchange(drag_started_, false) && current_down_;
    const DragEndEvent drag_end{ends_drag ? fling_.FlingVelocity(event) : Offset()};
    const auto up = ButtonEventOf<UpEvent>(event);
    previous_up_time_ = TimeOf(event);
    EndGesture();

    const bool handled = is_tap ? CallCopy(options_.on_tap, TapEventOf(event))
                                : ends_drag && CallCopy(options_.on_drag_end, drag_end);
    return CallCopy(options_.on_up, up) || handled;
  }

  void OnLongPressTimeOut() {
    CancelTimers();
    phase_ = Phase::kLongPress;
    CallCopy(options_.on_long_press, LongPressEvent{});
  }

  void OnTapTimeOut() {
    if (!options_.on_double_tap) return;
    if (current_down_) {
      tap_is_due_ = true;
    } else if (previous_down_) {
      CallCopy(options_.on_tap, TapEvent(*previous_down_));
    }
  }

  void LeaveTapRegion() {
    CancelTimers();
    phase_ = Phase::kMoving;
  }

  void Reset() {
    LeaveTapRegion();
    EndGesture();
    if (std::exchange(drag_started_, false)) CallCopy(options_.on_drag_cancel, DragCancelEvent{});
  }

  // A tap that waits for a second press goes on waiting.
  void EndGesture() {
    phase_ = Phase::kIdle;
    previous_down_ = std::exchange(current_down_, std::nullopt);
    long_press_timer_.Cancel();
    fling_.Clear();
  }

  void CancelTimers() {
    tap_timer_.Cancel();
    long_press_timer_.Cancel();
    awaits_second_press_ = false;
  }

  Offset ToScreen(Offset position) const {
    const auto& coordinates = filter_.layout_coordinates();
    return coordinates ? coordinates->LocalToScreen(position) : position;
  }

  template <typename Event>
  Event ButtonEventOf(const PointerEvent& event) const {
    const TapEvent tap = TapEventOf(event);
    return {tap.position, ToScreen(tap.position), tap.type, tap.buttons};
  }

  Options options_;
  const PointerInputFilter& filter_;
  FlingTracker fling_;
  PendingTask tap_timer_;
  PendingTask long_press_timer_;

  Phase phase_ = Phase::kIdle;
  Offset down_focus_;
  std::optional<TapEvent> current_down_;
  std::optional<TapEvent> previous_down_;
  int64_t previous_up_time_ = 0;
  bool drag_started_ = false;
  bool ignore_until_all_up_ = false;
  // Outlasts the tap timer: the second press is timed from the release, the timer from the press.
  bool awaits_second_press_ = false;
  bool tap_is_due_ = false;  // The tap timer ran out while the pointer was still down.
};

std::shared_ptr<GeneralGestureDetector> GeneralGestureDetector::Create(Options options) {
  return std::make_shared<GeneralGestureDetector>(std::move(options));
}

GeneralGestureDetector::GeneralGestureDetector() : GeneralGestureDetector(Options{}) {}

GeneralGestureDetector::GeneralGestureDetector(Options options)
    : impl_(std::make_unique<GestureDetectorImpl>(std::move(options), *this)) {}

GeneralGestureDetector::~GeneralGestureDetector() = default;

GeneralGestureDetector& GeneralGestureDetector::OnDown(GestureCallback<DownEvent> callback) {
  impl_->options().on_down = ShareCaptures(std::move(callback));
  return *this;
}

GeneralGestureDetector& GeneralGestureDetector::OnUp(GestureCallback<UpEvent> callback) {
  impl_->options().on_up = ShareCaptures(std::move(callback));
  return *this;
}

GeneralGestureDetector& GeneralGestureDetector::OnTap(GestureCallback<TapEvent> callback) {
  impl_->options().on_tap = ShareCaptures(std::move(callback));
  return *this;
}

GeneralGestureDetector& GeneralGestureDetector::OnDoubleTap(
    GestureCallback<DoubleTapEvent> callback) {
  impl_->options().on_double_tap = ShareCaptures(std::move(callback));
  return *this;
}

GeneralGestureDetector& GeneralGestureDetector::OnLongPress(
    GestureCallback<LongPressEvent> callback) {
  impl_->options().on_long_press = ShareCaptures(std::move(callback));
  return *this;
}

GeneralGestureDetector& GeneralGestureDetector::OnDrag(GestureCallback<DragEvent> callback) {
  impl_->options().on_drag = ShareCaptures(std::move(callback));
  return *this;
}

GeneralGestureDetector& GeneralGestureDetector::OnDragEnd(GestureCallback<DragEndEvent> callback) {
  impl_->options().on_drag_end = ShareCaptures(std::move(callback));
  return *this;
}

GeneralGestureDetector& GeneralGestureDetector::OnHoverEnter(GestureCallback<HoverEvent> callback) {
  impl_->options().on_hover_enter = ShareCaptures(std::move(callback));
  return *this;
}

GeneralGestureDetector& GeneralGestureDetector::OnHoverExit(GestureCallback<HoverEvent> callback) {
  impl_->options().on_hover_exit = ShareCaptures(std::move(callback));
  return *this;
}

GeneralGestureDetector& GeneralGestureDetector::OnMouseScroll(
    GestureCallback<MouseScrollEvent> callback) {
  impl_->options().on_mouse_scroll = ShareCaptures(std::move(callback));
  return *this;
}

void GeneralGestureDetector::OnPointerInput(PointerEvent& event, PointerEventPass pass,
                                            const ZXPSize& /*size*/) {
  if (impl_->OnPointerInput(event, pass)) event.ConsumeAllChanges();
}

const ZXValue<bool>& GeneralGestureDetector::enabled() const { return impl_->options().enabled; }

}  // namespace zxui
