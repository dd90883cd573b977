#pragma once

#include <QSvgRenderer>

#include "zxui/platform/Qt/src/widget/image/image_provider.h"

namespace zxui {

// An SVG document. It is rendered and tinted once for the size at which it is shown, and always
// shown whole: a content scale that would cut it stretches it instead.
class SVGImage final : public BaseImage {
 public:
  // A document whose own size is above what Qt's decoders may allocate is refused, with a log
  // line, and is not valid.
  SVGImage(const QByteArray& document, QWidget* owner);
  SVGImage(const QString& path, QWidget* owner);

  bool IsValid() const override { return is_within_limit_ && renderer_.isValid(); }
  double Width() const override { return renderer_.defaultSize().width() * DevicePixelRatio(); }
  double Height() const override { return renderer_.defaultSize().height() * DevicePixelRatio(); }
  QPixmap ToPixmap() override;

 private:
  void DrawImage(QPainter* painter, const QRectF& target, const QRectF& source,
                 double scale) override;
  void OnColorFilterChanged() override { pixmap_ = {}; }
  void RenderPixmap(const QSizeF& logical_size);
  bool IsWithinLimit() const;

  QSvgRenderer renderer_;
  const bool is_within_limit_ = IsWithinLimit();
  QPixmap pixmap_;
};

}  // namespace zxui
