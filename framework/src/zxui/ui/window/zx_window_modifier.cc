/*
 * Builds up a window's settings as a chain of named properties. A setter consumes the modifier it
 * is called on, passes a string key and a value to ThenProperty and returns the extended modifier,
 * so calls are chained on a temporary or on a moved modifier. The key strings are the contract
 * with whatever reads the properties: a method can be renamed freely, a key cannot. Flags,
 * WindowShadowStyle and SystemUiStyle take plain data instead of a ZXValue, so what they add is
 * fixed at the time of the call.
 */
#include "framework/zxui/ui/window/zx_window_modifier.h"

#include "framework/zxui/foundation/theme/zx_theme.h"
#include "zxui/ui/builder/zx_combine.h"

namespace zxui {

KELMAR_DEFINE_MODIFIER_HOST(WindowModifier);

WindowModifier WindowModifier::Title(const ZXValue<std::string>& title) && {
  return ThenProperty("window_title", title);
}

WindowModifier WindowModifier::TitleColor(const ZXValue<Color>& color) && {
  return ThenProperty("window_title_color", color);
}

WindowModifier WindowModifier::TitleVisible(const ZXValue<bool>& visible) && {
  return ThenProperty("window_title_visible", visible);
}

WindowModifier WindowModifier::TitleCloseVisible(const ZXValue<bool>& visible) && {
  return ThenProperty("window_title_close_visible", visible);
}

WindowModifier WindowModifier::TitleMinVisible(const ZXValue<bool>& visible) && {
  return ThenProperty("window_title_min_visible", visible);
}

WindowModifier WindowModifier::TitleMaxRestoreVisible(const ZXValue<bool>& visible) && {
  return ThenProperty("window_title_maxrestore_visible", visible);
}

WindowModifier WindowModifier::TitleZoomButtonOnlyVisible(const ZXValue<bool>& only) && {
  return ThenProperty("window_title_zoom_button_only_visible", only);
}

WindowModifier WindowModifier::TitleBarVisible(const ZXValue<bool>& visible) && {
  return ThenProperty("window_title_bar_visible", visible);
}

WindowModifier WindowModifier::TitleBarBackground(const ZXValue<Color>& color) && {
  return ThenProperty("window_title_bar_background_color", color);
}

WindowModifier WindowModifier::WindowBackground(const ZXValue<Color>& color) && {
  return ThenProperty("window_background_color", color);
}

WindowModifier WindowModifier::WindowShadowOffset(const ZXValue<Point>& offset) && {
  return ThenProperty("window_shadow_offset", offset);
}

WindowModifier WindowModifier::Size(const ZXValue<ZXDSize>& size) && {
  return ThenProperty("window_size", size);
}

WindowModifier WindowModifier::Resizable(const ZXValue<bool>& resizable) && {
  return ThenProperty("window_resizable", resizable);
}

WindowModifier WindowModifier::Movable(const ZXValue<bool>& movable) && {
  return ThenProperty("window_movable", movable);
}

WindowModifier WindowModifier::TopMost(const ZXValue<bool>& top_most) && {
  return ThenProperty("window_top_most", top_most);
}

WindowModifier WindowModifier::AboveSource(const ZXValue<bool>& above) && {
  return ThenProperty("window_above_source", above);
}

WindowModifier WindowModifier::BecomeMainWindowEnable(const ZXValue<bool>& enabled) && {
  return ThenProperty("become_main_window_enable", enabled);
}

WindowModifier WindowModifier::CenterToScheme(const ZXValue<std::string>& scheme) && {
  return ThenProperty("center_to_shceme", scheme);
}

// Writes a different key from the alignment overload below, so calling both leaves two properties
// in the chain; neither call replaces the other's entry.
WindowModifier WindowModifier::Position(const ZXValue<Point>& position) && {
  return ThenProperty("window_position", position);
}

WindowModifier WindowModifier::Position(const ZXValue<Alignment>& alignment) && {
  return ThenProperty("window_position_alignment", alignment);
}

WindowModifier WindowModifier::CustomTitleBarEnable(const ZXValue<bool>& enabled) && {
  return ThenProperty("window_enable_custom_title_bar", enabled);
}

WindowModifier WindowModifier::FitsSystemWindow(const ZXValue<bool>& fits) && {
  return ThenProperty("fits_system_window", fits);
}

WindowModifier WindowModifier::TitleBarHeight(const ZXValue<Dp>& height) && {
  return ThenProperty("window_title_bar_height", height);
}

WindowModifier WindowModifier::TitleBarButtonsPaddingLeft(const ZXValue<Dp>& padding) && {
  return ThenProperty("window_title_bar_buttons_padding_left", padding);
}

// The bits are wrapped in a ZXValue made on the spot, so changing the caller's variable afterwards
// has no effect on the window.
WindowModifier WindowModifier::Flags(uint32_t flags) && {
  return ThenProperty("window_flags", ZXValue<uint32_t>(flags));
}

// Both bounds travel as one range property, with the minimum first; swapping the arguments would
// swap the ends of the range.
WindowModifier WindowModifier::SizeIn(const ZXValue<ZXDSize>& min, const ZXValue<ZXDSize>& max) && {
  return ThenProperty("window_size_range", internal::CombineInto<ZXClosedRange<ZXDSize>>(min, max));
}

// The parameter type needs its zxui:: prefix, because inside the class the bare name finds this
// method instead of the struct.
WindowModifier WindowModifier::WindowShadowStyle(const zxui::WindowShadowStyle& style) && {
  return ThenProperty("window_shadow_type", ZXValue<WindowShadowType>(style.type))
      .ThenProperty("window_shadow_spread", ZXValue<Point>(style.spread));
}

// Adds between two and four properties. With only status_bar_color set, the chain gains that color
// plus a brightness for both bars, and no navigation bar color.
WindowModifier WindowModifier::SystemUiStyle(const zxui::SystemUiStyle& style) && {
  WindowModifier result = Self();
  const auto add_bar = [&result](const char* color_key, const auto& color,
                                 const char* brightness_key, const auto& brightness) {
    // ThenProperty returns the extended modifier, so the result is assigned back for the next step
    // to build on.
    if (color) result = result.ThenProperty(color_key, *color);
    // Unlike the color, the brightness is written even when the style leaves it out. The theme's
    // brightness is then read once, here, while the modifier is being built.
    result = result.ThenProperty(brightness_key, brightness ? *brightness : Theme::Brightness());
  };
  add_bar("status_bar_color", style.status_bar_color, "status_bar_brightness",
          style.status_bar_brightness);
  add_bar("navigation_bar_color", style.navigation_bar_color, "navigation_bar_brightness",
          style.navigation_bar_brightness);
  return result;
}

}  // namespace zxui
