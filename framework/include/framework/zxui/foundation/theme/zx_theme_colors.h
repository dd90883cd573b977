#pragma once

#include "framework/zxui/foundation/reactive/zx_context_object.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/theme/zx_color_scheme.h"

namespace zxui {

struct ZXThemeColorsContext;

// A theme's colours as values to bind: they follow the switch between light and dark, and the
// replacement of a scheme. Without a dark scheme the light one serves both modes. GUI thread only.
class ThemeColors : public ZXContextObject {
 public:
  // No token is available until `SetMode` or an update has run.
  explicit ThemeColors(ColorScheme light = {}, ColorScheme dark = {});

#define ZX_ACCESSOR(Role, token) \
  ZXValue<Color> Get##Role() const { return GetColorByToken(token); }
  ZX_COLOR_TOKENS(ZX_ACCESSOR)
#undef ZX_ACCESSOR

  // A token that no scheme in use has held so far is logged, and stays transparent for good.
  ZXValue<Color> GetColorByToken(const char* token) const;

  // A token that the scheme now in use lacks keeps its last colour.
  void SetMode(bool dark);
  void UpdateAllColors(ColorScheme light, ColorScheme dark);
  void UpdateLightColors(ColorScheme light);
  void UpdateDarkColors(ColorScheme dark);

 private:
  ZXThemeColorsContext& context() const;
  ColorScheme& GetCurrentColorScheme();
  void DoUpdateAndNotify();
};

}  // namespace zxui
