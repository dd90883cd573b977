#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include <QPainter>
#include <QPixmap>

#include "framework/zxui/foundation/graphics/image/zx_image_display.h"
#include "framework/zxui/foundation/graphics/paint/zx_blend_mode.h"

namespace zxui {

class ZXQtBitmap;
struct QImageContent;

// The borders of a picture that are not stretched, in logical pixels.
struct ImageNinePatch {
  bool IsSet() const { return density >= 1 && (left > 0 || right > 0 || top > 0 || bottom > 0); }

  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  double density = 1;  // Image pixels for each of them.
};

// A picture that can measure and draw itself: still, SVG or animated. GUI thread only.
class BaseImage {
 public:
  using Ptr = std::shared_ptr<BaseImage>;
  using AnimationStateListener = std::function<void(AnimatedImageState)>;

  // A source that does not decode gives an image that is not valid, and a null one gives null.
  // `owner` may be null; it must outlive the image.
  static Ptr MakeFromContent(std::shared_ptr<QImageContent> content, QWidget* owner);
  static Ptr MakeFromBytes(const QByteArray& bytes, QWidget* owner);
  static Ptr MakeFromFile(const QString& path, QWidget* owner);
  static Ptr MakeFromBitmap(const std::shared_ptr<ZXQtBitmap>& bitmap, QWidget* owner);

  BaseImage(const BaseImage&) = delete;
  BaseImage& operator=(const BaseImage&) = delete;
  virtual ~BaseImage();

  virtual bool IsValid() const = 0;
  // In image pixels.
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  // The size at which each image pixel is one of the screen's.
  QSizeF LogicalSize() const;
  virtual bool IsStatic() const { return true; }
  // Null for an animation.
  virtual QPixmap ToPixmap() = 0;

  // Draws into an area of the size of `bounds` at the painter's origin.
  virtual void DrawImage(QPainter* painter, const QRect& bounds, ContentScale mode);

  // A transparent colour is no filter. An animation takes it up with its next frame.
  void SetColorFilter(const QColor& color, BlendMode mode);
  // For still images. One that is not set leaves the earlier one.
  virtual void SetNinePatch(const ImageNinePatch&) {}

  // Plays so many times from now, or for ever when the count is not positive.
  virtual void StartAnimation(int32_t /*repeat_count*/) {}
  // The listener is called from a task of its own, so it may destroy the image.
  virtual void SetAnimationStateListener(AnimationStateListener) {}

 protected:
  explicit BaseImage(QWidget* owner) : owner_(owner) {}

  // Draws the pixels `source` into `target`, which shows the picture reduced by `scale`.
  virtual void DrawImage(QPainter* painter, const QRectF& target, const QRectF& source,
                         double scale) = 0;
  // What was prepared with `Tinted` is stale.
  virtual void OnColorFilterChanged() {}

  QPixmap Tinted(QPixmap pixmap) const;
  double DevicePixelRatio() const;
  // Image pixels to one logical pixel, at the natural size.
  double Density() const { return std::max(1.0, DevicePixelRatio()); }
  QWidget* owner() const { return owner_; }

 private:
  QWidget* const owner_;
  std::shared_ptr<QImageContent> content_;  // An animation reads its bytes in place.
  QColor tint_ = Qt::transparent;
  QPainter::CompositionMode composition_mode_ = QPainter::CompositionMode_SourceAtop;
};

}  // namespace zxui
