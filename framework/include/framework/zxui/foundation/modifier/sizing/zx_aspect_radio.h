#pragma once

#include "base/variant.h"

namespace zxui {

// The proportions of a view.
struct AspectRadio {
  // The variant form is {"radio", "height_first"}.
  static AspectRadio From(const Variant& variant);
  Variant ToVariant() const;

  // The width divided by the height.
  double radio = 1;
  // Whether the height bounds are tried before the width bounds.
  bool height_first = false;
};

}  // namespace zxui
