/*
 * Draws an SVG document from a cached pixmap. Drawing renders the vector document at the device
 * pixels of the target, tints the result and keeps it until the size, the pixel ratio or the
 * colour filter changes. A document whose own size is too large is logged and marked invalid at
 * construction, and the render step has a separate allocation check for the size being drawn.
 */
#include "zxui/platform/Qt/src/widget/image/svg_image.h"

#include <QImageIOHandler>
#include <QImageReader>

#include "base/log.h"

namespace zxui {
namespace {

// An allocation limit of 256 megabytes thus gives 256 * 1048576 / 4 = 67108864 pixels.
constexpr qint64 kBytesPerPixel = 4;

// As many pixels as Qt's decoders allocate at most, or none when they have no limit.
qint64 MaxPixels() { return qint64{QImageReader::allocationLimit()} * (1 << 20) / kBytesPerPixel; }

}  // namespace

SVGImage::SVGImage(const QByteArray& document, QWidget* owner)
    : BaseImage(owner), renderer_(document) {}

SVGImage::SVGImage(const QString& path, QWidget* owner) : BaseImage(owner), renderer_(path) {}

// Called from the initialiser of `is_within_limit_`, so `renderer_` must stay declared before that
// member.
bool SVGImage::IsWithinLimit() const {
  const QSize size = renderer_.defaultSize();
  const qint64 limit = MaxPixels();
  if (limit <= 0 || qint64{size.width()} * size.height() <= limit) return true;
  KLOG(kError) << "refused an SVG document of " << size.width() << " x " << size.height()
               << " pixels: it is above the limit of " << limit << " pixels";
  return false;
}

QPixmap SVGImage::ToPixmap() {
  // A pixmap left by an earlier draw is returned at the size of that draw.
  if (pixmap_.isNull()) RenderPixmap(renderer_.defaultSize());
  return pixmap_;
}

void SVGImage::DrawImage(QPainter* painter, const QRectF& target, const QRectF&, double) {
  RenderPixmap(target.size());
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(target, pixmap_, pixmap_.rect());
}

void SVGImage::RenderPixmap(const QSizeF& logical_size) {
  const double ratio = DevicePixelRatio();
  const QSize size = (logical_size * ratio).toSize();
  // Comparing the ratio too matters when a window changes screens: 100 x 100 at ratio 2 and 200 x
  // 200 at ratio 1 are both 200 pixels wide.
  if (pixmap_.size() == size && qFuzzyCompare(pixmap_.devicePixelRatio(), ratio)) return;

  pixmap_ = {};
  // A document can claim any size, so it gets no more memory than Qt's decoders do.
  QImage image;
  // On failure `pixmap_` stays null.
  if (!QImageIOHandler::allocateImage(size, QImage::Format_ARGB32_Premultiplied, &image)) return;
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer_.render(&painter, QRect({}, size / ratio));
  painter.end();
  pixmap_ = Tinted(QPixmap::fromImage(std::move(image)));
}

}  // namespace zxui
