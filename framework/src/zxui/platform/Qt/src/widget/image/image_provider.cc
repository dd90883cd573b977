/*
 * Picks the image class for a source, and does the geometry and tinting that the classes share.
 * The factories go by a content type or by the first bytes of the data. The public `DrawImage`
 * turns bounds and a scale mode into a target and a source rectangle, and hands both to the
 * subclass's own `DrawImage`. The colour filter is kept here for subclasses to apply with
 * `Tinted`; they are told when it changes.
 */
#include "zxui/platform/Qt/src/widget/image/image_provider.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QWidget>

#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"
#include "zxui/platform/Qt/src/widget/image/apng_image.h"
#include "zxui/platform/Qt/src/widget/image/normal_image.h"
#include "zxui/platform/Qt/src/widget/image/svg_image.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_bitmap.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_image_factory.h"

namespace zxui {
namespace {

// Where the type of a PNG's second chunk stands.
constexpr qsizetype kSecondChunkTypeOffset = 37;
// Reaches to the end of that type: 37 + 4 = 41 bytes.
constexpr qsizetype kHeadSize = kSecondChunkTypeOffset + 4;

// Leaves the file open, at its start.
QByteArray ReadFileHead(QFile& file) {
  // Peeking does not move the position, so `MakeFromFile` can still read the file whole. One that
  // cannot be opened gives an empty head, which matches no format.
  return file.open(QIODevice::ReadOnly) ? file.peek(kHeadSize) : QByteArray();
}

bool IsSvgData(const QByteArray& bytes) { return bytes.startsWith("<svg"); }

QByteArray DetectMovieFormat(const QByteArray& bytes) {
  // Data too short to have a second chunk gives `mid` fewer than four bytes, so it does not match.
  if (bytes.startsWith("\x89PNG") && bytes.mid(kSecondChunkTypeOffset, 4) == "acTL") return "apng";
  return bytes.startsWith("GIF8") ? "gif" : "";
}

bool IsMovieData(const QByteArray& bytes) { return !DetectMovieFormat(bytes).isEmpty(); }

// By how much a picture is reduced, when it is `across` times as wide as its bounds and `down`
// times as high.
double ScaleFor(ContentScale mode, double across, double down) {
  // A picture of 200 by 100 in bounds of 100 by 100 is 2 across and 1 down. Crop takes 1, which
  // fits the height and cuts the sides; Fit takes 2, which shows all of it at 100 by 50.
  switch (mode) {
    case ContentScale::Crop:
      return std::min(across, down);
    case ContentScale::Fit:
      return std::max(across, down);
    case ContentScale::FillHeight:
      return down;
    case ContentScale::FillWidth:
      return across;
    case ContentScale::Inside:
      // The 1.0 keeps a picture smaller than its bounds from being enlarged.
      return std::max({1.0, across, down});
    default:
      return 1;
  }
}

// As much of `size` as fits, in the middle of `area`.
QRectF Centered(const QSizeF& size, const QSizeF& area) {
  const QSizeF part = size.boundedTo(area);
  const QSizeF margin = (area - part) / 2;
  return {QPointF(margin.width(), margin.height()), part};
}

}  // namespace

BaseImage::Ptr BaseImage::MakeFromContent(std::shared_ptr<QImageContent> content, QWidget* owner) {
  Ptr image;
  switch (content ? content->type : QImageContentType::Unset) {
    case QImageContentType::StaticImage:
      image = std::make_shared<NormalImage>(content->image, content->size, owner);
      break;
    case QImageContentType::Movie:
      image = std::make_shared<APNGImage>(content->bytes, QByteArray(), owner);
      break;
    case QImageContentType::Svg:
      image = std::make_shared<SVGImage>(content->bytes, owner);
      break;
    default:
      return nullptr;
  }
  // Moved only now, because the switch reads from it. From here on the image shares ownership of
  // the content.
  image->content_ = std::move(content);
  return image;
}

BaseImage::Ptr BaseImage::MakeFromBytes(const QByteArray& bytes, QWidget* owner) {
  if (IsSvgData(bytes)) return std::make_shared<SVGImage>(bytes, owner);
  if (IsMovieData(bytes))
    return std::make_shared<APNGImage>(bytes, DetectMovieFormat(bytes), owner);
  return std::make_shared<NormalImage>(QImage::fromData(bytes), owner);
}

BaseImage::Ptr BaseImage::MakeFromFile(const QString& path, QWidget* owner) {
  QFile file(path);
  const QByteArray head = ReadFileHead(file);
  if (IsSvgData(head)) return std::make_shared<SVGImage>(path, owner);
  if (IsMovieData(head)) return MakeFromBytes(file.readAll(), owner);
  QImageReader reader(path);
  // Without this the reader ignores an orientation stored in the file's metadata.
  reader.setAutoTransform(true);
  return std::make_shared<NormalImage>(reader.canRead() ? reader.read() : QImage(), owner);
}

BaseImage::Ptr BaseImage::MakeFromBitmap(const std::shared_ptr<ZXQtBitmap>& bitmap,
                                         QWidget* owner) {
  return bitmap ? std::make_shared<NormalImage>(bitmap->image(), owner) : nullptr;
}

BaseImage::~BaseImage() = default;

QSizeF BaseImage::LogicalSize() const { return QSizeF(Width(), Height()) / Density(); }

void BaseImage::DrawImage(QPainter* painter, const QRect& bounds, ContentScale mode) {
  const QSizeF area = bounds.size();
  const QSizeF pixels(Width(), Height());
  // The sizes are divided by each other below, so none of them may be zero.
  if (!IsValid() || area.isEmpty() || pixels.isEmpty()) return;
  // Each axis is stretched on its own here, so no single scale describes the result and 1 is
  // passed.
  if (mode == ContentScale::FillBounds) {
    return DrawImage(painter, QRectF({}, area), QRectF({}, pixels), 1);
  }

  const QSizeF logical = LogicalSize();
  const double scale =
      ScaleFor(mode, logical.width() / area.width(), logical.height() / area.height());
  // At a density of 2, 400 by 200 pixels are 200 by 100 logical ones. Cropped to an area of 100 by
  // 100 the scale is 1: the target is the whole area, and the source is 200 by 200 pixels,
  // starting 100 from the left. `Centered` cuts whichever of the two rectangles would be too
  // large.
  DrawImage(painter, Centered(logical / scale, area), Centered(area * scale * Density(), pixels),
            scale);
}

void BaseImage::SetColorFilter(const QColor& color, BlendMode mode) {
  const QPainter::CompositionMode composition_mode = ToQtCompositionMode(mode);
  if (color == tint_ && composition_mode == composition_mode_) return;
  tint_ = color;
  composition_mode_ = composition_mode;
  // Called once the new filter is stored, so that an override can already use `Tinted`.
  OnColorFilterChanged();
}

QPixmap BaseImage::Tinted(QPixmap pixmap) const {
  if (!tint_.isValid() || tint_ == Qt::transparent || pixmap.isNull()) return pixmap;

  // An opaque picture needs an alpha channel too, for the sake of a translucent tint.
  QImage picture = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage silhouette = picture;
  QPainter painter(&silhouette);
  // Keeps the alpha of the picture and replaces its colours, which leaves the tint in the
  // picture's shape.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  // A painter works in device-independent units: an image 200 pixels wide with a ratio of 2 is 100
  // wide to it.
  painter.fillRect(QRectF({}, silhouette.deviceIndependentSize()), tint_);
  painter.end();

  painter.begin(&picture);
  painter.setCompositionMode(composition_mode_);
  // The silhouette is drawn rather than the plain colour, so that a mode such as SourceOver leaves
  // the transparent parts around the picture clear.
  painter.drawImage(0, 0, silhouette);
  painter.end();
  return QPixmap::fromImage(std::move(picture));
}

double BaseImage::DevicePixelRatio() const {
  const QScreen* screen = owner_ ? owner_->screen() : nullptr;
  // Without an owner, or a screen for it, the primary screen decides, and with no screen at all
  // the ratio is 1.
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1;
}

}  // namespace zxui
