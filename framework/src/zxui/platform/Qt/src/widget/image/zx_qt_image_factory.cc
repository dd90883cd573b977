/*
 * Decodes image bytes for the cache and tells it the size and cost of the result. `Decode` asks
 * the reader for the format first, which settles the rest: a static image is read at once, at the
 * size `TargetSize` works out, while an SVG, GIF or APNG keeps its bytes and stated size. The
 * measuring methods accordingly look at the decoded pixels of the one and the stated size of the
 * others.
 */
#include "zxui/platform/Qt/src/widget/image/zx_qt_image_factory.h"

#include <QBuffer>
#include <QImageReader>

namespace zxui {
namespace {

constexpr QSize kOnePixel(1, 1);

QSize TargetSize(const QSize& natural, const ImageOptions& options) {
  QSize target = natural;
  if (options.HasSize()) {
    target = QSize(options.width, options.height);
    if (natural.isValid() && options.keep_aspect_ratio) {
      target = natural.scaled(target, Qt::KeepAspectRatio);
    }
  }
  // Never enlarges: a 400x300 picture asked for at 800x200, ratio not kept, becomes 400x100, the
  // requested shape fitted into the natural size.
  if (natural.isValid() && target.boundedTo(natural) != target) {
    target.scale(natural, Qt::KeepAspectRatio);
  }
  if (options.downsample_level > 1 && target.isValid()) {
    // Level 3 halves twice, so 1000x600 becomes 250x150. The bound is there because shifting an
    // int by 32 or more is undefined.
    const int halvings = std::min(options.downsample_level - 1, std::numeric_limits<int>::digits);
    const QSize box(target.width() >> halvings, target.height() >> halvings);
    target.scale(box.expandedTo(kOnePixel), Qt::KeepAspectRatio);
  }
  // Fitting can round a thin side to zero: 1000x1 at level 3 comes to 250x0, raised here to 250x1.
  return target.isValid() ? target.expandedTo(kOnePixel) : target;
}

QSize SizeOf(const QImageContent& content) {
  return content.type == QImageContentType::StaticImage ? content.image.size() : content.size;
}

}  // namespace

std::shared_ptr<QImageContent> QImageFactory::Decode(const ImageBytes& bytes,
                                                     const ImageOptions& options) {
  if (!bytes) return nullptr;
  auto content = std::make_shared<QImageContent>();
  content->data = bytes;
  content->bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes->data()), std::ssize(*bytes));

  QBuffer buffer(&content->bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  // Asked first: once a reader has parsed the size, it may no longer recognise its data.
  const QByteArray format = reader.format();
  content->size = reader.size();
  content->frame_count = std::max(reader.imageCount(), 1);

  if (format == "svg") {
    content->type = QImageContentType::Svg;
  } else if (format == "apng" || format == "gif") {
    content->type = QImageContentType::Movie;
  } else {
    content->type = QImageContentType::StaticImage;
    // The reader scales before it turns the picture upright, and the caller asks for a size of
    // the upright picture.
    const bool turns = reader.transformation() & QImageIOHandler::TransformationRotate90;
    // Stored as 400x300 with a quarter turn, the picture counts as 300x400, and a target of
    // 150x200 goes to the reader as 200x150.
    if (turns) content->size.transpose();
    const QSize target = TargetSize(content->size, options);
    if (target != content->size) reader.setScaledSize(turns ? target.transposed() : target);
    content->image = reader.read();
  }
  return content;
}

int QImageFactory::Width(const QImageContent& content) const { return SizeOf(content).width(); }

int QImageFactory::Height(const QImageContent& content) const { return SizeOf(content).height(); }

int64_t QImageFactory::Cost(const QImageContent& content) const {
  if (content.type == QImageContentType::StaticImage) return content.image.sizeInBytes();
  // The size is whatever the file claims, so the product may exceed 64 bits.
  constexpr double kBytesPerPixel = 4;
  constexpr double kMaxCost = 0x1p62;
  // A 100x100 movie of 10 frames costs 400000; one with an empty size still costs 1.
  const double cost =
      kBytesPerPixel * content.size.width() * content.size.height() * content.frame_count;
  return static_cast<int64_t>(std::clamp(cost, 1.0, kMaxCost));
}

}  // namespace zxui
