#pragma once

#include <QByteArray>
#include <QImage>

#include "framework/zxui/foundation/cache/zx_image_cache.h"

namespace zxui {

enum class QImageContentType : int32_t { Unset, StaticImage, Movie, Svg };

// A decoded image. Movies and SVG documents are only measured; their providers read the bytes.
struct QImageContent {
  QImageContentType type = QImageContentType::Unset;
  QImage image;      // For a static image; null if the bytes did not decode.
  QByteArray bytes;  // Refers to `data`.
  ImageBytes data;
  QSize size;  // As the file states it, upright; may be invalid.
  int32_t frame_count = 1;
};

class QImageFactory final : public ImageFactory<QImageContent> {
 public:
  // Null only for null bytes.
  std::shared_ptr<QImageContent> Decode(const ImageBytes& bytes,
                                        const ImageOptions& options) override;
  int Width(const QImageContent& content) const override;
  int Height(const QImageContent& content) const override;
  int64_t Cost(const QImageContent& content) const override;
};

}  // namespace zxui
