#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/variant.h"
#include "framework/zxui/foundation/animation/zx_animation.h"
#include "framework/zxui/foundation/reactive/zx_observable_object.h"

namespace zxui {

enum class AnimationState : int32_t {
  kIdle = 0,  // The next frame begins a run.
  kRunningForward = 1,
  kRunningReverse = 2,
  kSnapPending = 3,  // The next frame jumps to the target.
  kSnapped = 4,
  kFinished = 5,
  kCanceled = 6,
};

// Which of the two running states a run reports; the value goes from start to target in both.
enum class AnimationDirection : int32_t { kForward = 1, kReverse = 2 };

// One animated value. It asks for no frames: a `Transition` or an `AnimationController` drives it.
// Its listener and observers may steer it or destroy it. GUI thread only.
class Animatable {
 public:
  using Listener = std::function<void(Animatable*, AnimationState state, AnimationState previous)>;

  // Without an animation a run ends on its first frame.
  static std::unique_ptr<Animatable> Create(std::unique_ptr<Animation> animation,
                                            Listener listener = {});

  virtual ~Animatable() = default;

  // The current value, for binding. It does not keep the animatable alive.
  virtual ZXObservableObject AsObservable() = 0;
  virtual AnimationState state() const = 0;
  bool IsRunning() const {
    return state() == AnimationState::kRunningForward || state() == AnimationState::kRunningReverse;
  }
  // Whether it has snapped, finished or been cancelled.
  virtual bool IsFinished() const = 0;
  // As of the last frame; see `Animation` for the form.
  virtual Variant GetCurrentVelocity() const = 0;

  // How long the driver waits before a run.
  virtual uint64_t delay_millis() const = 0;
  virtual void SetDelayMillis(uint64_t delay_ms) = 0;
  // The runs that follow the first; with auto-reverse each goes back the way that the last came.
  virtual void SetRepeatTimes(uint64_t times) = 0;
  virtual void SetAutoReverse(bool auto_reverse) = 0;
  virtual void SetDirection(AnimationDirection direction) = 0;
  // Also becomes the current value.
  virtual void SetInitValue(Variant value) = 0;
  virtual void SetInitVelocity(Variant velocity) = 0;

  // Heads for a new target from the current value, keeping the velocity of a run under way. Both
  // refuse a null target.
  virtual void AnimateTo(Variant target) = 0;
  virtual void SnapTo(Variant target) = 0;
  // Jumps to the target, if there is one, at once.
  virtual void Snap() = 0;
  // Has the next frame play the run from its start.
  virtual void Reset() = 0;
  // Stops where the value is.
  virtual void Cancel() = 0;

  // For the driver. A run is timed from its first frame whose time is not 0.
  virtual void DoAnimateFrame(uint64_t frame_time_ms) = 0;
};

}  // namespace zxui
