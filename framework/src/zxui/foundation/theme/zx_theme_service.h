#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/zxui/foundation/theme/zx_theme_data.h"

namespace zxui {

// The process's themes and the dark-mode flag that they follow; `Theme` is its public face. It
// lasts until the runtime is uninitialised. GUI thread only.
class ThemeService {
 public:
  static ThemeService* SharedInstance();

  std::shared_ptr<ThemeData> Create(const char* name, ColorScheme light, ColorScheme dark,
                                    Typography typography);
  std::shared_ptr<ThemeData> QueryThemeData(const char* name) const;
  void DestroyThemeData(const char* name);

  std::shared_ptr<ThemeData> CreateApplicationThemeData(ColorScheme light, ColorScheme dark,
                                                        Typography typography);
  std::shared_ptr<ThemeData> GetApplicationThemeData() const { return application_theme_; }

  ZXValue<bool> IsDarkMode() const { return dark_mode_.AsValue(); }
  void SetDarkMode(bool dark);

 private:
  std::shared_ptr<ThemeData> application_theme_;
  std::map<std::string, std::shared_ptr<ThemeData>> named_themes_;
  ZXMutableValue<bool> dark_mode_{false};
};

}  // namespace zxui
