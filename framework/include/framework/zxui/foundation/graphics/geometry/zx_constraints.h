#pragma once

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"

namespace zxui {

// The smallest and largest size, in pixels, that a parent allows the child it measures.
struct Constraints {
  // The maximum of an unbounded axis. It is finite.
  static constexpr double kInfinity = 2147483647.0;

  constexpr Constraints() = default;
  constexpr Constraints(double min_width, double max_width, double min_height, double max_height)
      : min_width(min_width),
        max_width(max_width),
        min_height(min_height),
        max_height(max_height) {}

  static constexpr Constraints Unbounded() { return {0, kInfinity, 0, kInfinity}; }
  static constexpr Constraints FixedSize(double width, double height) {
    return {width, width, height, height};
  }
  constexpr Constraints Clone() const { return *this; }

  // The constraints that allow only the size nearest to the wanted one.
  Constraints Constrain(double width, double height) const;
  // The same, in place, for both axes or for one.
  void ConstrainAll(double width, double height);
  void ConstrainWidth(double width);
  void ConstrainHeight(double height);

  // Every bound moved by `dx` or `dy`, and not below 0.
  Constraints Offset(double dx, double dy) const;
  // Every bound brought into the range that `other` gives its axis.
  Constraints CoerceIn(const Constraints& other) const;

  constexpr bool IsSatisfied(double width, double height) const {
    return min_width <= width && width <= max_width && min_height <= height && height <= max_height;
  }
  // Whether only one size is allowed, and whether two constraints are the same. Both overlook
  // differences of a millionth. Every measure asks them, so equal values are settled in line.
  bool IsTight() const {
    return (min_width == max_width && min_height == max_height) || IsTightWithinTolerance();
  }
  bool IsEqual(const Constraints& other) const {
    if (min_width == other.min_width && max_width == other.max_width &&
        min_height == other.min_height && max_height == other.max_height) {
      return true;
    }
    // A new width, which a resize gives every view in a row or column, is settled in line too.
    return !DiffersNoticeably(max_width, other.max_width) && IsEqualWithinTolerance(other);
  }

  // The variant form is {"min_width", "max_width", "min_height", "max_height"}.
  static Constraints From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const Constraints&) const = default;

  double min_width = 0;
  double max_width = 0;
  double min_height = 0;
  double max_height = 0;

 private:
  bool IsTightWithinTolerance() const;
  bool IsEqualWithinTolerance(const Constraints& other) const;
};

}  // namespace zxui
