#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/animation/zx_enter_exit_transition.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of an `AnimatedVisibilityView`; what it draws fades with the child.
class AnimatedVisibilityModifier : public ModifierT<AnimatedVisibilityModifier> {
 public:
  KELMAR_MODIFIER_HOST(AnimatedVisibilityModifier);
};

// Plays the enter effects on its one child when `visible` becomes true and the exit effects when it
// becomes false; one that starts out invisible looks as after an exit. Only the look changes: the
// child stays built, keeps its room and is clipped to it. Make one with `ZXMake`.
class AnimatedVisibilityView : public SingleChildNaturalView {
 public:
  AnimatedVisibilityView(const ZXValue<bool>& visible, EnterTransitionEffects&& enter,
                         ExitTransitionEffects&& exit, AnimatedVisibilityModifier&& modifier,
                         std::function<void()> content);

 protected:
  using SingleChildNaturalView::PerformMeasure;
  using SingleChildNaturalView::PerformMeasureNegotiation;

  MeasureResult PerformMeasure(Measurable* child, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurable* child, NegotiationMode mode, double size) override;

 private:
  struct Params;

  static Params ConstructWithParams(const ZXValue<bool>& visible, EnterTransitionEffects&& enter,
                                    ExitTransitionEffects&& exit,
                                    AnimatedVisibilityModifier&& modifier);
  AnimatedVisibilityView(Params params, std::function<void()> content);

  const std::shared_ptr<EnterTransition> enter_;
  const std::shared_ptr<ExitTransition> exit_;
};

// The value of `enter` while `visible` holds, and that of `exit` otherwise.
ZXValue<double> GetAnimatedOpacity(ZXValue<bool> visible, EnterTransition* enter,
                                   ExitTransition* exit);
ZXValue<ZXPair<double>> GetAnimatedScale(ZXValue<bool> visible, EnterTransition* enter,
                                         ExitTransition* exit);

}  // namespace zxui
