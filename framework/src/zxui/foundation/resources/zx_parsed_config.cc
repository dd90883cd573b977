/*
 * Tests a resource value's locale, night mode and density against a configuration, and ranks two
 * values that both pass. Matches rules values out by locale and night mode; density rules nothing
 * out and matters just for ranking. The ranking relies on Matches having accepted both sides.
 */
#include "zxui/foundation/resources/zx_parsed_config.h"

#include <cmath>

#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "zxui/foundation/resources/zx_locale_data.h"

namespace zxui {
namespace {

constexpr uint32_t kUnspecified = 0;
constexpr uint32_t kNight = 1;
// The density that counts as scale 1, so 320 gives 2.
constexpr double kBaselineDensity = 160;
constexpr double kScaleTolerance = 1e-6;

bool IsDark(const Configuration& request) { return request.brightness() == Brightness::Dark; }

}  // namespace

// An absent tag and one that names no language both leave the locale's language empty, and
// has_locale_ tells them apart. The likely script is read from locale_, which must therefore stay
// declared before it.
ParsedConfig::ParsedConfig(const std::optional<std::string>& language_tag, uint32_t night_mode,
                           uint32_t density)
    : has_locale_(language_tag.has_value()),
      locale_(Locale::ForLanguageTag(language_tag.value_or(""))),
      likely_script_(ComputeLikelyScript(locale_.language(), locale_.region())),
      night_mode_(night_mode),
      density_(density) {}

bool ParsedConfig::Matches(const Configuration& request) const {
  const LocaleList& locales = request.locales();
  // The first requested locale alone is considered, and an empty list accepts any locale.
  if (has_locale_ && !locales.Empty() && !MatchesLocale(locales.Get(0))) return false;
  // A mode other than 0 and 1 counts as not night, so it matches when the request is not dark.
  return night_mode_ == kUnspecified || (night_mode_ == kNight) == IsDark(request);
}

bool ParsedConfig::IsBetterThan(const ParsedConfig& other, const Configuration& request) const {
  if (HasBetterLocaleThan(other, request.locales())) return true;
  if (density_ != other.density_) {
    return HasBetterDensityThan(other, request.resource_screen_scale());
  }
  if (night_mode_ == other.night_mode_) return false;
  // The modes differ here and both match, so one of them is open and the specific one wins.
  return IsDark(request) ? night_mode_ == kNight : other.night_mode_ == kUnspecified;
}

bool ParsedConfig::MatchesLocale(const Locale& requested) const {
  if (locale_.language() != requested.language()) return false;
  // A written script outranks the likely one. When both sides have a script the region is ignored,
  // so that en-GB can serve a request for another region; ranking then picks the closest.
  const std::string_view script = locale_.script().empty() ? likely_script_ : locale_.script();
  if (!script.empty() && !requested.script().empty()) return script == requested.script();
  return locale_.region().empty() || locale_.region() == requested.region();
}

bool ParsedConfig::HasBetterLocaleThan(const ParsedConfig& other,
                                       const LocaleList& requested) const {
  if (requested.Empty() || (!has_locale_ && !other.has_locale_)) return false;
  // Both sides match the request, so differing languages mean that one side names none. The one
  // with a language wins.
  if (locale_.language() != other.locale_.language()) return !locale_.language().empty();

  const Locale& wanted = requested.Get(0);
  const int order = CompareLocaleRegions(locale_.region(), other.locale_.region(),
                                         wanted.language(), wanted.script(), wanted.region());
  if (order != 0) return order > 0;
  return locale_.variant() == wanted.variant() && other.locale_.variant() != wanted.variant();
}

bool ParsedConfig::HasBetterDensityThan(const ParsedConfig& other, double requested_scale) const {
  // A requested scale of 0 counts as 1. For a target of 2, the densities 240 and 400 both miss by
  // 0.5, and 400 wins the tie.
  const double target = requested_scale != 0 ? requested_scale : 1;
  const double miss = std::abs(ScreenScale() - target);
  const double other_miss = std::abs(other.ScreenScale() - target);
  // A picture that is scaled down looks better than one that is scaled up.
  if (std::abs(miss - other_miss) < kScaleTolerance) return ScreenScale() > other.ScreenScale();
  return miss < other_miss;
}

double ParsedConfig::ScreenScale() const {
  return density_ == kUnspecified ? 1 : density_ / kBaselineDensity;
}

}  // namespace zxui
