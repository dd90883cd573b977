#include "framework/zxui/foundation/view/zx_raw_pointer_event.h"

namespace zxui {

RawPointerInputChange RawPointerInputChange::From(const Variant& value) {
  RawPointerInputChange change{
      .id = value.GetUint64("id"),
      .uptime_millis = value.GetUint64("uptime_millis"),
      .pressed = value.GetBoolean("pressed"),
      .position = Offset::From(value.Get("position")),
      .type = value.Get("type").AsEnum<PointType>(),
      .scroll_delta = Offset::From(value.Get("scroll_delta")),
      .supports_hover = value.GetBoolean("supports_hover"),
  };
  if (value.Has("screen_position")) {
    change.screen_position = Offset::From(value.Get("screen_position"));
  }
  return change;
}

RawPointerEvent RawPointerEvent::From(const Variant& value) {
  RawPointerEvent event{
      .id = value.GetInteger("id"),
      .uptime = value.GetUint64("uptime"),
      .type = value.Get("type").AsEnum<PointerEventType>(),
      .buttons = PointerButtons::From(value.Get("buttons")),
      .keyboard_modifiers = PointerKeyboardModifiers::From(value.Get("keyboard_modifiers")),
  };
  for (const Variant& change : value.Get("changes").AsArray()) {
    event.changes.push_back(RawPointerInputChange::From(change));
  }
  return event;
}

}  // namespace zxui
