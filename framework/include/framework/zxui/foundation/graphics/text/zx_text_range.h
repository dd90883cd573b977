#pragma once

#include <cstdint>

#include "base/variant.h"

namespace zxui {

// A range of UTF-16 units, without its end. An empty one is a cursor position.
struct TextRange {
  constexpr TextRange() = default;
  constexpr TextRange(int32_t start, int32_t end) : start(start), end(end) {}

  static constexpr TextRange None() { return {-1, -1}; }
  constexpr bool Valid() const { return start >= 0 && end >= start; }
  constexpr bool NonEmpty() const { return start >= 0 && end > start; }

  // The variant form is {"start", "end"}.
  static TextRange From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const TextRange&) const = default;

  int32_t start = 0;
  int32_t end = 0;
};

}  // namespace zxui
