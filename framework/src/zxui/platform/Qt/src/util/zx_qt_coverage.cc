#include "zxui/platform/Qt/src/util/zx_qt_coverage.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include <QImage>
#include <QPixmap>
#include <QRect>

namespace zxui {

void ClampColorToCoverage(QPixmap& pixmap) {
  const double ratio = pixmap.devicePixelRatio();
  QImage image = std::exchange(pixmap, {}).toImage();
  // Now the only owner of its pixels, it writes them in place.
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb& pixel : std::span(line, image.width())) {
      const int alpha = qAlpha(pixel);
      if (qRed(pixel) <= alpha && qGreen(pixel) <= alpha && qBlue(pixel) <= alpha) continue;
      pixel = qRgba(std::min(qRed(pixel), alpha), std::min(qGreen(pixel), alpha),
                    std::min(qBlue(pixel), alpha), alpha);
    }
  }
  pixmap = QPixmap::fromImage(std::move(image));
  pixmap.setDevicePixelRatio(ratio);
}

QRect DeviceCoveringRect(const QRectF& rect, double ratio, QPoint origin) {
  const QRect aligned = rect.toAlignedRect();
  if (ratio == std::round(ratio)) return aligned;
  // The device pixels that the rectangle touches, in the window.
  const QRectF placed = rect.translated(origin);
  const double left = std::floor(placed.left() * ratio);
  const double top = std::floor(placed.top() * ratio);
  const double right = std::ceil(placed.right() * ratio);
  const double bottom = std::ceil(placed.bottom() * ratio);
  // Where Qt puts the device edge of a logical one.
  const auto device = [ratio](int logical) { return qRound(logical * ratio); };
  QPoint top_left = aligned.topLeft() + origin;
  QPoint end = aligned.bottomRight() + QPoint(1, 1) + origin;
  while (device(top_left.x()) > left) top_left.rx() -= 1;
  while (device(top_left.y()) > top) top_left.ry() -= 1;
  while (device(end.x()) < right) end.rx() += 1;
  while (device(end.y()) < bottom) end.ry() += 1;
  return QRect(top_left - origin, end - origin - QPoint(1, 1));
}

}  // namespace zxui
