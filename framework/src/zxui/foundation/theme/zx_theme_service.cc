/*
 * Owns the application theme, the named themes and the dark-mode flag. Themes are built by
 * `MakeTheme`, kept here by shared pointer and handed out as such, so a caller may outlive the
 * service's own hold on one. `SetDarkMode` passes a change of the flag to the application theme
 * and the named themes, whose `ThemeColors` then publish the matching scheme.
 */
#include "zxui/foundation/theme/zx_theme_service.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"

namespace zxui {
namespace {

class ThemeDataImpl : public ThemeData {
 public:
  ThemeColors& Colors() override { return colors_; }
  zxui::Typography& Typography() override { return typography_; }

  // Null for an unknown name. The theme keeps ownership, so the raw pointer may dangle once
  // `SetCustomData` replaces the entry or the theme goes.
  BaseThemeData* CustomData(const std::string& name) override {
    const auto found = custom_data_.find(name);
    return found != custom_data_.end() ? found->second.get() : nullptr;
  }

  ThemeData& UpdateLightColors(ColorScheme light) override {
    colors_.UpdateLightColors(std::move(light));
    return *this;
  }

  ThemeData& UpdateDarkColors(ColorScheme dark) override {
    colors_.UpdateDarkColors(std::move(dark));
    return *this;
  }

  ThemeData& UpdateAllColors(ColorScheme light, ColorScheme dark) override {
    colors_.UpdateAllColors(std::move(light), std::move(dark));
    return *this;
  }

  ThemeData& UpdateTypography(zxui::Typography typography) override {
    typography_.Update(std::move(typography));
    return *this;
  }

  ThemeData& SetCustomData(std::string name, std::shared_ptr<BaseThemeData> data) override {
    custom_data_.insert_or_assign(std::move(name), std::move(data));
    return *this;
  }

 private:
  ThemeColors colors_;
  zxui::Typography typography_;
  std::unordered_map<std::string, std::shared_ptr<BaseThemeData>> custom_data_;
};

std::shared_ptr<ThemeData> MakeTheme(ColorScheme light, ColorScheme dark, Typography typography) {
  auto theme = std::make_shared<ThemeDataImpl>();
  // `UpdateAllColors` also creates the token observables, without which each colour lookup would
  // fail. No mode is set yet, so the light colours are published.
  theme->UpdateAllColors(std::move(light), std::move(dark)).UpdateTypography(std::move(typography));
  return theme;
}

}  // namespace

// Made on first use and deleted when the runtime is uninitialised. The pointer is cleared before
// the delete runs, so a call after that makes a new service and registers its callback again.
ThemeService* ThemeService::SharedInstance() {
  static ThemeService* instance = nullptr;
  if (!instance) {
    instance = new ThemeService;
    Runtime::SharedInstance()->AddOnUninitializeCallback(
        [] { delete std::exchange(instance, nullptr); });
  }
  return instance;
}

std::shared_ptr<ThemeData> ThemeService::Create(const char* name, ColorScheme light,
                                                ColorScheme dark, Typography typography) {
  // A name is taken by its first theme: a second `Create` gets that one back unchanged, and the
  // schemes and typography passed in are dropped.
  if (auto existing = QueryThemeData(name)) {
    KLOG(kError) << "theme data aleady exists: " << name;
    return existing;
  }
  return named_themes_[name] = MakeTheme(std::move(light), std::move(dark), std::move(typography));
}

std::shared_ptr<ThemeData> ThemeService::QueryThemeData(const char* name) const {
  const auto found = named_themes_.find(name);
  return found != named_themes_.end() ? found->second : nullptr;
}

// An unknown name does nothing. Whoever still holds the theme can go on using it, but it no longer
// hears of mode changes.
void ThemeService::DestroyThemeData(const char* name) {
  // Out of the map first: the destructors of its custom data may look for themes.
  const auto entry = named_themes_.extract(name);
}

std::shared_ptr<ThemeData> ThemeService::CreateApplicationThemeData(ColorScheme light,
                                                                    ColorScheme dark,
                                                                    Typography typography) {
  // Only the first call builds the theme; later ones return it and ignore their arguments.
  if (!application_theme_) {
    application_theme_ = MakeTheme(std::move(light), std::move(dark), std::move(typography));
    // `SetDarkMode` tells only the themes that exist when the flag changes, so a theme made in
    // dark mode must be brought up to date here.
    application_theme_->Colors().SetMode(dark_mode_.SnapshotValue());
  }
  return application_theme_;
}

void ThemeService::SetDarkMode(bool dark) {
  if (!dark_mode_.SetIfNotEqual(dark)) return;

  // Observers may make and destroy themes, or switch the mode once more.
  std::vector<std::shared_ptr<ThemeData>> themes;
  if (application_theme_) themes.push_back(application_theme_);
  for (const auto& [name, theme] : named_themes_) themes.push_back(theme);
  // The flag is read afresh at each step. If the first theme's observer answers
  // `SetDarkMode(true)` with `SetDarkMode(false)`, the inner call sets all themes to light, and
  // this loop then goes on with false, which changes nothing, instead of turning the rest dark.
  for (const auto& theme : themes) theme->Colors().SetMode(dark_mode_.SnapshotValue());
}

}  // namespace zxui
