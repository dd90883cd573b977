#pragma once

#include <limits>

namespace zxui {

// Whether two lengths differ by more than a millionth of the larger one. This decides whether a
// view is measured or drawn again. A NaN differs from nothing.
constexpr bool DiffersNoticeably(double a, double b) {
  constexpr double kRelativeTolerance = 1e-6;
  const double magnitude_a = a < 0 ? -a : a;
  const double magnitude_b = b < 0 ? -b : b;
  const double tolerance =
      kRelativeTolerance * (magnitude_a > magnitude_b ? magnitude_a : magnitude_b);
  return a - b > tolerance || b - a > tolerance;
}

// Whether two numbers are at most one machine epsilon apart.
constexpr bool WithinEpsilon(double a, double b) {
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  return a - b <= kEpsilon && b - a <= kEpsilon;
}

}  // namespace zxui
