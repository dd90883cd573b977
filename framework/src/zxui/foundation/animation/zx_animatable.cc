/*
 * Moves a value from an initial one to a target, one frame at a time. AnimateTo, SnapTo and Reset
 * only set up a state; DoAnimateFrame then works out the play time, asks the animation for the
 * value and publishes it through the observable. Publishing and changing state both call clients,
 * who may steer this object elsewhere or destroy it, so steps with work left to do run inside
 * Undisturbed. Without an animation the first running frame goes straight to the target.
 */
#include "framework/zxui/foundation/animation/zx_animatable.h"

#include <utility>

#include "base/lifetime.h"
#include "base/log.h"
#include "framework/utility/observable.h"

namespace zxui {
namespace {

using enum AnimationState;

constexpr char kNullTargetMessage[] = "error:target value cannot be null, please check!";

class AnimatableImpl final : public Animatable {
 public:
  AnimatableImpl(std::unique_ptr<Animation> animation, Listener listener)
      : animation_(std::move(animation)), listener_(std::move(listener)) {}

  ZXObservableObject AsObservable() override { return value_.AsWeakObservable(); }
  AnimationState state() const override { return state_; }
  bool IsFinished() const override {
    return state_ == kSnapped || state_ == kFinished || state_ == kCanceled;
  }
  Variant GetCurrentVelocity() const override {
    if (!animation_) return {};
    // Uses the play time of the last frame, so between frames the answer does not move on.
    return animation_->GetVelocity(init_value_, target_value_, init_velocity_, play_time_ms_);
  }

  uint64_t delay_millis() const override { return delay_millis_; }
  void SetDelayMillis(uint64_t delay_ms) override { delay_millis_ = delay_ms; }
  void SetRepeatTimes(uint64_t times) override { repeat_times_ = times; }
  void SetAutoReverse(bool auto_reverse) override { auto_reverse_ = auto_reverse; }
  void SetDirection(AnimationDirection direction) override { direction_ = direction; }

  void SetInitValue(Variant value) override {
    init_value_ = value;
    value_.Set(std::move(value));
  }

  void SetInitVelocity(Variant velocity) override {
    init_velocity_ = std::move(velocity);
    // A velocity set by the caller is not marked as carried over, so AnimateTo does not clear it
    // after a finished run.
    velocity_is_carried_over_ = false;
  }

  void AnimateTo(Variant target) override {
    if (target.IsNull()) {
      KLOG(kError) << kNullTargetMessage;
      return;
    }
    // An interrupted run hands its speed to the next one, so the motion has no jolt. This must
    // come before the ends are replaced below, because the velocity is computed from them.
    if (IsRunning()) {
      init_velocity_ = GetCurrentVelocity();
      velocity_is_carried_over_ = true;
    } else if (IsFinished() && velocity_is_carried_over_) {
      SetInitVelocity({});
    }
    // The new run starts from the value on show: a run from 0 to 100 that is redirected at 40 goes
    // on from 40.
    init_value_ = value_.Value();
    target_value_ = std::move(target);
    Steer(kIdle);
  }

  void SnapTo(Variant target) override {
    if (target.IsNull()) {
      KLOG(kError) << kNullTargetMessage;
      return;
    }
    target_value_ = std::move(target);
    Steer(kSnapPending);
  }

  void Snap() override {
    if (state_ == kSnapped || state_ == kFinished) return;
    // Without a target nothing is published, yet the state still becomes kSnapped. If an observer
    // steers during the publishing, kSnapped is left out so that it can't overwrite the new
    // course.
    if (target_value_.IsNull() || Undisturbed([&] { value_.Set(target_value_); })) Steer(kSnapped);
  }

  void Reset() override { Steer(kIdle); }
  void Cancel() override { Steer(kCanceled); }

