#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item_animator.h"

#include <utility>

#include "framework/zxui/foundation/animation/zx_animation_controller.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_item.h"

namespace zxui {

struct LazyItemAnimator::Playback {
  explicit Playback(uint64_t duration_ms)
      : animatable(Animatable::Create(
            Animation::CreateCurveAnimation(AnimationVectorConverters::Double(), duration_ms,
                                            AnimationCurves::Linear(), false),
            [this](Animatable*, AnimationState, AnimationState) { OnStateChanged(); })),
        controller(AnimationController::Create(animatable)),
        progress(animatable->AsObservable()) {
    progress.AsObserver([this](double value) { Show(value); });
  }

  void Show(double t) const {
    opacity.SetIfNotEqual(task.type == kFadeIn ? t : task.type == kFadeOut ? 1 - t : 1);
    if (task.type != kMove) {
      offset.SetIfNotEqual(DOffset::Zero());
      return;
    }
    const Params& move = task.params;
    const Scope<Density> density(owner);
    offset.SetIfNotEqual(
        DOffset::FromOffset((move.to - move.from) * (move.placed_at_to ? t - 1 : t)));
  }

  void OnStateChanged() {
    if (!animatable->IsFinished()) return;
    if (const auto done = std::exchange(task.done, nullptr)) done();
  }

  Owner* owner = nullptr;
  Task task;
  const ZXMutableValue<double> opacity{1.0};
  const ZXMutableValue<DOffset> offset;
  const std::shared_ptr<Animatable> animatable;
  const std::unique_ptr<AnimationController> controller;
  ZXValue<double> progress;
};

std::unique_ptr<LazyItemAnimator> LazyItemAnimator::Default() {
  return std::make_unique<LazyItemAnimator>();
}

LazyItemAnimator::Playback& LazyItemAnimator::EnsureAnimationCreated() {
  if (!playback_) playback_ = std::make_shared<Playback>(config_.duration_ms);
  return *playback_;
}

ZXValue<DOffset> LazyItemAnimator::offset() { return EnsureAnimationCreated().offset; }

ZXValue<double> LazyItemAnimator::opacity() { return EnsureAnimationCreated().opacity; }

bool LazyItemAnimator::HasBoundToOwner() const { return playback_ && playback_->owner; }

void LazyItemAnimator::Bind(LazyItem* item) {
  Playback& playback = EnsureAnimationCreated();
  playback.owner = item->owner();
  playback.controller->BindFrameScheduler(playback.owner);
}

void LazyItemAnimator::Unbind() {
  if (!HasBoundToOwner()) return;
  const auto done = std::exchange(playback_->task.done, nullptr);
  Reset();
  playback_->controller->BindFrameScheduler(nullptr);
  playback_->owner = nullptr;
  if (done) done();
}

void LazyItemAnimator::Execute(Task&& task) {
  Reset();
  // What has neither anything to show nor anyone to tell need not ask for a frame.
  if (task.type == kNone && !task.done) return;
  Playback& playback = EnsureAnimationCreated();
  playback.task = std::move(task);
  playback.animatable->SetInitValue(0.0);
  playback.Show(0);
  playback.task.type == kNone ? playback.controller->SnapTo(1.0)
                              : playback.controller->AnimateTo(1.0);
}

void LazyItemAnimator::Reset() {
  if (!HasBoundToOwner()) return;
  playback_->task = {};
  playback_->controller->Cancel();
  playback_->Show(1);
}

}  // namespace zxui
