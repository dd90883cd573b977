#pragma once

#include <cstdint>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"

namespace zxui {

// The radius of one corner of a shape: a fixed length, or a percentage of the shorter side.
struct CornerSize {
  static constexpr int32_t kPercentageNone = -1;

  static constexpr CornerSize Zero() { return {}; }
  static constexpr CornerSize Fixed(Dp size) { return {kPercentageNone, size}; }
  static constexpr CornerSize Percentage(int32_t percentage) { return {percentage, Dp()}; }

  // The radius in pixels; `reference` is the length that a percentage refers to.
  double ToPx(double reference) const;

  static CornerSize From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const CornerSize&) const = default;

  int32_t percentage = kPercentageNone;
  Dp size;
};

// A rectangle with four corner radii, all in pixels.
struct RoundRect {
  static constexpr int32_t kPercentageNone = CornerSize::kPercentageNone;

  static constexpr RoundRect FromRectAndRadius(const Rect& rect, double radius) {
    return {rect, radius, radius, radius, radius};
  }
  static constexpr RoundRect FromRectRadius(const Rect& rect, double top_start, double top_end,
                                            double bottom_end, double bottom_start) {
    return {rect, top_start, top_end, bottom_end, bottom_start};
  }

  static RoundRect From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const RoundRect&) const = default;

  Rect rect;
  double top_start_radius = 0;
  double top_end_radius = 0;
  double bottom_end_radius = 0;
  double bottom_start_radius = 0;
};

}  // namespace zxui
