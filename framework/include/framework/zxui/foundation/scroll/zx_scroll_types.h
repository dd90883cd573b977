#pragma once

#include <cstdint>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"

namespace zxui {

enum class ScrollOrientation : int32_t { kVertical = 1, kHorizontal = 2 };

// Where a scroll step comes from.
enum class ScrollByType : int32_t {
  kDrag = 0,  // Also the frames of a fling.
  kMouseWheel = 1,
  kBringIntoView = 2,
};

// When a scrollbar shows.
enum class ScrollbarMode : int32_t {
  kNever = 0,
  kAuto = 1,   // While the content scrolls, and for a second after.
  kHover = 2,  // Also while the pointer is over the area.
  kAlways = 3,
};

// What content does when it is dragged past its end.
enum class EdgeEffect : int32_t { kNone = 0, kSpring = 1 };

// A scroll position and its limit, in pixels.
struct ScrollState {
  // These keep `value` within the range and return how far it moved.
  double ScrollBy(double delta);
  double ScrollTo(double position) { return ScrollBy(position - value); }
  double ScrollToStart() { return ScrollTo(0); }
  double ScrollToEnd() { return ScrollTo(scroll_range); }

  static ScrollState From(const Variant& variant);
  Variant ToVariant() const;
  bool operator==(const ScrollState&) const = default;

  double value = 0;
  // The content's length less the viewport's.
  double scroll_range = 0;
};

// A scroll position alone, in pixels.
struct ScrollableState {
  // Keeps `value` between 0 and `max` and returns how far it moved.
  double ScrollBy(double delta, double max);

  static ScrollableState From(const Variant& variant);
  Variant ToVariant() const;
  bool operator==(const ScrollableState&) const = default;

  double value = 0;
};

constexpr bool IsVertical(ScrollOrientation axis) { return axis == ScrollOrientation::kVertical; }

// The components along and across an axis, and the offset that has only the former.
constexpr double Along(ScrollOrientation axis, const Offset& offset) {
  return IsVertical(axis) ? offset.y : offset.x;
}
constexpr double Along(ScrollOrientation axis, const ZXPSize& size) {
  return IsVertical(axis) ? size.height : size.width;
}
constexpr double Across(ScrollOrientation axis, const Offset& offset) {
  return IsVertical(axis) ? offset.x : offset.y;
}
constexpr double Across(ScrollOrientation axis, const ZXPSize& size) {
  return IsVertical(axis) ? size.width : size.height;
}
constexpr Offset OffsetAlong(ScrollOrientation axis, double distance) {
  return IsVertical(axis) ? Offset(0, distance) : Offset(distance, 0);
}

// Whether a step was taken in full and was not empty, both to half a pixel.
bool IsFullyConsumed(double wanted, double consumed);

}  // namespace zxui
