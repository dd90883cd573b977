#pragma once

#include <cmath>

#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

// The look and the geometry that all scrollbars share. Lengths are in pixels.
namespace zxui::thumb {

inline constexpr Dp kThickness = 4;
inline constexpr Dp kMargin = 4;
inline constexpr Dp kRadius = 8;
inline constexpr Color kColor = 0x334E5461;
inline constexpr double kMinLength = 20;

// The thumb is to its track what the viewport is to the content.
inline double Length(double viewport, double range) {
  return std::fmax(viewport / (viewport + range) * viewport, kMinLength);
}

inline double Position(double value, double range, double viewport, double length) {
  const double position = (viewport - length) * (value / range);
  return std::isfinite(position) ? position : 0;
}

// How far the content scrolls for a drag of the thumb, whose delta is the previous position of the
// pointer less the current one.
inline double ContentDelta(double drag_delta, double range, double viewport, double length) {
  return DiffersNoticeably(viewport, length) ? -drag_delta * range / (viewport - length) : 0;
}

}  // namespace zxui::thumb
