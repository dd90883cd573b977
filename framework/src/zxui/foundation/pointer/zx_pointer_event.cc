#include "framework/zxui/foundation/pointer/zx_pointer_event.h"

#include <algorithm>
#include <utility>

namespace zxui {

PointerButtons PointerButtons::From(const Variant& mask) { return PointerButtons(mask.AsUint64()); }

PointerKeyboardModifiers PointerKeyboardModifiers::From(const Variant& mask) {
  return PointerKeyboardModifiers(mask.AsUint64());
}

PointerInputChange::PointerInputChange(uint64_t id, uint64_t uptime_millis, const Offset& position,
                                       bool pressed, uint64_t previous_uptime_millis,
                                       const Offset& previous_position, bool previous_pressed,
                                       PointType type, const Offset& scroll_delta,
                                       bool supports_hover, std::shared_ptr<bool> consumed)
    : id(id),
      uptime_millis(uptime_millis),
      position(position),
      previous_uptime_millis(previous_uptime_millis),
      previous_position(previous_position),
      type(type),
      scroll_delta(scroll_delta),
      pressed(pressed),
      previous_pressed(previous_pressed),
      supports_hover(supports_hover),
      consumed(consumed ? std::move(consumed) : std::make_shared<bool>(false)) {}

PointerInputChange PointerInputChange::From(const Variant& map) {
  return {map.GetUint64("id"),
          map.GetUint64("uptime_millis"),
          Offset::From(map["position"]),
          map.GetBoolean("pressed"),
          map.GetUint64("previous_uptime_millis"),
          Offset::From(map["previous_position"]),
          map.GetBoolean("previous_pressed"),
          map["type"].AsEnum<PointType>(),
          map.Has("scroll_delta") ? Offset::From(map["scroll_delta"]) : Offset::Zero(),
          map.GetBoolean("supports_hover")};
}

PointerInputChange PointerInputChange::CopyWith(Offset new_position,
                                                Offset new_previous_position) const {
  PointerInputChange copy = *this;
  copy.position = new_position;
  copy.previous_position = new_previous_position;
  return copy;
}

bool PointerInputChange::Requires(Require require) const {
  return require == Require::Any ||
         require == (IsConsumed() ? Require::Consumed : Require::NotConsumed);
}

bool PointerInputChange::ChangedToPressed(Require require) const {
  return Requires(require) && pressed && !previous_pressed;
}

bool PointerInputChange::ChangedToReleased(Require require) const {
  return Requires(require) && !pressed && previous_pressed;
}

bool PointerInputChange::IsOutOfBounds(ZXPSize size) const {
  return IsOutOfBounds(Rect::FromSize(size));
}

bool PointerInputChange::IsOutOfBounds(Offset origin, ZXPSize size) const {
  return IsOutOfBounds(Rect::FromOffsetAndSize(origin, size));
}

bool PointerInputChange::IsOutOfBounds(Rect bounds) const { return !bounds.Contains(position); }

int64_t PointerEvent::GenerateNextId() {
  static int64_t last_id = 0;
  return --last_id;
}

PointerEvent PointerEvent::CreateCancelEvent(uint64_t uptime) {
  return {.id = GenerateNextId(), .uptime = uptime, .type = PointerEventType::Cancel};
}

PointerEvent PointerEvent::From(const Variant& map) {
  PointerEvent event{
      .id = map.GetInteger("id"),
      .uptime = map.GetUint64("uptime"),
      .type = map["type"].AsEnum<PointerEventType>(),
      .buttons = PointerButtons::From(map["buttons"]),
      .keyboard_modifiers = PointerKeyboardModifiers::From(map["keyboard_modifiers"])};
  for (const Variant& change : map["changes"].AsArray()) {
    event.changes.push_back(PointerInputChange::From(change));
  }
  return event;
}

Offset PointerEvent::GetPosition() const {
  return changes.empty() ? Offset::Zero() : changes.front().position;
}

double PointerEvent::GetX() const { return GetPosition().x; }

double PointerEvent::GetY() const { return GetPosition().y; }

bool PointerEvent::BeginsHover(PointerEventPass pass) const {
  return pass == PointerEventPass::Initial && type == PointerEventType::Enter;
}

// A Cancel ends a hover on purpose: a clickable whose gesture is cancelled is no longer hovered.
bool PointerEvent::EndsHover(PointerEventPass pass) const {
  return pass == PointerEventPass::Main &&
         (type == PointerEventType::Exit || type == PointerEventType::Cancel);
}

bool PointerEvent::AnyPointersConsumed() const {
  return std::ranges::any_of(changes, &PointerInputChange::IsConsumed);
}

void PointerEvent::ConsumeAllChanges() {
  for (PointerInputChange& change : changes) change.Consume();
}

bool PointerEvent::AnyPointersPressed() const {
  return std::ranges::any_of(changes, &PointerInputChange::pressed);
}

bool PointerEvent::AnyPointersChangedToPressed(Require require) const {
  return std::ranges::any_of(changes, [=](const auto& c) { return c.ChangedToPressed(require); });
}

bool PointerEvent::InitialPointerChangedToPressed(Require require) const {
  return !changes.empty() &&
         AllPointersMatch([=](const auto& change) { return change.ChangedToPressed(require); });
}

bool PointerEvent::AllPointersChangedToReleased(Require require) const {
  return !changes.empty() &&
         AllPointersMatch([=](const auto& change) { return change.ChangedToReleased(require); });
}

bool PointerEvent::AllPointersMatch(
    std::function<bool(const PointerInputChange&)> predicate) const {
  return std::ranges::all_of(changes, std::move(predicate));
}

}  // namespace zxui
