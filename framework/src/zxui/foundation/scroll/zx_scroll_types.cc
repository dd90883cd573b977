/*
 * Holds scroll positions, converts them to and from Variant and moves them within their limits.
 */
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"

#include <algorithm>
#include <cmath>

namespace zxui {
namespace {

constexpr std::string_view kValue = "value";
constexpr std::string_view kScrollRange = "scroll_range";

// Returns the distance really covered: from 90 with a delta of 30 and a max of 100, value becomes
// 100 and the result is 10.
double MoveWithin(double& value, double delta, double max) {
  const double before = value;
  // In this order a sum that is not a number counts as 0.
  value = std::min(max, std::max(0.0, value + delta));
  return value - before;
}

}  // namespace

double ScrollState::ScrollBy(double delta) { return MoveWithin(value, delta, scroll_range); }

ScrollState ScrollState::From(const Variant& variant) {
  return {variant.GetDouble(kValue), variant.GetDouble(kScrollRange)};
}

Variant ScrollState::ToVariant() const {
  return VariantMap{{kValue, value}, {kScrollRange, scroll_range}};
}

double ScrollableState::ScrollBy(double delta, double max) { return MoveWithin(value, delta, max); }

ScrollableState ScrollableState::From(const Variant& variant) {
  return {variant.GetDouble(kValue)};
}

Variant ScrollableState::ToVariant() const { return VariantMap{{kValue, value}}; }

bool IsFullyConsumed(double wanted, double consumed) {
  constexpr double kHalfPixel = 0.5;
  // Half a pixel or less does not count, so a drag that moved nothing is not reported as consumed.
  // Wanted 10 and consumed 9.7 gives true, 0.3 of 0.3 gives false.
  return std::abs(wanted - consumed) < kHalfPixel && std::abs(consumed) > kHalfPixel;
}

}  // namespace zxui
