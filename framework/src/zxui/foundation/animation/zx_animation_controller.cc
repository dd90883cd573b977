/*
 * Drives an Animatable with the frames of a bound FrameScheduler. A command changes the animatable
 * and, unless that leaves it finished, asks for a frame; OnFrame advances it in the same way, so
 * the requests go on until it finishes. The scheduler is held by a plain pointer, so it has to be
 * unbound before it is destroyed.
 */
#include "framework/zxui/foundation/animation/zx_animation_controller.h"

#include <utility>

#include "base/lifetime.h"
#include "base/log.h"
#include "framework/zxui/foundation/view/zx_frame_scheduler.h"

namespace zxui {
namespace {

class AnimationControllerImpl final : public AnimationController, private FrameScheduler::Callback {
 public:
  explicit AnimationControllerImpl(std::shared_ptr<Animatable> animatable)
      : animatable_(animatable ? std::move(animatable) : Animatable::Create(nullptr)) {}
  // The scheduler was given a plain pointer to this object, which must not stay registered after
  // destruction.
  ~AnimationControllerImpl() override { WithdrawFrameRequest(); }

  void BindFrameScheduler(FrameScheduler* scheduler) override {
    if (scheduler == frame_scheduler_) return;
    // The request has to be taken back while the old scheduler is still known. None is made on the
    // new one, so a running animation waits for the next command.
    WithdrawFrameRequest();
    frame_scheduler_ = scheduler;
  }

  void Forward() override {
    if (!frame_scheduler_) {
      KLOG(kError) << "error:Should only call Forward When frame_scheler is bound!";
      return;
    }
    Replay(AnimationDirection::kForward);
  }

  void Reverse() override {
    if (!frame_scheduler_) {
      KLOG(kError) << "error:Should only call Reverse When frame_scheler is bound!";
      return;
    }
    Replay(AnimationDirection::kReverse);
  }

  void AnimateTo(Variant target) override {
    if (!frame_scheduler_) {
      KLOG(kError) << "error:AnimateTo needs a bound frame scheduler";
      return;
    }
    Drive([&](Animatable& animatable) { animatable.AnimateTo(std::move(target)); });
  }

  void SnapTo(Variant target) override {
    if (!frame_scheduler_) {
      KLOG(kError) << "error:SnapTo needs a bound frame scheduler";
      return;
    }
    Drive([&](Animatable& animatable) { animatable.SnapTo(std::move(target)); });
  }

  void Cancel() override {
    // Needs no scheduler. Drive asks for no new frame after a cancel, unless a listener has
    // started another run by then.
    WithdrawFrameRequest();
    Drive([](Animatable& animatable) { animatable.Cancel(); });
  }

  AnimationState state() override { return animatable_->state(); }

 private:
  void OnFrame(int64_t frame_time_ms) override {
    // Times are passed on relative to the first frame this controller saw: 10000 and 10016 become
    // 0 and 16. The origin is kept for later runs, as the animatable notes the start of each run
    // itself.
    if (start_time_ms_ == 0) start_time_ms_ = frame_time_ms;
    // The animatable is shared, so another holder may have finished it since the frame was
    // requested, and DoAnimateFrame logs an error in that state.
    if (animatable_->IsFinished()) return;
    Drive(
        [&](Animatable& animatable) { animatable.DoAnimateFrame(frame_time_ms - start_time_ms_); });
  }

  void Replay(AnimationDirection direction) {
    animatable_->SetDirection(direction);
    Drive([](Animatable& animatable) { animatable.Reset(); });
  }

  // Applies a step, whose listeners may unbind or destroy this, and asks for the frame it needs.
  template <typename Step>
  void Drive(Step step) {
    const auto alive = lifetime_.Watch();
    // This copy keeps the animatable alive through the step, even if a listener destroys the
    // controller.
    const std::shared_ptr<Animatable> animatable = animatable_;
    step(*animatable);
    if (!alive || !frame_scheduler_ || animatable->IsFinished()) return;
    // Only an idle animatable, which has yet to start its run, waits for its delay. With a delay
    // of 200 the first frame is asked for after 200 and the following ones after 0.
    const bool is_waiting = animatable->state() == AnimationState::kIdle;
    frame_scheduler_->AddCallback(this, is_waiting ? animatable->delay_millis() : 0);
  }

  void WithdrawFrameRequest() {
    if (frame_scheduler_) frame_scheduler_->RemoveCallback(this);
  }

  const std::shared_ptr<Animatable> animatable_;
  FrameScheduler* frame_scheduler_ = nullptr;
  int64_t start_time_ms_ = 0;
  base::Lifetime lifetime_;
};

}  // namespace

std::unique_ptr<AnimationController> AnimationController::Create(
    std::shared_ptr<Animatable> animatable) {
  return std::make_unique<AnimationControllerImpl>(std::move(animatable));
}

}  // namespace zxui
