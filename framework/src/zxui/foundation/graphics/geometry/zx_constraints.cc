/*
 * Narrows, shifts and compares ranges of permitted width and height, treating the two axes
 * independently. Constrain works on a copy and leaves the original alone, while the other
 * Constrain functions change the object in place. Comparisons go through a shared tolerance, so
 * small differences don't count as a change.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"

#include <algorithm>

#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"

namespace zxui {
namespace {

// Unlike std::clamp, this is defined for a minimum above the maximum.
void Tighten(double& min, double& max, double wanted) {
  // Collapses the range to one value, with the minimum tested first. In 10 to 50, a wanted 5 gives
  // 10, 30 gives 30 and 80 gives 50. For a minimum of 50 over a maximum of 30, a wanted 40 gives
  // 50. The right side is worked out before either store, so both old bounds are read. A NaN fails
  // both tests and gives the maximum.
  min = max = min >= wanted ? min : (wanted < max ? wanted : max);
}

}  // namespace

Constraints Constraints::Constrain(double width, double height) const {
  Constraints tight = *this;
  tight.ConstrainAll(width, height);
  return tight;
}

void Constraints::ConstrainAll(double width, double height) {
  ConstrainWidth(width);
  ConstrainHeight(height);
}

void Constraints::ConstrainWidth(double width) { Tighten(min_width, max_width, width); }

void Constraints::ConstrainHeight(double height) { Tighten(min_height, max_height, height); }

// Bounds stop at zero: a width range of 10 to 50 moved by -20 becomes 0 to 30, not -10 to 30.
Constraints Constraints::Offset(double dx, double dy) const {
  return {std::max(0.0, min_width + dx), std::max(0.0, max_width + dx),
          std::max(0.0, min_height + dy), std::max(0.0, max_height + dy)};
}

// Both bounds are held inside the other range, so ranges that don't overlap collapse onto its
// nearer end: against 20 to 60, a range of 80 to 100 becomes 60 to 60, and 0 to 10 becomes 20 to
// 20.
Constraints Constraints::CoerceIn(const Constraints& other) const {
  return {std::min(std::max(min_width, other.min_width), other.max_width),
          std::max(std::min(max_width, other.max_width), other.min_width),
          std::min(std::max(min_height, other.min_height), other.max_height),
          std::max(std::min(max_height, other.max_height), other.min_height)};
}

// Both axes must be tight; a fixed width with a loose height doesn't qualify.
bool Constraints::IsTightWithinTolerance() const {
  return !DiffersNoticeably(min_width, max_width) && !DiffersNoticeably(min_height, max_height);
}

bool Constraints::IsEqualWithinTolerance(const Constraints& other) const {
  return !DiffersNoticeably(min_width, other.min_width) &&
         !DiffersNoticeably(max_width, other.max_width) &&
         !DiffersNoticeably(min_height, other.min_height) &&
         !DiffersNoticeably(max_height, other.max_height);
}

Constraints Constraints::From(const Variant& variant) {
  return {variant.GetDouble("min_width"), variant.GetDouble("max_width"),
          variant.GetDouble("min_height"), variant.GetDouble("max_height")};
}

Variant Constraints::ToVariant() const {
  return VariantMap{{"min_width", min_width},
                    {"max_width", max_width},
                    {"min_height", min_height},
                    {"max_height", max_height}};
}

}  // namespace zxui
