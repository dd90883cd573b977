/*
 * Recognises pan, zoom and rotation made with one or more pointers. A press starts fresh progress,
 * and later events are reduced to a step: the change of the held pointers' centre, spread and
 * angle since the previous positions. Steps add up silently until the movement passes the touch
 * slop; from then on they go to the gesture callback, whose answer decides whether the event is
 * consumed. Lifting the last pointer, or consumption elsewhere, ends the progress.
 */
#include "framework/zxui/foundation/interaction/zx_transform_gesture_detector.h"

#include <cmath>
#include <numbers>
#include <ranges>
#include <utility>

namespace zxui {
namespace {

constexpr Dp kTouchSlop = 8;
constexpr double kFullTurn = 360;
constexpr double kRadiansPerDegree = 2 * std::numbers::pi / kFullTurn;

using Position = Offset PointerInputChange::*;
constexpr Position kCurrent = &PointerInputChange::position;
constexpr Position kPrevious = &PointerInputChange::previous_position;

// Only the pointers that were down in both events say anything about movement.
auto HeldPointers(const PointerEvent& event) {
  // The view is lazy and refers to the event's changes, so it must not outlive the event.
  return event.changes | std::views::filter([](const PointerInputChange& change) {
           return change.pressed && change.previous_pressed;
         });
}

double Length(Offset vector) { return std::hypot(vector.x, vector.y); }

double Angle(Offset vector) {
  // Degrees from the positive y axis: (0, 1) gives 0, (1, 0) gives -90 and (-1, 0) gives 90. A
  // zero vector has no direction and counts as 0.
  return vector == Offset::Zero() ? 0 : -std::atan2(vector.x, vector.y) / kRadiansPerDegree;
}

// Where the held pointers are centred, and their mean distance from there.
struct Centroid {
  Offset center;
  double size = 0;
};

// Needs two passes, since distances are taken from the finished centre. Pointers at (0, 0) and (6,
// 8) give the centre (3, 4) and size 5. With no held pointers neither loop runs, so nothing is
// divided by zero.
Centroid CentroidOf(const PointerEvent& event, Position position) {
  auto pointers = HeldPointers(event);
  const auto count = static_cast<double>(std::ranges::distance(pointers));
  Centroid centroid;
  for (const auto& pointer : pointers) centroid.center += pointer.*position / count;
  for (const auto& pointer : pointers) {
    centroid.size += Length(pointer.*position - centroid.center) / count;
  }
  return centroid;
}

// A pointer counts by its distance from the centre, so a single one rotates nothing.
double RotationChange(const PointerEvent& event, Offset previous_center, Offset current_center) {
  double sum = 0;
  double total_weight = 0;
  for (const auto& pointer : HeldPointers(event)) {
    const Offset previous = pointer.previous_position - previous_center;
    const Offset current = pointer.position - current_center;
    const double weight = Length(previous + current) / 2;
    // The remainder folds the difference into -180 to 180, so a turn from 179 to -179 degrees
    // counts as 2 and not as -358.
    sum += std::remainder(Angle(current) - Angle(previous), kFullTurn) * weight;
    total_weight += weight;
  }
  return total_weight == 0 ? 0 : sum / total_weight;
}

}  // namespace

std::shared_ptr<TransformGestureDetector> TransformGestureDetector::Create(Options options) {
  return std::shared_ptr<TransformGestureDetector>(
      new TransformGestureDetector(std::move(options)));
}

TransformGestureDetector::TransformGestureDetector(Options options)
    : options_(std::move(options)), gesture_("tap_gesture_detector") {
  gesture_.OnGesturePointerEvent(
      [this](PointerEvent& event, const ZXPSize&) { return OnGesturePointerEvent(event); });
}

TransformGestureDetector::~TransformGestureDetector() = default;

void TransformGestureDetector::OnPointerInput(PointerEvent& event, PointerEventPass pass,
                                              const ZXPSize& size) {
  gesture_.Detect(event, pass, size);
}

ForEachGesture::Result TransformGestureDetector::OnGesturePointerEvent(const PointerEvent& event) {
  using Result = ForEachGesture::Result;
  if (event.InitialPointerChangedToPressed(PointerEvent::Require::Any)) {
    progress_ = Progress{};
    return Result::kContinue;
  }
  // Without progress, later events are passed over until another press creates it anew.
  if (!event.AnyPointersPressed() || event.AnyPointersConsumed()) {
    progress_.reset();
    return Result::kFinish;
  }
  return progress_ && ReportTransform(event) ? Result::kConsumeAll : Result::kContinue;
}

bool TransformGestureDetector::ReportTransform(const PointerEvent& event) {
  const Centroid previous = CentroidOf(event, kPrevious);
  const Centroid current = CentroidOf(event, kCurrent);
  // Zoom is the ratio of the sizes, so 50 growing to 55 gives 1.1. A lone pointer has size 0 and
  // gets the neutral 1.
  TransformGestureEvent step{
      .centroid = previous.center,
      .pan = current.center - previous.center,
      .zoom = current.size == 0 || previous.size == 0 ? 1 : current.size / previous.size,
      .rotation = RotationChange(event, previous.center, current.center)};

  // Checked twice because the call may pass the slop. The event that does so is reported at once,
  // but with its own step; the total gathered before is not delivered.
  if (!progress_->past_touch_slop) AccumulateTowardsSlop(step, previous.size);
  if (!progress_->past_touch_slop) return false;
  if (progress_->lock_rotation) step.rotation = 0;
  const bool moved = step.rotation != 0 || step.zoom != 1 || step.pan != Offset::Zero();
  return moved && options_.on_gesture && options_.on_gesture(step);
}

void TransformGestureDetector::AccumulateTowardsSlop(const TransformGestureEvent& step,
                                                     double centroid_size) {
  TransformGestureEvent& total = progress_->total;
  total.zoom *= step.zoom;
  total.rotation += step.rotation;
  total.pan += step.pan;

  const double slop = kTouchSlop.ToPx();
  // Zoom and rotation are turned into pixels of finger travel to compare with the slop. At size
  // 100, a total zoom of 1.1 is 10 pixels, and 5 degrees is an arc of about 8.7.
  const double zoom_motion = std::abs(1 - total.zoom) * centroid_size;
  const double rotation_motion = std::abs(total.rotation) * kRadiansPerDegree * centroid_size;
  progress_->past_touch_slop =
      zoom_motion > slop || rotation_motion > slop || Length(total.pan) > slop;
  // Settled for the rest of the progress once the slop is passed, as this method is not called
  // again: a gesture that began as pan or zoom then reports no rotation.
  progress_->lock_rotation = options_.pan_zoom_lock && rotation_motion < slop;
}

}  // namespace zxui
