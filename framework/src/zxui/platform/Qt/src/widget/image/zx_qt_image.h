#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "base/async.h"
#include "framework/zxui/foundation/cache/zx_image_cache.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "zxui/platform/Qt/src/widget/image/image_provider.h"

namespace zxui {

// The widget of "system.image": loads the view's drawable, and measures and draws the picture.
class ZXQtImage final : public QWidget, public ZXQtView {
 public:
  ZXQtImage();
  ~ZXQtImage() override;

  // Has the picture repainted.
  void Invalidate();

 protected:
  void OnMeasure(ZXQtMeasureMode mode, const QSizeF& min, const QSizeF& max,
                 QSizeF& result) override;
  void OnRender(QPainter* painter, const QRect& rect, const QPointF& offset) override;

 private:
  void SetDrawable(const Variant* drawable);
  void SetColorFilter(const Variant* filter);

  void CancelLoads();
  // Loads the picture by its URI at the next measure, and again whenever the view grows beyond
  // the size it was decoded for.
  void LoadAtNextMeasure(std::function<void()> load);
  void LoadImageFromUri(const std::string& uri);
  void LoadImageFromUriSynchronously(const std::string& uri);
  // The device pixels that a picture needs to be decoded to, for the content scale and at most
  // `max` in logical pixels.
  QSize DecodingBox(const QSizeF& max) const;
  ImageOptions DecodingOptions() const;
  void DecodeBase64Async(QByteArray text);
  // Shows `image`, which may be null, in place of the picture so far.
  void OnImageReady(BaseImage::Ptr image);
  // The same for the result of loading `source_`, where nothing that can be shown is a failure.
  void OnSourceLoaded(BaseImage::Ptr image);

  // The path, URL or text of the last drawable; none for a bitmap.
  std::optional<std::string> source_ = "";
  ImageNinePatch nine_patch_;
  QColor tint_color_ = Qt::transparent;
  BlendMode blend_mode_ = BlendMode::kClear;
  ContentScale content_scale_ = ContentScale::Fit;
  int32_t animation_repeat_count_ = 1;
  bool anti_alias_ = false;
  SamplingStrategy sampling_strategy_ = SamplingStrategy::Default();
  bool load_without_clear_previous_ = true;

  std::function<void()> pending_load_;
  std::function<void()> load_;  // Of the drawable, when it is loaded by its URI.
  QSize decoding_box_;          // Of the last load by URI.
  bool measuring_ = false;
  BaseImage::Ptr image_;
  base::AsyncTaskScope task_scope_;
};

}  // namespace zxui
