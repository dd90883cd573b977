#pragma once

#include <memory>

#include "framework/zxui/foundation/animation/zx_animatable.h"

namespace zxui {

class FrameScheduler;

// Drives one animatable on its own, frame by frame until it is finished. Starting it needs a bound
// scheduler and is logged and ignored without one. The animatable's listener and observers may
// destroy the controller. GUI thread only.
class AnimationController {
 public:
  static std::unique_ptr<AnimationController> Create(std::shared_ptr<Animatable> animatable);

  virtual ~AnimationController() = default;

  // Null unbinds; do so before the scheduler dies. A frame that was asked for is withdrawn.
  virtual void BindFrameScheduler(FrameScheduler* scheduler) = 0;

  // Both play the current run from its start; they differ only in the state that is reported.
  virtual void Forward() = 0;
  virtual void Reverse() = 0;
  virtual void AnimateTo(Variant target) = 0;
  // Jumps on the next frame, whatever the animatable's delay.
  virtual void SnapTo(Variant target) = 0;
  virtual void Cancel() = 0;

  virtual AnimationState state() = 0;
};

}  // namespace zxui
