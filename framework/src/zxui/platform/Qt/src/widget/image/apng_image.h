#pragma once

#include <QBuffer>
#include <QMovie>

#include "base/lifetime.h"
#include "zxui/platform/Qt/src/widget/image/image_provider.h"

namespace zxui {

// An animated PNG or GIF. It plays as often as it is asked to, whatever loop count the file has,
// then stays on its last frame. Each frame has an owning image view repainted.
class APNGImage final : public BaseImage {
 public:
  // An empty format is detected from the data.
  APNGImage(const QByteArray& bytes, const QByteArray& format, QWidget* owner);

  bool IsValid() const override { return movie_.isValid(); }
  // 0 until the animation has been started.
  double Width() const override { return frame_.width(); }
  double Height() const override { return frame_.height(); }
  bool IsStatic() const override { return false; }
  QPixmap ToPixmap() override { return {}; }

  void StartAnimation(int32_t repeat_count) override;
  void SetAnimationStateListener(AnimationStateListener listener) override;

 private:
  void DrawImage(QPainter* painter, const QRectF& target, const QRectF& source,
                 double scale) override;
  void OnFrameChanged(int frame_number);
  void OnMovieStateChanged(QMovie::MovieState state);
  void PostAnimationStateChangeEvent(AnimatedImageState state);
  bool WantsAnotherPlay() const { return repeat_count_ <= 0 || loops_played_ < repeat_count_; }

  QByteArray bytes_;
  QBuffer buffer_{&bytes_};
  QMovie movie_;
  QPixmap frame_;  // Tinted.
  bool on_last_frame_ = false;
  int64_t loops_played_ = 0;
  int32_t repeat_count_ = 1;
  AnimationStateListener listener_;
  base::Lifetime lifetime_;
};

}  // namespace zxui
