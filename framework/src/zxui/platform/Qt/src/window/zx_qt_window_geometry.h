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

}  // namespace zxui
