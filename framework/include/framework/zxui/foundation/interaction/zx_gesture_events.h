#pragma once

#include "framework/zxui/foundation/pointer/zx_pointer_event.h"

// What a GeneralGestureDetector tells its callbacks. A position is that of the first pointer, in
// pixels, local to the detector's node unless it is named a screen position.
namespace zxui {

// The first pointer went down.
struct DownEvent {
  Offset position;
  Offset screen_position;
  PointType type = PointType::kUnknown;
  PointerButtons buttons;
};

// The last pointer went up.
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

// One step of a drag.
struct DragEvent {
  // Previous minus current position, as a scroll offset moves: x is positive for a drag to the
  // left.
  Offset delta;
  Offset position;
  Offset screen_position;
};

// A drag was released.
struct DragEndEvent {
  // The pointer's own, in pixels per second; zero when it is too slow for a fling.
  Offset velocity;
};

// A further pointer went down during the gesture.
struct DragPointerDownEvent {
  PointerEvent event;
};

// A pointer that is not pressed came, moved or left.
struct HoverEvent {
  Offset position;
};

// A step of the wheel.
struct MouseScrollEvent {
  Offset delta;
};

}  // namespace zxui
