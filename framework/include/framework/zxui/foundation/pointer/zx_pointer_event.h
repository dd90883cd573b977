#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"

namespace zxui {

// What happened to the pointers of an event.
enum class PointerEventType : int32_t {
  Unknown = -1,  // A platform event of none of the kinds below.
  Cancel = 0,    // The gesture is abandoned. Such an event has no changes.
  Press = 1,
  Release = 2,
  Move = 3,    // Pressed or hovering.
  Enter = 4,   // A hovering pointer came over the node.
  Exit = 5,    // A hovering pointer left the node.
  Scroll = 6,  // A wheel step; see PointerInputChange::scroll_delta.
};

// Every event travels over the hit nodes three times.
enum class PointerEventPass : int32_t {
  Initial = 0,  // Outermost node first: a parent's chance to intercept.
  Main = 1,     // Innermost node first: where most handlers act.
  Final = 2,    // Outermost node first: where a handler learns what others consumed.
};

// The kind of device behind a pointer.
enum class PointType : int32_t { kUnknown = 0, kTouch = 1, kMouse = 2 };

// The mouse buttons that are held down.
class PointerButtons {
 public:
  static constexpr uint64_t kPrimary = 1 << 0;
  static constexpr uint64_t kSecondary = 1 << 1;
  static constexpr uint64_t kTertiary = 1 << 2;
  static constexpr uint64_t kBack = 1 << 3;
  static constexpr uint64_t kForward = 1 << 4;

  constexpr PointerButtons() = default;
  constexpr explicit PointerButtons(uint64_t mask) : mask_(mask) {}
  static PointerButtons From(const Variant& mask);

  bool IsPrimaryPressed() const { return mask_ & kPrimary; }
  bool IsSecondaryPressed() const { return mask_ & kSecondary; }
  bool IsTertiaryPressed() const { return mask_ & kTertiary; }
  bool IsBackPressed() const { return mask_ & kBack; }
  bool IsForwardPressed() const { return mask_ & kForward; }

  uint64_t mask() const { return mask_; }
  bool operator==(const PointerButtons&) const = default;

 private:
  uint64_t mask_ = 0;
};

// The modifier keys that are held down and the locks that are on.
class PointerKeyboardModifiers {
 public:
  static constexpr uint64_t kCtrl = 1 << 0;
  static constexpr uint64_t kMeta = 1 << 1;
  static constexpr uint64_t kAlt = 1 << 2;
  static constexpr uint64_t kAltGraph = 1 << 3;
  static constexpr uint64_t kSym = 1 << 4;
  static constexpr uint64_t kShift = 1 << 5;
  static constexpr uint64_t kFunction = 1 << 6;
  static constexpr uint64_t kCapsLock = 1 << 7;
  static constexpr uint64_t kScrollLock = 1 << 8;
  static constexpr uint64_t kNumLock = 1 << 9;

  constexpr PointerKeyboardModifiers() = default;
  constexpr explicit PointerKeyboardModifiers(uint64_t mask) : mask_(mask) {}
  static PointerKeyboardModifiers From(const Variant& mask);

  bool IsCtrlPressed() const { return mask_ & kCtrl; }
  bool IsMetaPressed() const { return mask_ & kMeta; }
  bool IsAltPressed() const { return mask_ & kAlt; }
  bool IsAltGraphPressed() const { return mask_ & kAltGraph; }
  bool IsSymPressed() const { return mask_ & kSym; }
  bool IsShiftPressed() const { return mask_ & kShift; }
  bool IsFunctionPressed() const { return mask_ & kFunction; }
  bool IsCapsLockOn() const { return mask_ & kCapsLock; }
  bool IsScrollLockOn() const { return mask_ & kScrollLock; }
  bool IsNumLockOn() const { return mask_ & kNumLock; }

  uint64_t mask() const { return mask_; }
  bool operator==(const PointerKeyboardModifiers&) const = default;

 private:
  uint64_t mask_ = 0;
};

// One pointer's state in one event, next to its state in the event before. A handler gets the
// positions in its own node's coordinates.
//
// A handler that uses a change consumes it. All copies of a change share one consumption flag, so
// every handler that runs later for the same event sees that.
struct PointerInputChange {
  // Which changes a query takes into account.
  enum class Require : int32_t { NotConsumed = 0, Consumed = 1, Any = 2 };

  // `consumed` is for a caller that recycles flags; by default the change gets a new, clear one.
  PointerInputChange(uint64_t id, uint64_t uptime_millis, const Offset& position, bool pressed,
                     uint64_t previous_uptime_millis, const Offset& previous_position,
                     bool previous_pressed, PointType type, const Offset& scroll_delta,
                     bool supports_hover, std::shared_ptr<bool> consumed = nullptr);

  // Reads a map whose keys are the field names.
  static PointerInputChange From(const Variant& map);

  // The same change, consumption flag included, in other coordinates.
  PointerInputChange CopyWith(Offset new_position, Offset new_previous_position) const;

  void Consume() { *consumed = true; }
  bool IsConsumed() const { return *consumed; }
  bool Requires(Require require) const;

  // Whether the pointer went down, or up, with this event.
  bool ChangedToPressed(Require require = Require::NotConsumed) const;
  bool ChangedToReleased(Require require = Require::NotConsumed) const;

  // The left and top edges count as inside, the right and bottom edges as outside.
  bool IsOutOfBounds(ZXPSize size) const;
  bool IsOutOfBounds(Offset origin, ZXPSize size) const;
  bool IsOutOfBounds(Rect bounds) const;

  uint64_t id;  // Stable while the platform reports the same pointer.
  uint64_t uptime_millis;
  Offset position;
  uint64_t previous_uptime_millis;
  Offset previous_position;
  PointType type;
  Offset scroll_delta;
  bool pressed;
  bool previous_pressed;
  bool supports_hover;
  std::shared_ptr<bool> consumed;
};

// What a pointer handler receives: one change for each pointer that concerns its node.
class PointerEvent {
 public:
  using Require = PointerInputChange::Require;

  // Ids for the events that the toolkit makes itself: -1, -2, ... GUI thread only.
  static int64_t GenerateNextId();
  static PointerEvent CreateCancelEvent(uint64_t uptime);

  // Reads a map whose keys are the field names.
  static PointerEvent From(const Variant& map);

  // The position of the first change; zero without changes.
  Offset GetPosition() const;
  double GetX() const;
  double GetY() const;

  bool IsAnyTypeOf(PointerEventType other) const { return type == other; }

  // Whether this is the pass in which to take note that a hover began, or ended: outer nodes are
  // entered first and left last. A Cancel ends a hover too.
  bool BeginsHover(PointerEventPass pass) const;
  bool EndsHover(PointerEventPass pass) const;

  bool AnyPointersConsumed() const;
  void ConsumeAllChanges();

  bool AnyPointersPressed() const;
  bool AnyPointersChangedToPressed(Require require = Require::NotConsumed) const;

  // Whether every pointer went down, or up, with this event. False without changes.
  bool InitialPointerChangedToPressed(Require require = Require::NotConsumed) const;
  bool AllPointersChangedToReleased(Require require = Require::NotConsumed) const;

  // True without changes.
  bool AllPointersMatch(std::function<bool(const PointerInputChange&)> predicate) const;

  int64_t id = 0;
  uint64_t uptime = 0;  // Milliseconds, on the clock of util::time::GetSystemUptimeMsec().
  std::vector<PointerInputChange> changes;
  PointerEventType type = PointerEventType::Unknown;
  PointerButtons buttons;
  PointerKeyboardModifiers keyboard_modifiers;
};

}  // namespace zxui
