#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "framework/zxui/foundation/animation/zx_animatable.h"
#include "framework/zxui/foundation/animation/zx_transition.h"

namespace zxui {

struct UpdateTransitionContext;

// Values that follow one state: whenever the state changes, each animates from where it is to what
// its selector makes of the new state. Changes made while unbound are not animated.
//
//   auto transition = UpdateTransition::Create(selected, "chip");
//   ZXValue<Dp> width = transition->AnimateDPAsObservable(
//       [](const Variant& on) { return on.AsBoolean() ? 120.0 : 40.0; }, 200);
//   ZXBox(BoxModifier().Width(width)).AnimateWith(std::move(transition));
class UpdateTransition final : public Transition {
 public:
  // Gives the target of one value for a state.
  using Selector = std::function<Variant(const Variant& state)>;

  static std::unique_ptr<UpdateTransition> Create(ZXObservableObject target_state,
                                                  std::string_view label = {});

  // The states that `update` changes make their values jump, on the next frame.
  static void UpdateStateWithoutTransition(const std::function<void()>& update);

  // Each adds a value, which starts at its target and can be read while the transition lives.
  ZXObservableObject AnimateAsObservable(Selector selector, std::unique_ptr<Animatable> animatable);
  ZXObservableObject AnimateAsObservable(Selector selector, std::unique_ptr<Animation> animation,
                                         uint64_t delay_ms = 0);
  // Animates the state itself.
  ZXObservableObject AnimateAsObservable(std::unique_ptr<Animation> animation);

  // The same along a curve, which is linear if null.
  ZXObservableObject AnimateColorAsObservable(Selector selector, uint32_t duration_ms,
                                              uint32_t delay_ms = 0,
                                              std::unique_ptr<AnimationCurve> curve = nullptr);
  ZXObservableObject AnimateDPAsObservable(Selector selector, uint32_t duration_ms,
                                           uint32_t delay_ms = 0,
                                           std::unique_ptr<AnimationCurve> curve = nullptr);
  ZXObservableObject AnimateDoubleAsObservable(Selector selector, uint32_t duration_ms,
                                               uint32_t delay_ms = 0,
                                               std::unique_ptr<AnimationCurve> curve = nullptr);
  ZXObservableObject AnimateDSizeAsObservable(Selector selector, uint32_t duration_ms,
                                              uint32_t delay_ms = 0,
                                              std::unique_ptr<AnimationCurve> curve = nullptr);
  ZXObservableObject AnimatePSizeAsObservable(Selector selector, uint32_t duration_ms,
                                              uint32_t delay_ms = 0,
                                              std::unique_ptr<AnimationCurve> curve = nullptr);

 private:
  UpdateTransition(ZXObservableObject target_state, std::string_view label);

  void OnFrameSchedulerBound() override;
  void OnFrameSchedulerUnbound() override;

  ZXObservableObject AddValue(ZXObservableObject target, std::shared_ptr<Animatable> animatable);
  void Retarget(const std::shared_ptr<Animatable>& animatable, const Variant& target);
  void UpdateTargetState();
  UpdateTransitionContext& context() const;
};

}  // namespace zxui
