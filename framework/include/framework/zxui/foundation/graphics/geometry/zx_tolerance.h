#pragma once

#include <limits>

namespace zxui {

// Whether two lengths differ by more than a millionth of the larger one. This decides whether a
// view is measured or drawn again. A NaN differs from nothing.
constexpr bool DiffersNoticeably(double a, double b) {
  constexpr double kRelativeTolerance = 1e-6;
  // Every measure, placement and bounds update asks this several times; the magnitudes are taken
  // by clearing the sign, which a comparison with zero would not do for -0 or a NaN, and which
  // changes no answer: a NaN difference exceeds no tolerance.
  const double magnitude_a = __builtin_fabs(a);
  const double magnitude_b = __builtin_fabs(b);
  const double tolerance =
      kRelativeTolerance * (magnitude_a > magnitude_b ? magnitude_a : magnitude_b);
  return __builtin_fabs(a - b) > tolerance;
}

// Whether two numbers are at most one machine epsilon apart.
constexpr bool WithinEpsilon(double a, double b) {
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  return a - b <= kEpsilon && b - a <= kEpsilon;
}

}  // namespace zxui
