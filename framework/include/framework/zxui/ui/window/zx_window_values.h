#pragma once

#include <cstdint>
#include <optional>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/window/zx_window_types.h"

// The plain values that describe a window. A field that is absent is left to the platform.
namespace zxui {

class View;
enum class Brightness : uint32_t;

// The point of a window that is put on the same point of a reference rectangle.
enum class WindowAlignment : int32_t {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Center,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

// Where a legacy window goes. Its reference is the parent window if that is showing, else the
// screen under the cursor.
struct WindowPosition {
  // Centred on the screen under the cursor.
  static WindowPosition Default() { return {}; }
  // At `point` from the corner of the parent, or of the whole primary screen.
  static WindowPosition Absolute(const ZXValue<Point>& point,
                                 const ZXValue<bool>& use_screen_coordinates = true,
                                 const ZXValue<bool>& adjust_oneshot = false);
  // At `point` from the corner of the reference.
  static WindowPosition Offset(const ZXValue<Point>& point,
                               const ZXValue<bool>& use_system_ui_area = false,
                               const ZXValue<bool>& use_screen_coordinates = false,
                               const ZXValue<bool>& adjust_oneshot = false,
                               const ZXValue<bool>& show_on_primary_screen = false);
  // Aligned within the reference, and `point` away from the edges that it is aligned to.
  static WindowPosition Align(const ZXValue<WindowAlignment>& alignment,
                              const ZXValue<Point>& point = Point(),
                              const ZXValue<bool>& use_system_ui_area = false,
                              const ZXValue<bool>& use_screen_coordinates = false,
                              const ZXValue<bool>& adjust_oneshot = false,
                              const ZXValue<bool>& show_on_primary_screen = false);
  // Another name for the above.
  static WindowPosition Aligned(const ZXValue<WindowAlignment>& alignment,
                                const ZXValue<Point>& point = Point(),
                                const ZXValue<bool>& use_system_ui_area = false,
                                const ZXValue<bool>& use_screen_coordinates = false,
                                const ZXValue<bool>& adjust_oneshot = false,
                                const ZXValue<bool>& show_on_primary_screen = false);
  // Aligned within a rectangle on the screen.
  static WindowPosition Align(const ZXValue<WindowAlignment>& alignment,
                              const ZXValue<Rect>& aligned_rect, const ZXValue<Point>& point,
                              const ZXValue<bool>& adjust_oneshot = false);

  std::optional<WindowPositionStrategy> strategy;
  std::optional<ZXValue<Point>> point;
  // The reference is a screen even when there is a parent.
  std::optional<ZXValue<bool>> use_screen_coordinates;
  // A screen includes its task bars and docks.
  std::optional<ZXValue<bool>> use_system_ui_area;
  // The window is placed once, not again whenever its size changes.
  std::optional<ZXValue<bool>> adjust_oneshot;
  std::optional<ZXValue<bool>> show_on_primary_screen;
  std::optional<ZXValue<WindowAlignment>> alignment;
  std::optional<ZXValue<Rect>> aligned_rect;
};

// How large a legacy window is. The limits count only when both are given.
struct WindowSize {
  // As large as the content.
  static WindowSize Default() { return {}; }
  static WindowSize Of(const ZXValue<ZXDSize>& size) { return {size, {}, {}}; }
  static WindowSize Of(const ZXValue<ZXDSize>& size, const ZXValue<ZXDSize>& min_size,
                       const ZXValue<ZXDSize>& max_size) {
    return {size, min_size, max_size};
  }

  std::optional<ZXValue<ZXDSize>> size;
  std::optional<ZXValue<ZXDSize>> min_size;
  std::optional<ZXValue<ZXDSize>> max_size;
};

// The look of the system's bars, on platforms that have them. An absent brightness follows the
// theme.
struct SystemUiStyle {
  static SystemUiStyle Dark();
  static SystemUiStyle Light();

  std::optional<ZXValue<Brightness>> status_bar_brightness;
  std::optional<ZXValue<Color>> status_bar_color;
  std::optional<ZXValue<Brightness>> navigation_bar_brightness;
  std::optional<ZXValue<Color>> navigation_bar_color;
};

// The shadow that a legacy window asks its owner for.
struct WindowShadowStyle {
  using enum WindowShadowType;

  static WindowShadowStyle Platform() { return {kPlatform, {}}; }
  static WindowShadowStyle BuiltInRoundRect() { return {kBuiltInRoundRect, {}}; }
  static WindowShadowStyle BuiltInRoundRectShadow() { return {kBuiltInRoundRectShadow, {}}; }
  // The content draws the shadow itself, this far in from the window's edges.
  static WindowShadowStyle ZXShadow(double x, double y) { return {kZXShadow, {x, y}}; }
  static WindowShadowStyle None() { return {kNone, {}}; }
  static WindowShadowStyle BuiltInBorderRoundRectShadow() {
    return {kBuiltInBorderRoundRectShadow, {}};
  }
  static WindowShadowStyle BuiltInBorderRoundRectShadowQuaterny() {
    return {kBuiltInBorderRoundRectShadowQuaterny, {}};
  }

  WindowShadowType type = kPlatform;
  Point spread;
};

// A press outside a legacy window, in screen coordinates. By default the press goes no further.
class TouchOutsideEvent {
 public:
  static TouchOutsideEvent From(const Variant& params, View* view = nullptr);

  // Lets the press reach what it was aimed at.
  void PreventDefault() { prevented_ = true; }
  bool IsPreventDefault() const { return prevented_; }
  double x() const { return position_.x; }
  double y() const { return position_.y; }

 private:
  Point position_;
  bool prevented_ = false;
};

}  // namespace zxui
