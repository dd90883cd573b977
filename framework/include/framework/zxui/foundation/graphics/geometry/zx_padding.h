#pragma once

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"

// Space on the four sides of something. The variant form is {"start", "top", "end", "bottom"}.
struct ZXPadding {
  constexpr ZXPadding() = default;
  constexpr explicit ZXPadding(zxui::Dp all) : ZXPadding(all, all, all, all) {}
  constexpr ZXPadding(zxui::Dp horizontal, zxui::Dp vertical)
      : ZXPadding(horizontal, vertical, horizontal, vertical) {}
  constexpr ZXPadding(zxui::Dp start, zxui::Dp top, zxui::Dp end, zxui::Dp bottom)
      : start(start), top(top), end(end), bottom(bottom) {}

  static ZXPadding From(const Variant& variant);
  Variant ToVariant() const;

  constexpr bool operator==(const ZXPadding&) const = default;

  zxui::Dp start;
  zxui::Dp top;
  zxui::Dp end;
  zxui::Dp bottom;
};
