#pragma once

#include "framework/zxui/foundation/pointer/zx_pointer_event.h"

// What a GeneralGestureDetector tells its callbacks. A position is that of the first pointer, in
// pixels, local to the detector's node unless it is named a screen position.
namespace zxui {

struct DownEvent {
  Offset position;
  Offset screen_position;
  PointType type = PointType::kUnknown;
  PointerButtons buttons;
};

struct UpEvent {
  Offset position;
  Offset screen_position;
  PointType type = PointType::kUnknown;
  PointerButtons buttons;
};

// Describes the release, or the press when the tap was held back to wait for a second one.
struct TapEvent {
  Offset position;
  PointType type = PointType::kUnknown;
  PointerButtons buttons;
};

struct DoubleTapEvent {};
struct LongPressEvent {};
struct DragStartEvent {};
struct DragCancelEvent {};

struct DragEvent {
  // Previous minus current position, as a scroll offset moves: x is positive for a drag to the
  // left.
  Offset delta;
  Offset position;
  Offset screen_position;
};

struct DragEndEvent {
  // The pointer's own, in pixels per second; zero when it is too slow for a fling.
  Offset velocity;
};

struct DragPointerDownEvent {
  PointerEvent event;
};

struct HoverEvent {
  Offset position;
};

struct MouseScrollEvent {
  Offset delta;
};

}  // namespace zxui
