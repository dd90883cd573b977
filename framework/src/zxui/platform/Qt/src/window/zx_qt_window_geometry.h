#pragma once

#include <algorithm>
#include <cmath>

#include <QWidget>

#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"

// The toolkit's sizes and positions as a window can take them: truncated, and within Qt's range.
namespace zxui {

inline constexpr QSize kLargestWidget(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

inline int ToWidgetUnits(double value, int min, int if_unspecified) {
  if (std::isnan(value)) return if_unspecified;
  return static_cast<int>(std::clamp<double>(value, min, QWIDGETSIZE_MAX));
}

inline QSize ToWidgetSize(const ZXPSize& size, const QSize& if_unspecified) {
  return {ToWidgetUnits(size.width, 0, if_unspecified.width()),
          ToWidgetUnits(size.height, 0, if_unspecified.height())};
}

inline QPoint ToWidgetPoint(const Point& point) {
  return {ToWidgetUnits(point.x, -QWIDGETSIZE_MAX, 0), ToWidgetUnits(point.y, -QWIDGETSIZE_MAX, 0)};
}

// Whether a window side that Qt reports as `reported` units is the `asked` units that it was given,
// as far as Qt can tell at this device pixel ratio. Qt takes each corner of a window to device
// pixels by itself, so at a fractional ratio the device size may be a pixel off the exact one
// either way, and that size, rounded back to whole units, may miss the one asked for by a unit. At
// a whole ratio every corner lies on a pixel and nothing is lost.
inline bool IsSideAsAsked(double reported, int asked, double device_pixel_ratio) {
  if (reported == asked) return true;
  if (asked < 0 || device_pixel_ratio <= 0 ||
      std::floor(device_pixel_ratio) == device_pixel_ratio) {
    return false;
  }
  const double exact = asked * device_pixel_ratio;
  for (double device = std::ceil(exact - 1); device <= exact + 1; ++device) {
    if (std::round(device / device_pixel_ratio) == reported) return true;
  }
  return false;
}

// The size to tell of a window that Qt reports as `reported`: each side that is `asked` but for
// Qt's rounding is told as asked, so that the one who sized the window hears what they set.
inline ZXPSize AsAskedWhereRounded(const ZXPSize& reported, const QSize& asked,
                                   double device_pixel_ratio) {
  return {IsSideAsAsked(reported.width, asked.width(), device_pixel_ratio) ? asked.width()
                                                                           : reported.width,
          IsSideAsAsked(reported.height, asked.height(), device_pixel_ratio) ? asked.height()
                                                                             : reported.height};
}

inline QSize AsAskedWhereRounded(const QSize& reported, const QSize& asked,
                                 double device_pixel_ratio) {
  const ZXPSize size =
      AsAskedWhereRounded(ZXPSize(reported.width(), reported.height()), asked, device_pixel_ratio);
  return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

}  // namespace zxui
