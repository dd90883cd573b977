#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace framework {

// A colour as a number and as text.
struct ThemeColorValue {
  uint32_t color = 0;
  std::string color_str;
};

// The application's named colours for the modes "light" and "dark". In dark mode, a colour that is
// missing, 0 or "" gives the light one. Main thread only.
class ResourceThemeColorManager {
 public:
  // By mode, then by name.
  using ThemeColors = std::map<std::string, std::map<std::string, ThemeColorValue>>;

  static ResourceThemeColorManager* GetInstance();

  // Starts in light mode, without colours.
  ResourceThemeColorManager();

  void SetDarkMode(bool is_dark);
  void SetThemeColors(const ThemeColors& colors);
  const ThemeColors& GetThemeColors() const { return theme_colors_; }

  // An empty `mode` is the current one. A text lasts until the next `SetThemeColors`.
  uint32_t GetThemeColor(const std::string& name, const std::string& mode = {}) const;
  const std::string& GetThemeColorStr(const std::string& name, const std::string& mode = {}) const;
  uint32_t GetDarkThemeColor(const std::string& name) const;
  const std::string& GetDarkThemeColorStr(const std::string& name) const;

 private:
  const ThemeColorValue* Find(const std::string& mode, const std::string& name) const;
  uint32_t GetThemeColorByModeAndName(const std::string& mode, const std::string& name) const;
  const std::string& GetThemeColorStrByModeAndName(const std::string& mode,
                                                   const std::string& name) const;

  std::string current_mode_;
  ThemeColors theme_colors_;
};

}  // namespace framework
