#pragma once

#include "base/variant.h"

namespace zxui {

// The widths of the four borders of an image that are not stretched.
struct NinePatchInsets {
  bool operator==(const NinePatchInsets&) const = default;

  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// How an image is cut into nine slices: the corners keep their size, and the rest stretches.
struct NinePatch {
  NinePatch() = default;
  explicit NinePatch(const NinePatchInsets& insets, double density = 1)
      : insets(insets), density(density) {}

  // The variant form is {"insets": {"left", "top", "right", "bottom"}, "density"}.
  static NinePatch From(const Variant& variant);
  Variant ToVariant() const;

  bool operator==(const NinePatch&) const = default;

  NinePatchInsets insets;
  double density = 1;  // Image pixels for each pixel drawn.
};

}  // namespace zxui
