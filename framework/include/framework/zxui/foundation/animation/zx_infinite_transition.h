#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/zxui/foundation/animation/zx_animatable.h"
#include "framework/zxui/foundation/animation/zx_transition.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

namespace zxui {

enum class RepeatMode : int32_t {
  kRestart = 0,  // Every repetition starts at the initial value.
  kReverse = 1,  // There and back.
};

// Values that repeat for as long as the transition is bound: pulses, blinks and spinners. Every
// binding starts them again, so add them before the transition is handed to its view.
class InfiniteTransition final : public Transition {
 public:
  static std::unique_ptr<InfiniteTransition> Create(std::string_view label = {});

  // Each adds a value, which can be read while the transition lives.
  ZXObservableObject AnimateAsObservable(Variant initial, Variant target,
                                         std::unique_ptr<Animatable> animatable,
                                         RepeatMode mode = RepeatMode::kRestart);
  ZXObservableObject AnimateAsObservable(Variant initial, Variant target,
                                         std::unique_ptr<Animation> animation,
                                         uint32_t delay_ms = 0,
                                         RepeatMode mode = RepeatMode::kRestart);

  // The same along a curve, which is linear if null.
  ZXObservableObject AnimateColorAsObservable(Color initial, Color target, uint32_t duration_ms,
                                              uint32_t delay_ms = 0,
                                              std::unique_ptr<AnimationCurve> curve = nullptr,
                                              RepeatMode mode = RepeatMode::kRestart);
  ZXObservableObject AnimateDPAsObservable(Dp initial, Dp target, uint32_t duration_ms,
                                           uint32_t delay_ms = 0,
                                           std::unique_ptr<AnimationCurve> curve = nullptr,
                                           RepeatMode mode = RepeatMode::kRestart);
  ZXObservableObject AnimateDoubleAsObservable(double initial, double target, uint32_t duration_ms,
                                               uint32_t delay_ms = 0,
                                               std::unique_ptr<AnimationCurve> curve = nullptr,
                                               RepeatMode mode = RepeatMode::kRestart);
  ZXObservableObject AnimateDSizeAsObservable(ZXDSize initial, ZXDSize target, uint32_t duration_ms,
                                              uint32_t delay_ms = 0,
                                              std::unique_ptr<AnimationCurve> curve = nullptr,
                                              RepeatMode mode = RepeatMode::kRestart);
  ZXObservableObject AnimatePSizeAsObservable(ZXPSize initial, ZXPSize target, uint32_t duration_ms,
                                              uint32_t delay_ms = 0,
                                              std::unique_ptr<AnimationCurve> curve = nullptr,
                                              RepeatMode mode = RepeatMode::kRestart);

 private:
  explicit InfiniteTransition(std::string_view label);

  void OnFrameSchedulerBound() override;
};

}  // namespace zxui
