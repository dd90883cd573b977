#pragma once

#include <compare>
#include <limits>

#include "base/variant.h"

namespace zxui {

class Density;

// A length in density-independent pixels. A plain number converts to it, so `Padding(8)` is 8 dp.
struct Dp {
  constexpr Dp() = default;
  constexpr Dp(double dp) : value(dp) {}

  static constexpr Dp Zero() { return 0.0; }
  // The open upper bound of a range. It is finite, so arithmetic on it stays meaningful.
  static constexpr Dp Infinity() { return 2147483647.0; }
  // "No length given". It is a NaN and equals nothing: test for it with IsUnspecified().
  static constexpr Dp Unspecified() { return std::numeric_limits<double>::quiet_NaN(); }
  constexpr bool IsUnspecified() const { return value != value; }

  // Pixels under the innermost density scope, or else under the density of the current view.
  // Without a density every conversion logs an error and passes the number through.
  double ToPx() const;
  double ToPx(Density* density) const;
  // Whole pixels; halves round up.
  double RoundToPx() const;
  double RoundToPx(Density* density) const;
  // The length of `px` pixels under the innermost density scope.
  static Dp FromPx(double px);

  // The variant form is the bare double; {"value": n} is read too.
  static Dp From(const Variant& variant);
  Variant ToVariant() const;

  constexpr Dp operator-() const { return -value; }
  constexpr Dp operator+(Dp other) const { return value + other.value; }
  constexpr Dp operator-(Dp other) const { return value - other.value; }
  constexpr Dp operator*(double factor) const { return value * factor; }
  constexpr Dp operator/(double divisor) const { return value / divisor; }
  constexpr Dp& operator+=(Dp other) { return *this = *this + other; }
  constexpr Dp& operator-=(Dp other) { return *this = *this - other; }
  constexpr auto operator<=>(const Dp&) const = default;

  double value = 0;
};

// The density of the tree that the view being built belongs to, or null. The view tree defines it.
Density* DensityOfCurrentView();

}  // namespace zxui
