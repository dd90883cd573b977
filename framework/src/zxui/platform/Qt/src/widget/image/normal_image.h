#pragma once

#include "zxui/platform/Qt/src/widget/image/image_provider.h"

namespace zxui {

// A still raster picture. It is scaled and tinted once for the size at which it is shown.
class NormalImage final : public BaseImage {
 public:
  NormalImage(const QImage& image, QWidget* owner)
      : BaseImage(owner), pixmap_(QPixmap::fromImage(image)) {}

  bool IsValid() const override { return !pixmap_.isNull(); }
  double Width() const override { return pixmap_.width(); }
  double Height() const override { return pixmap_.height(); }
  QPixmap ToPixmap() override { return pixmap_; }

  // A nine-patch fills the bounds whatever the mode, and is not tinted.
  void DrawImage(QPainter* painter, const QRect& bounds, ContentScale mode) override;
  void SetNinePatch(const ImageNinePatch& nine_patch) override;

 private:
  void DrawImage(QPainter* painter, const QRectF& target, const QRectF& source,
                 double scale) override;
  void OnColorFilterChanged() override { scaled_pixmap_ = {}; }
  void DrawImageWithSlices(QPainter* painter, const QRect& bounds) const;

  const QPixmap pixmap_;
  QPixmap scaled_pixmap_;
  ImageNinePatch nine_patch_;
};

}  // namespace zxui
