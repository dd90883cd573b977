#pragma once

#include "zxui/platform/Qt/src/widget/image/image_provider.h"

namespace zxui {

// A still raster picture. It is scaled and tinted once for the size at which it is shown.
class NormalImage final : public BaseImage {
 public:
  NormalImage(const QImage& image, QWidget* owner) : NormalImage(image, image.size(), owner) {}
  // `image` may be the picture decoded at less than its `natural_size`, which is what it measures
  // and draws as, only less sharp.
  NormalImage(const QImage& image, const QSize& natural_size, QWidget* owner);

  bool IsValid() const override { return !pixmap_.isNull(); }
  double Width() const override { return natural_size_.width(); }
  double Height() const override { return natural_size_.height(); }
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
  const QSize natural_size_;
  QPixmap scaled_pixmap_;
  ImageNinePatch nine_patch_;
};

}  // namespace zxui
