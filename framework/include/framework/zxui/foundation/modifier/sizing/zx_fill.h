#pragma once

#include <cstdint>

#include "base/variant.h"

// How much of the most that its parent allows a view takes, and on which axes.
struct ZXFill {
  enum class Mode : int32_t { kWidth, kHeight, kSize };

  // The variant form is {"mode", "fraction"}.
  static ZXFill From(const Variant& variant);
  Variant ToVariant() const;

  Mode mode = Mode::kSize;
  double fraction = 1;
};
