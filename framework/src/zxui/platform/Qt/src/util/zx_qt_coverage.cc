#include "zxui/platform/Qt/src/util/zx_qt_coverage.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>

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

QImage TakeInversions(QImage& image) {
  QImage inversions(image.size(), QImage::Format_ARGB32_Premultiplied);
  inversions.setDevicePixelRatio(image.devicePixelRatio());
  inversions.fill(Qt::transparent);
  bool any = false;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    auto* inverted = reinterpret_cast<QRgb*>(inversions.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      if (qRed(pixel) <= alpha && qGreen(pixel) <= alpha && qBlue(pixel) <= alpha) continue;
      // An inversion keeps the alpha and takes each colour to its complement.
      const auto before = [alpha](int color) { return std::min(255 - color, alpha); };
      line[x] = qRgba(before(qRed(pixel)), before(qGreen(pixel)), before(qBlue(pixel)), alpha);
      inverted[x] = qRgba(255, 255, 255, 255);
      any = true;
    }
  }
  return any ? inversions : QImage();
}

QRect DeviceCoveringRect(const QRectF& rect, double ratio, QPoint origin) {
  const QRect aligned = rect.toAlignedRect();
  if (IsWhole(ratio)) return aligned;
  // The device pixels that the rectangle touches, in the window.
  const QRectF placed = rect.translated(origin);
  const double left = std::floor(placed.left() * ratio);
  const double top = std::floor(placed.top() * ratio);
  const double right = std::ceil(placed.right() * ratio);
  const double bottom = std::ceil(placed.bottom() * ratio);
  // Where Qt puts the device edges of a logical one that falls inside a device pixel depends on
  // how it rounds: an edge alone goes to the nearest, one reached through a position and a size
  // may go either way. Taken at the farthest that any of them can go, the update keeps every
  // device pixel however the update is rounded.
  const auto earliest_end = [ratio](int logical) { return std::floor(logical * ratio); };
  const auto latest_start = [ratio](int logical) { return std::ceil(logical * ratio); };
  QPoint top_left = aligned.topLeft() + origin;
  QPoint end = aligned.bottomRight() + QPoint(1, 1) + origin;
  while (latest_start(top_left.x()) > left) top_left.rx() -= 1;
  while (latest_start(top_left.y()) > top) top_left.ry() -= 1;
  while (earliest_end(end.x()) < right) end.rx() += 1;
  while (earliest_end(end.y()) < bottom) end.ry() += 1;
  return QRect(top_left - origin, end - origin - QPoint(1, 1));
}

QRegion DeviceReach(const QRegion& region, double ratio, QPoint origin) {
  if (IsWhole(ratio)) return region;
  const auto from = [ratio](int logical) { return std::floor(qRound(logical * ratio) / ratio); };
  const auto to = [ratio](int logical) { return std::ceil(qRound(logical * ratio) / ratio); };
  QRegion reach;
  for (const QRect& rect : region) {
    const QRect placed = rect.translated(origin);
    const QPoint top_left(static_cast<int>(from(placed.left())),
                          static_cast<int>(from(placed.top())));
    const QPoint end(static_cast<int>(to(placed.right() + 1)),
                     static_cast<int>(to(placed.bottom() + 1)));
    reach += QRect(top_left - origin, end - origin - QPoint(1, 1));
  }
  return reach;
}

}  // namespace zxui
