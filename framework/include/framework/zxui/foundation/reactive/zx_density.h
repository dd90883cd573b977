#pragma once

#include "framework/zxui/foundation/reactive/zx_scope.h"

namespace zxui {

// What turns lengths and text sizes into pixels. Conversions use that of the innermost
// `Scope<Density>`.
class Density {
 public:
  virtual ~Density() = default;

  // Pixels to one dp.
  virtual double density() const = 0;
  // The user's further scaling of text.
  virtual double font_scale() const = 0;
};

}  // namespace zxui
