#pragma once

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"
#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"

// A size in pixels. The variant form is {"width", "height"}.
struct ZXPSize {
  static constexpr int kUnspecified = -1;

  constexpr ZXPSize() = default;
  constexpr ZXPSize(double width, double height) : width(width), height(height) {}

  static constexpr ZXPSize Zero() { return {}; }
  static constexpr ZXPSize Unspecified() { return {kUnspecified, kUnspecified}; }

  static ZXPSize From(const Variant& variant);
  Variant ToVariant() const;

  // Equality within a machine epsilon.
  constexpr bool Equals(const ZXPSize& other) const {
    return zxui::WithinEpsilon(width, other.width) && zxui::WithinEpsilon(height, other.height);
  }
  constexpr bool operator==(const ZXPSize&) const = default;

  double width = 0;
  double height = 0;
};

// A size in density-independent pixels. The variant form is {"width", "height"}.
struct ZXDSize {
  constexpr ZXDSize() = default;
  constexpr ZXDSize(zxui::Dp width, zxui::Dp height) : width(width), height(height) {}

  static constexpr ZXDSize Zero() { return {}; }
  static constexpr ZXDSize Invalid() { return {zxui::Dp::Unspecified(), zxui::Dp::Unspecified()}; }
  // Whether both dimensions are specified.
  constexpr bool IsValid() const { return !width.IsUnspecified() && !height.IsUnspecified(); }

  // Conversions from and to pixels, under the current density.
  static ZXDSize From(const ZXPSize& pixels);
  ZXPSize ToPixelSize() const;

  static ZXDSize From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const ZXDSize&) const = default;

  zxui::Dp width;
  zxui::Dp height;
};

// A range that includes both of its bounds. The variant form is {"min", "max"}.
template <typename T>
struct ZXClosedRange {
  static ZXClosedRange From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const ZXClosedRange&) const = default;

  T min;
  T max;
};

extern template struct ZXClosedRange<ZXDSize>;
