#pragma once

#include <cstdint>
#include <utility>

#include "base/variant.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/resources/zx_locale.h"

namespace zxui {

class View;

enum class Brightness : uint32_t { Light, Dark };

// The toolkit only passes these two on from the platform to the application.
enum class Orientation : uint32_t { kUndefined, kPortrait, kLandscape };
enum class WindowSizeClass : uint32_t { kCompact, kMedium, kExpanded };

// The conditions under which a view tree is shown.
class Configuration {
 public:
  // Pixels to one dp.
  double density() const { return density_; }
  // The scale for which resources are chosen; unless it is set, the density.
  double resource_screen_scale() const {
    return resource_screen_scale_ != 0 ? resource_screen_scale_ : density_;
  }
  double font_scale() const { return font_scale_; }
  const LocaleList& locales() const { return locales_; }
  Orientation orientation() const { return orientation_; }
  WindowSizeClass window_size_class() const { return window_size_class_; }
  Brightness brightness() const { return brightness_; }

  void SetDensity(double density) { density_ = density; }
  void SetResourceScreenScale(double scale) { resource_screen_scale_ = scale; }
  void SetFontScale(double scale) { font_scale_ = scale; }
  void SetLocales(LocaleList locales) { locales_ = std::move(locales); }
  void SetOrientation(Orientation orientation) { orientation_ = orientation; }
  void SetWindowSizeClass(WindowSizeClass size_class) { window_size_class_ = size_class; }
  void SetBrightness(Brightness brightness) { brightness_ = brightness; }

  // Applies what a platform reports, in which every key is optional:
  //   {"density": {"density", "font_scale", "resource_screen_scale"}, "locales": [language tags],
  //    "orientation", "window_size_class"}
  void UpdatePartially(const Variant& dependencies);

  // Whether the resources chosen for `a` may differ from those for `b`.
  static bool ChangedForResources(const Configuration& a, const Configuration& b);

  // The variant form is a map with one entry for each getter.
  static Configuration From(const Variant& variant);
  Variant ToVariant() const;

  bool operator==(const Configuration&) const = default;

 private:
  // Each reads those of its keys that the map has.
  void ReadScales(const Variant& map);
  void ReadWindow(const Variant& map);

  double density_ = 1;
  double resource_screen_scale_ = 0;
  double font_scale_ = 1;
  LocaleList locales_;
  Orientation orientation_ = Orientation::kPortrait;
  WindowSizeClass window_size_class_ = WindowSizeClass::kCompact;
  Brightness brightness_ = Brightness::Light;
};

}  // namespace zxui

// The configuration of the tree that `view` is in, by default the view in scope. Outside a tree
// these log an error and give constant defaults.
ZXValue<zxui::Configuration> ZXGetConfiguration(zxui::View* view = nullptr);
ZXValue<zxui::Orientation> ZXGetOrientation(zxui::View* view = nullptr);
ZXValue<zxui::WindowSizeClass> ZXGetWindowSizeClass(zxui::View* view = nullptr);
