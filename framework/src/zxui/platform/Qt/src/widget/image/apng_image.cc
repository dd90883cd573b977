/*
 * Plays an animated picture through `QMovie` and counts the plays itself. `StartAnimation` resets
 * the count and starts the movie; each frame is then tinted, stored and shown by a repaint, and
 * the last one decides whether to stop. A movie that ends by itself after its last frame is
 * started again while plays are still wanted.
 */
#include "zxui/platform/Qt/src/widget/image/apng_image.h"

#include "base/looper.h"
#include "zxui/platform/Qt/src/widget/image/zx_qt_image.h"

namespace zxui {

APNGImage::APNGImage(const QByteArray& bytes, const QByteArray& format, QWidget* owner)
    : BaseImage(owner), bytes_(bytes), movie_(&buffer_, format) {
  QObject::connect(&movie_, &QMovie::frameChanged, [this](int frame) { OnFrameChanged(frame); });
  QObject::connect(&movie_, &QMovie::stateChanged,
                   [this](QMovie::MovieState state) { OnMovieStateChanged(state); });
}

void APNGImage::StartAnimation(int32_t repeat_count) {
  repeat_count_ = repeat_count;
  loops_played_ = 0;
  // Reported first, because a movie of one frame stops while it is being started.
  PostAnimationStateChangeEvent(AnimatedImageState::kStarted);
  if (movie_.state() != QMovie::Running) movie_.start();
}

void APNGImage::SetAnimationStateListener(AnimationStateListener listener) {
  listener_ = std::move(listener);
}

void APNGImage::OnFrameChanged(int frame_number) {
  frame_ = Tinted(movie_.currentPixmap());
  if (auto* view = dynamic_cast<ZXQtImage*>(owner())) view->Invalidate();

  on_last_frame_ = frame_number == movie_.frameCount() - 1;
  if (!on_last_frame_) return;
  ++loops_played_;
  if (WantsAnotherPlay()) return;
  // With a repeat count of 2, the second last frame gets here. Stopping calls
  // `OnMovieStateChanged`, which does not start the movie again because `WantsAnotherPlay` is
  // false by now.
  movie_.stop();
  PostAnimationStateChangeEvent(AnimatedImageState::kStopped);
}

// A movie that ends before its last frame is damaged, and would fail again at once.
void APNGImage::OnMovieStateChanged(QMovie::MovieState state) {
  if (state != QMovie::NotRunning) return;
  // The flag is cleared before the restart, so a start that shows no frame cannot lead to another.
  if (std::exchange(on_last_frame_, false) && WantsAnotherPlay()) movie_.start();
}

void APNGImage::DrawImage(QPainter* painter, const QRectF& target, const QRectF& source, double) {
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(target, frame_, source);
}

void APNGImage::PostAnimationStateChangeEvent(AnimatedImageState state) {
  base::threading::LooperThread::MainLooper()->Post(lifetime_.Guard([this, state] {
    // A copy is called, as the listener may destroy the image that holds the original.
    if (const AnimationStateListener listener = listener_) listener(state);
  }));
}

}  // namespace zxui
