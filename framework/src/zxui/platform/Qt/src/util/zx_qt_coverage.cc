#include "zxui/platform/Qt/src/util/zx_qt_coverage.h"

#include <algorithm>
#include <span>
#include <utility>

#include <QImage>
#include <QPixmap>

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

}  // namespace zxui
