/*
 * Publishes the colours of a light and a dark scheme as one observable per token. The constructor
 * only stores the schemes; the observables are filled by `DoUpdateAndNotify`, which runs when the
 * mode changes or the scheme in use is replaced. Readers keep the value from `GetColorByToken` and
 * see later colours through it.
 */
#include "framework/zxui/foundation/theme/zx_theme_colors.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/lifetime.h"
#include "base/log.h"

namespace zxui {

struct ZXThemeColorsContext : ZXContext {
  std::optional<bool> dark;  // Empty until the first `SetMode`.
  ColorScheme light_scheme;
  ColorScheme dark_scheme;
  std::map<std::string, framework::MutableObservable, std::less<>> tokens;
  base::Lifetime lifetime;
};

ThemeColors::ThemeColors(ColorScheme light, ColorScheme dark)
    : ZXContextObject(new ZXThemeColorsContext) {
  context().light_scheme = std::move(light);
  context().dark_scheme = std::move(dark);
}

ZXValue<Color> ThemeColors::GetColorByToken(const char* token) const {
  const auto found = context().tokens.find(token);
  if (found != context().tokens.end()) return found->second.AsWeakObservable();
  KLOG(kError) << "token not exist: " << token;
  return Color::Transparent();
}

void ThemeColors::SetMode(bool dark) {
  // The mode starts out empty, which differs from both true and false. So the first call publishes
  // even for `SetMode(false)`, and repeating a mode does nothing.
  if (std::exchange(context().dark, dark) != dark) DoUpdateAndNotify();
}

void ThemeColors::UpdateAllColors(ColorScheme light, ColorScheme dark) {
  context().light_scheme = std::move(light);
  context().dark_scheme = std::move(dark);
  DoUpdateAndNotify();
}

void ThemeColors::UpdateLightColors(ColorScheme light) {
  context().light_scheme = std::move(light);
  // Asks for the scheme in use, not for the mode: in dark mode with a null dark scheme the light
  // colours are showing and must be published too.
  if (&GetCurrentColorScheme() == &context().light_scheme) DoUpdateAndNotify();
}

void ThemeColors::UpdateDarkColors(ColorScheme dark) {
  context().dark_scheme = std::move(dark);
  // Here the mode decides. If the new dark scheme is null, the light one is in use from now on,
  // and its colours have to replace the old dark ones.
  if (context().dark.value_or(false)) DoUpdateAndNotify();
}

ZXThemeColorsContext& ThemeColors::context() const { return *GetContext<ZXThemeColorsContext>(); }

ColorScheme& ThemeColors::GetCurrentColorScheme() {
  ZXThemeColorsContext& state = context();
  const bool use_dark = state.dark.value_or(false) && !state.dark_scheme.colors_.IsNull();
  return use_dark ? state.dark_scheme : state.light_scheme;
}

// Only tokens named by the scheme in use are set; others keep their last colour. With light {a, b}
// and dark {a}, a switch to dark changes a and leaves b at its light colour.
void ThemeColors::DoUpdateAndNotify() {
  // An observer may change the mode or a scheme, or free the theme, so the names are walked on a
  // copy and each colour is taken from the scheme in use at its turn.
  const auto alive = context().lifetime.Watch();
  const Variant names = GetCurrentColorScheme().colors_;
  for (const auto& [token, color] : names.AsMap()) {
    const Variant& current = std::as_const(GetCurrentColorScheme().colors_)[token];
    if (!current.IsNull()) context().tokens[token].Set(current);
    if (!alive) return;
  }
}

}  // namespace zxui
