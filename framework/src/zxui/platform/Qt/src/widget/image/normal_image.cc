#include "zxui/platform/Qt/src/widget/image/normal_image.h"

#include <array>

#include "base/log.h"

namespace zxui {
namespace {

// A long, thin picture that covers its bounds would grow without limit. Beyond this many pixels it
// is enlarged while it is drawn.
constexpr double kMaxEnlargedPixels = 4096 * 4096;

// Row by row.
std::array<QRectF, 9> SliceNinePatch(const QSizeF& whole, const QMarginsF& insets) {
  const double xs[] = {0, insets.left(), whole.width() - insets.right(), whole.width()};
  const double ys[] = {0, insets.top(), whole.height() - insets.bottom(), whole.height()};
  std::array<QRectF, 9> slices;
  for (size_t i = 0; i < slices.size(); ++i) {
    const size_t column = i % 3, row = i / 3;
    slices[i] = QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
  }
  return slices;
}

}  // namespace

NormalImage::NormalImage(const QImage& image, const QSize& natural_size, QWidget* owner)
    : BaseImage(owner),
      pixmap_(QPixmap::fromImage(image)),
      natural_size_(pixmap_.isNull() || natural_size.isEmpty() ? pixmap_.size() : natural_size) {}

void NormalImage::SetNinePatch(const ImageNinePatch& nine_patch) {
  if (nine_patch.IsSet()) nine_patch_ = nine_patch;
}

void NormalImage::DrawImage(QPainter* painter, const QRect& bounds, ContentScale mode) {
  if (nine_patch_.IsSet()) return DrawImageWithSlices(painter, bounds);
  BaseImage::DrawImage(painter, bounds, mode);
}

void NormalImage::DrawImage(QPainter* painter, const QRectF& target, const QRectF& source,
                            double scale) {
  if (pixmap_.isNull()) {
    KLOG(kWarning) << "invalid image, nothing to draw";
    return;
  }
  const double ratio = DevicePixelRatio();
  // To the screen's pixels exactly, so that the picture is filtered only once.
  double reduction = scale * Density() / ratio;
  if (reduction < 1 && Width() * Height() / (reduction * reduction) > kMaxEnlargedPixels) {
    reduction = 1;
  }
  QSize size = (natural_size_ / reduction).expandedTo({1, 1});
  // The picture's own pixels for each prepared one, across and down.
  double across = reduction, down = reduction;
  // A picture decoded at less than its own size has no more detail than it was decoded with, as
  // while its view shows it larger than it was decoded for: beyond that it is enlarged while it
  // is drawn, rather than prepared at up to its own size.
  const QSize decoded = pixmap_.size();
  if (decoded != natural_size_ &&
      (size.width() > decoded.width() || size.height() > decoded.height())) {
    size = size.boundedTo(decoded);
    across = natural_size_.width() / double(size.width());
    down = natural_size_.height() / double(size.height());
  }
  if (scaled_pixmap_.size() != size || !qFuzzyCompare(scaled_pixmap_.devicePixelRatio(), ratio)) {
    scaled_pixmap_ = Tinted(pixmap_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled_pixmap_.setDevicePixelRatio(ratio);
  }

  const QRectF part(source.x() / across, source.y() / down, source.width() / across,
                    source.height() / down);
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(target, scaled_pixmap_, part & QRectF(scaled_pixmap_.rect()));
  painter->restore();
}

void NormalImage::DrawImageWithSlices(QPainter* painter, const QRect& bounds) const {
  if (!bounds.isValid()) {
    KLOG(kWarning) << "invalid view rect";
    return;
  }
  if (pixmap_.isNull()) {
    KLOG(kWarning) << "invalid image, nothing to slice";
    return;
  }
  const QMarginsF insets(nine_patch_.left, nine_patch_.top, nine_patch_.right, nine_patch_.bottom);
  const QMarginsF source_insets = insets * nine_patch_.density;
  if (!std::isfinite(source_insets.left() + source_insets.top() + source_insets.right() +
                     source_insets.bottom())) {
    KLOG(kError) << "invalid nine patch, please check.";
    return;
  }
  const auto sources = SliceNinePatch(pixmap_.size(), source_insets);
  const auto targets = SliceNinePatch(bounds.size(), insets);

  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  for (size_t i = 0; i < targets.size(); ++i) {
    // Qt would draw a slice of negative size at the size of its source, outside the bounds.
    if (!targets[i].isEmpty()) painter->drawPixmap(targets[i], pixmap_, sources[i]);
  }
  painter->restore();
}

}  // namespace zxui
