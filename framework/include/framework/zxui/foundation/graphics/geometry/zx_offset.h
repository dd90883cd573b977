#pragma once

#include <limits>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"
#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"

// Positions and displacements. The variant form of each is {"x", "y"}.

namespace zxui {

// A position or a displacement in pixels.
struct Offset {
  static constexpr int kUnspecified = -1;

  constexpr Offset() = default;
  constexpr Offset(double x, double y) : x(x), y(y) {}

  static constexpr Offset Zero() { return {}; }
  static constexpr Offset Unspecified() { return {kUnspecified, kUnspecified}; }
  static constexpr Offset Infinite() {
    return {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  }

  static Offset From(const Variant& variant);
  Variant ToVariant() const;

  // Whether either coordinate is more than a machine epsilon away from the given one.
  constexpr bool IsNotEqual(double other_x, double other_y) const {
    return !WithinEpsilon(x, other_x) || !WithinEpsilon(y, other_y);
  }

  constexpr Offset operator-() const { return {-x, -y}; }
  constexpr Offset operator+(const Offset& other) const { return {x + other.x, y + other.y}; }
  constexpr Offset operator-(const Offset& other) const { return {x - other.x, y - other.y}; }
  constexpr Offset operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Offset operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Offset& operator+=(const Offset& other) { return *this = *this + other; }
  constexpr Offset& operator-=(const Offset& other) { return *this = *this - other; }
  constexpr bool operator==(const Offset&) const = default;

  double x = 0;
  double y = 0;
};

// A point in pixels.
struct Point {
  constexpr Point() = default;
  constexpr Point(double x, double y) : x(x), y(y) {}
  constexpr explicit Point(const Offset& offset) : x(offset.x), y(offset.y) {}

  static Point From(const Variant& variant);
  Variant ToVariant() const;
  constexpr Offset ToOffset() const { return {x, y}; }

  // Equality within a machine epsilon.
  constexpr bool IsEqual(const Point& other) const {
    return WithinEpsilon(x, other.x) && WithinEpsilon(y, other.y);
  }
  constexpr bool operator==(const Point&) const = default;

  double x = 0;
  double y = 0;
};

// A displacement in density-independent pixels.
struct DOffset {
  constexpr DOffset() = default;
  constexpr DOffset(Dp x, Dp y) : x(x), y(y) {}

  static constexpr DOffset Zero() { return {}; }
  static constexpr DOffset Invalid() { return {Dp::Unspecified(), Dp::Unspecified()}; }
  constexpr bool IsValid() const { return !x.IsUnspecified() && !y.IsUnspecified(); }

  // Conversions from and to pixels, under the current density.
  static DOffset FromOffset(const Offset& offset);
  Offset ToOffset() const;

  static DOffset From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const DOffset&) const = default;

  Dp x;
  Dp y;
};

// A position as fractions of a width and a height.
struct RatioOffset {
  static constexpr int kUnspecified = -1;

  constexpr RatioOffset() = default;
  constexpr RatioOffset(double x, double y) : x(x), y(y) {}

  static RatioOffset From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const RatioOffset&) const = default;

  double x = 0;
  double y = 0;
};

}  // namespace zxui
