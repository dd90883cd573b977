#include "framework/zxui/ui/window/zx_window_values.h"

#include "framework/zxui/foundation/resources/zx_configuration.h"

namespace zxui {
namespace {

SystemUiStyle StyleOf(Brightness brightness) {
  SystemUiStyle style;
  style.status_bar_brightness = style.navigation_bar_brightness = ZXValue<Brightness>(brightness);
  return style;
}

}  // namespace

WindowPosition WindowPosition::Absolute(const ZXValue<Point>& point,
                                        const ZXValue<bool>& use_screen_coordinates,
                                        const ZXValue<bool>& adjust_oneshot) {
  return Offset(point, /*use_system_ui_area=*/true, use_screen_coordinates, adjust_oneshot,
                /*show_on_primary_screen=*/true);
}

WindowPosition WindowPosition::Offset(const ZXValue<Point>& point,
                                      const ZXValue<bool>& use_system_ui_area,
                                      const ZXValue<bool>& use_screen_coordinates,
                                      const ZXValue<bool>& adjust_oneshot,
                                      const ZXValue<bool>& show_on_primary_screen) {
  WindowPosition position;
  position.strategy = WindowPositionStrategy::kAbsolute;
  position.point = point;
  position.use_system_ui_area = use_system_ui_area;
  position.use_screen_coordinates = use_screen_coordinates;
  position.adjust_oneshot = adjust_oneshot;
  position.show_on_primary_screen = show_on_primary_screen;
  return position;
}

WindowPosition WindowPosition::Align(const ZXValue<WindowAlignment>& alignment,
                                     const ZXValue<Point>& point,
                                     const ZXValue<bool>& use_system_ui_area,
                                     const ZXValue<bool>& use_screen_coordinates,
                                     const ZXValue<bool>& adjust_oneshot,
                                     const ZXValue<bool>& show_on_primary_screen) {
  WindowPosition position = Offset(point, use_system_ui_area, use_screen_coordinates,
                                   adjust_oneshot, show_on_primary_screen);
  position.strategy = WindowPositionStrategy::kAligned;
  position.alignment = alignment;
  return position;
}

WindowPosition WindowPosition::Aligned(const ZXValue<WindowAlignment>& alignment,
                                       const ZXValue<Point>& point,
                                       const ZXValue<bool>& use_system_ui_area,
                                       const ZXValue<bool>& use_screen_coordinates,
                                       const ZXValue<bool>& adjust_oneshot,
                                       const ZXValue<bool>& show_on_primary_screen) {
  return Align(alignment, point, use_system_ui_area, use_screen_coordinates, adjust_oneshot,
               show_on_primary_screen);
}

WindowPosition WindowPosition::Align(const ZXValue<WindowAlignment>& alignment,
                                     const ZXValue<Rect>& aligned_rect, const ZXValue<Point>& point,
                                     const ZXValue<bool>& adjust_oneshot) {
  WindowPosition position = Align(alignment, point, /*use_system_ui_area=*/false,
                                  /*use_screen_coordinates=*/false, adjust_oneshot);
  position.aligned_rect = aligned_rect;
  return position;
}

SystemUiStyle SystemUiStyle::Dark() { return StyleOf(Brightness::Dark); }

SystemUiStyle SystemUiStyle::Light() { return StyleOf(Brightness::Light); }

TouchOutsideEvent TouchOutsideEvent::From(const Variant& params, View*) {
  TouchOutsideEvent event;
  event.position_ = Point::From(params);
  return event;
}

}  // namespace zxui
