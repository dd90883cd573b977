#pragma once

#include <memory>
#include <string>

#include "framework/zxui/foundation/theme/zx_theme_colors.h"
#include "framework/zxui/foundation/theme/zx_typography.h"

namespace zxui {

// The base of what a module adds to a theme, such as colours of its own.
class BaseThemeData {
 public:
  virtual ~BaseThemeData() = default;

 protected:
  // Follows `light` or `dark`, whichever the dark mode calls for.
  static ZXValue<Color> ColorsOf(ZXValue<Color> light, ZXValue<Color> dark);
};

// One theme: colours, text styles and custom data. `Theme` makes and finds them. GUI thread only.
class ThemeData {
 public:
  virtual ~ThemeData() = default;

  virtual ThemeColors& Colors() = 0;
  virtual zxui::Typography& Typography() = 0;
  // Null when nothing is stored under that name.
  virtual BaseThemeData* CustomData(const std::string& name) = 0;

  // These return the theme itself, so that calls chain.
  virtual ThemeData& UpdateLightColors(ColorScheme light) = 0;
  virtual ThemeData& UpdateDarkColors(ColorScheme dark) = 0;
  virtual ThemeData& UpdateAllColors(ColorScheme light, ColorScheme dark) = 0;
  virtual ThemeData& UpdateTypography(zxui::Typography typography) = 0;
  virtual ThemeData& SetCustomData(std::string name, std::shared_ptr<BaseThemeData> data) = 0;
};

}  // namespace zxui
