#pragma once

#include <cstdint>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"

namespace zxui {

// How a lazy grid divides a line into cells; by default into one.
struct LazyGridCells {
  enum class Type : int32_t { kAdaptive = 0, kFixed = 1, kFixedSize = 2 };

  // As many cells of at least this size as fit, widened to fill the line.
  static LazyGridCells Adaptive(Dp min_size) { return {Type::kAdaptive, min_size, 1}; }
  // This many cells of equal size.
  static LazyGridCells Fixed(unsigned count) { return {Type::kFixed, Dp::Unspecified(), count}; }
  // A cell at every multiple of this size, which includes the gap.
  static LazyGridCells FixedSize(Dp size) { return {Type::kFixedSize, size, 1}; }

  // The variant form is {"type", "size", "count"}.
  static LazyGridCells From(const Variant& variant);
  Variant ToVariant() const;

  Type type = Type::kFixed;
  Dp size = Dp::Unspecified();
  unsigned count = 1;
};

}  // namespace zxui