  void DoAnimateFrame(uint64_t frame_time_ms) override {
    if (IsFinished()) {
      KLOG(kError) << "error:Should never enter here, please check!";
      return;
    }
    if (state_ == kSnapPending) return Snap();
    if (state_ == kIdle && !Undisturbed([&] { BeginSeries(); })) return;

    // Taking this frame as the start when the stored one lies ahead keeps the unsigned subtraction
    // from wrapping. Frames at 5000 and 5016 give play times 0 and 16. A frame at time 0 leaves
    // the start unset, so the next frame becomes the start.
    if (start_time_ms_ == 0 || start_time_ms_ > frame_time_ms) start_time_ms_ = frame_time_ms;
    play_time_ms_ = frame_time_ms - start_time_ms_;
    Variant value =
        animation_ ? animation_->GetValue(init_value_, target_value_, init_velocity_, play_time_ms_)
                   : value_.Value();
    const bool done = !animation_ || animation_->IsFinished(play_time_ms_);
    // The last frame shows the target itself, so rounding in the animation can't leave the value
    // slightly off.
    if (done && !target_value_.IsNull()) value = target_value_;
    if (Undisturbed([&] { value_.SetIfNotEqual(std::move(value)); }) && done) EndRun();
  }

 private:
  // Runs a step that calls clients, and tells whether they left this object alive and on course.
  template <typename Step>
  bool Undisturbed(Step step) {
    const auto alive = lifetime_.Watch();
    const uint32_t steer_count = steer_count_;
    step();
    // The lifetime is tested first, since the count can't be read once this object is gone.
    // Counting also catches a steer that leaves the state as it was, such as AnimateTo called
    // while still idle, which comparing states would miss.
    return alive && steer_count_ == steer_count;
  }

  // A change of state that comes from outside, not from the passing of time.
  void Steer(AnimationState state) {
    ++steer_count_;
    UpdateStateAndNotifyListener(state);
  }

  void BeginSeries() {
    start_time_ms_ = 0;
    play_time_ms_ = 0;
    repeat_count_ = 0;
    const bool forward = direction_ == AnimationDirection::kForward;
    UpdateStateAndNotifyListener(forward ? kRunningForward : kRunningReverse);
  }

  void EndRun() {
    // The repeat times count the runs after the first, so 2 gives three runs. With auto reverse,
    // each run back counts as one too.
    if (repeat_count_ >= repeat_times_) return UpdateStateAndNotifyListener(kFinished);
    ++repeat_count_;
    start_time_ms_ = 0;
    if (!auto_reverse_) return;
    // The ends trade places: after a run from 0 to 100 the value is 100, so the next run goes from
    // 100 to 0.
    target_value_ = std::exchange(init_value_, value_.Value());
    play_time_ms_ = 0;
    UpdateStateAndNotifyListener(state_ == kRunningForward ? kRunningReverse : kRunningForward);
  }

  void UpdateStateAndNotifyListener(AnimationState state) {
    const AnimationState previous = std::exchange(state_, state);
    if (state == previous) return;
    // The listener may destroy this object, so the call comes last and goes through a local copy
    // that stays valid while it runs.
    if (const Listener listener = listener_) listener(this, state, previous);
  }

  const std::unique_ptr<Animation> animation_;
  const Listener listener_;

  bool auto_reverse_ = false;
  AnimationDirection direction_ = AnimationDirection::kForward;
  uint64_t repeat_times_ = 0;
  uint64_t delay_millis_ = 0;

  AnimationState state_ = kIdle;
  uint32_t steer_count_ = 0;
  uint64_t repeat_count_ = 0;
  uint64_t start_time_ms_ = 0;  // 0 until the run has begun.
  uint64_t play_time_ms_ = 0;
  Variant init_value_;
  Variant init_velocity_;
  bool velocity_is_carried_over_ = false;  // From an interrupted run, so good for one run only.
  Variant target_value_;
  const framework::MutableObservable value_;
  base::Lifetime lifetime_;
};

}  // namespace

std::unique_ptr<Animatable> Animatable::Create(std::unique_ptr<Animation> animation,
                                               Listener listener) {
  return std::make_unique<AnimatableImpl>(std::move(animation), std::move(listener));
}

}  // namespace zxui
