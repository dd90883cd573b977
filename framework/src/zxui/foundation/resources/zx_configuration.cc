#include "framework/zxui/foundation/resources/zx_configuration.h"

namespace zxui {
namespace {

constexpr std::string_view kDensity = "density";
constexpr std::string_view kResourceScreenScale = "resource_screen_scale";
constexpr std::string_view kFontScale = "font_scale";
constexpr std::string_view kLocales = "locales";
constexpr std::string_view kOrientation = "orientation";
constexpr std::string_view kWindowSizeClass = "window_size_class";
constexpr std::string_view kBrightness = "brightness";

template <typename T>
void ReadIfPresent(const Variant& map, std::string_view key, T& field) {
  if (map.Has(key)) field = ZXFromVariant<T>(map[key]);
}

}  // namespace

void Configuration::UpdatePartially(const Variant& dependencies) {
  ReadScales(dependencies[kDensity]);
  ReadWindow(dependencies);
  if (!dependencies.Has(kLocales)) return;

  std::vector<Locale> locales;
  for (const Variant& tag : dependencies[kLocales].AsArray()) {
    locales.push_back(Locale::ForLanguageTag(tag.AsStr()));
  }
  locales_ = LocaleList(std::move(locales));
}

bool Configuration::ChangedForResources(const Configuration& a, const Configuration& b) {
  return a.resource_screen_scale() != b.resource_screen_scale() || a.font_scale_ != b.font_scale_ ||
         a.orientation_ != b.orientation_ || a.window_size_class_ != b.window_size_class_ ||
         a.locales_ != b.locales_ || a.brightness_ != b.brightness_;
}

Configuration Configuration::From(const Variant& variant) {
  Configuration configuration;
  configuration.ReadScales(variant);
  configuration.ReadWindow(variant);
  ReadIfPresent(variant, kLocales, configuration.locales_);
  ReadIfPresent(variant, kBrightness, configuration.brightness_);
  return configuration;
}

Variant Configuration::ToVariant() const {
  return VariantMap{{kDensity, density_},         {kResourceScreenScale, resource_screen_scale_},
                    {kFontScale, font_scale_},    {kLocales, locales_.ToVariant()},
                    {kOrientation, orientation_}, {kWindowSizeClass, window_size_class_},
                    {kBrightness, brightness_}};
}

void Configuration::ReadScales(const Variant& map) {
  ReadIfPresent(map, kDensity, density_);
  ReadIfPresent(map, kFontScale, font_scale_);
  ReadIfPresent(map, kResourceScreenScale, resource_screen_scale_);
}

void Configuration::ReadWindow(const Variant& map) {
  ReadIfPresent(map, kOrientation, orientation_);
  ReadIfPresent(map, kWindowSizeClass, window_size_class_);
}

}  // namespace zxui
