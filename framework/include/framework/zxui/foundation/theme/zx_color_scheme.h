#pragma once

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/theme/zx_color_tokens.h"

namespace zxui {

// The colours of a theme in one mode, by token. The toolkit has none of its own: a new scheme is
// empty, and a token that was not set reads as transparent.
//
//   ColorScheme light;
//   light.SetPrimary(0xFF006FFF);
class ColorScheme {
 public:
#define ZX_ACCESSORS(Role, token)                            \
  Color Get##Role() const { return GetColorByToken(token); } \
  void Set##Role(const Color& color) { SetColorByToken(token, color); }
  ZX_COLOR_TOKENS(ZX_ACCESSORS)
#undef ZX_ACCESSORS

 private:
  friend class ThemeColors;

  Color GetColorByToken(const char* token) const;
  ColorScheme& SetColorByToken(const char* token, const Color& color);

  Variant colors_;
};

}  // namespace zxui
