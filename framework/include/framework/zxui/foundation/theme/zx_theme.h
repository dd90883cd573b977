#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "framework/zxui/foundation/theme/zx_theme_data.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"

namespace zxui {

// Makes and finds themes, and switches all of them between light and dark. It is also the view that
// `ZXContentableTheme` makes. Names must not be null. GUI thread only.
//
//   Theme::CreateApplicationThemeData(light, dark);
//   ZXBox(BoxModifier().Background(Theme::Colors().GetPrimary()));
//   Theme::SetDarkMode(true);  // The box changes its colour.
class Theme : public VirtualView {
 public:
  // The theme of the innermost `ZXContentableTheme` around the view being built, else the
  // application's. With neither, this logs an error and gives a theme without colours.
  static std::shared_ptr<ThemeData> CurrentThemeData();
  // Parts of the current theme, valid for as long as that lives.
  static ThemeColors& Colors();
  static zxui::Typography& Typography();
  static BaseThemeData* CustomData(const std::string& name);

  static ZXValue<zxui::Brightness> Brightness();
  static ZXValue<bool> IsDarkMode();
  static void SetDarkMode(bool dark);

  // Only the first call makes the application's theme; later ones return it unchanged.
  static std::shared_ptr<ThemeData> CreateApplicationThemeData(ColorScheme light, ColorScheme dark,
                                                               zxui::Typography typography = {});
  // Null until it is made.
  static std::shared_ptr<ThemeData> GetApplicationThemeData();

  // A new named theme shows its light colours until the mode next changes. For a name in use, this
  // logs an error and returns that theme unchanged.
  static std::shared_ptr<ThemeData> CreateThemeData(const char* name, ColorScheme light,
                                                    ColorScheme dark,
                                                    zxui::Typography typography = {});
  // Null for an unknown name.
  static std::shared_ptr<ThemeData> QueryThemeData(const char* name);
  // Frees the name. The theme lives on while others hold it, but no longer follows the mode.
  static void DestroyThemeData(const char* name);

  Theme(std::function<void()> content, ZXEnvironmentObject environment);
};

}  // namespace zxui

// Builds `content` with `theme` as the current theme.
zxui::View& ZXContentableTheme(std::shared_ptr<zxui::ThemeData> theme,
                               std::function<void()> content,
                               ZXEnvironmentObject environment = ZXEnvironmentObject());
