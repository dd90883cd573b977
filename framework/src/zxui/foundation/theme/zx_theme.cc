/*
 * Finds the theme that applies to the running code and forwards the other theme operations to the
 * shared `ThemeService`. `Colors`, `Typography` and `CustomData` resolve the theme anew on each
 * call, so the answer depends on the view in scope. Brightness is derived from the service's
 * dark-mode flag, and `ColorsOf` builds on it to give a colour that follows the mode.
 */
#include "framework/zxui/foundation/theme/zx_theme.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "zxui/foundation/theme/zx_theme_service.h"

namespace zxui {
namespace {

ThemeService& Service() { return *ThemeService::SharedInstance(); }

}  // namespace

// The nearest choice wins: the environment of the view in scope, then the application theme, then
// a fallback. The result is never null, which the accessors below rely on.
std::shared_ptr<ThemeData> Theme::CurrentThemeData() {
  if (const View* view = Scope<View>::Current()) {
    if (auto theme = view->EnvironmentGet<ThemeData>()) return theme;
  }
  if (auto theme = GetApplicationThemeData()) return theme;

  KLOG(kError) << "no theme specified";
  // Made once, on the first miss, unless a theme named "fallback" is already registered and is
  // returned instead. With empty schemes, a colour looked up in it comes out transparent.
  static const std::shared_ptr<ThemeData> fallback = CreateThemeData("fallback", {}, {});
  return fallback;
}

// The reference points into the theme, and the pointer fetched here is gone on return. It holds
// only as long as the environment, the service or the fallback keeps that theme.
ThemeColors& Theme::Colors() { return CurrentThemeData()->Colors(); }

Typography& Theme::Typography() { return CurrentThemeData()->Typography(); }

BaseThemeData* Theme::CustomData(const std::string& name) {
  return CurrentThemeData()->CustomData(name);
}

ZXValue<Brightness> Theme::Brightness() {
  return IsDarkMode().Map([](bool dark) { return dark ? Brightness::Dark : Brightness::Light; });
}

ZXValue<bool> Theme::IsDarkMode() { return Service().IsDarkMode(); }

void Theme::SetDarkMode(bool dark) { Service().SetDarkMode(dark); }

std::shared_ptr<ThemeData> Theme::CreateApplicationThemeData(ColorScheme light, ColorScheme dark,
                                                             zxui::Typography typography) {
  return Service().CreateApplicationThemeData(std::move(light), std::move(dark),
                                              std::move(typography));
}

std::shared_ptr<ThemeData> Theme::GetApplicationThemeData() {
  return Service().GetApplicationThemeData();
}

std::shared_ptr<ThemeData> Theme::CreateThemeData(const char* name, ColorScheme light,
                                                  ColorScheme dark, zxui::Typography typography) {
  return Service().Create(name, std::move(light), std::move(dark), std::move(typography));
}

std::shared_ptr<ThemeData> Theme::QueryThemeData(const char* name) {
  return Service().QueryThemeData(name);
}

void Theme::DestroyThemeData(const char* name) { Service().DestroyThemeData(name); }

Theme::Theme(std::function<void()> content, ZXEnvironmentObject environment)
    : VirtualView(ModifierObject(), std::move(content), std::move(environment)) {}

ZXValue<Color> BaseThemeData::ColorsOf(ZXValue<Color> light, ZXValue<Color> dark) {
  return Theme::Brightness().FlatMap(
      [light = std::move(light), dark = std::move(dark)](Brightness brightness) {
        return brightness == Brightness::Light ? light : dark;
      });
}

}  // namespace zxui

zxui::View& ZXContentableTheme(std::shared_ptr<zxui::ThemeData> theme,
                               std::function<void()> content, ZXEnvironmentObject environment) {
  // With a null theme the environment stays as it was, so the content resolves its theme as if
  // this view were not there.
  if (theme) environment.Add(ZXEnvironmentItem::Of(std::move(theme)));
  return ZXMake<zxui::Theme>(std::move(content), std::move(environment));
}
