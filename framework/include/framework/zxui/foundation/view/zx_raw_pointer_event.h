#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/pointer/zx_pointer_event.h"

namespace zxui {

// One pointer's state as the platform reports it.
struct RawPointerInputChange {
  uint64_t id = 0;  // the same in every event of this pointer
  uint64_t uptime_millis = 0;
  bool pressed = false;
  Offset position;  // in the root's coordinates, pixels
  std::optional<Offset> screen_position;
  PointType type{};
  Offset scroll_delta;
  bool supports_hover = false;

  static RawPointerInputChange From(const Variant& value);
};

// A mouse, touch, hover or wheel event as the platform hands it to a view root.
struct RawPointerEvent {
  int64_t id = 0;
  uint64_t uptime = 0;  // milliseconds of the tick clock
  std::vector<RawPointerInputChange> changes;
  PointerEventType type{};
  PointerButtons buttons;
  PointerKeyboardModifiers keyboard_modifiers;

  // For hosts that describe input as maps: the keys are the field names, and a missing key reads
  // as zero.
  static RawPointerEvent From(const Variant& value);
};

}  // namespace zxui
