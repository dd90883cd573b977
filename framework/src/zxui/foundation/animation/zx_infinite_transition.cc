/*
 * Runs animations that repeat without a practical end. The typed methods wrap their two ends in
 * Variants and build a curve animation; the overloads of AnimateAsObservable then add the delay,
 * set up the repetition and return an observable of the moving value. The animatables are kept in
 * the context, so that binding a scheduler can restart them all together.
 */
#include "framework/zxui/foundation/animation/zx_infinite_transition.h"

#include <limits>
#include <utility>

#include "framework/zxui/foundation/reactive/zx_value_conversion.h"

namespace zxui {
namespace {

// The largest 32-bit count serves as endless: at 500 ms a pass it lasts about 68 years.
constexpr uint64_t kEndlessRepeats = std::numeric_limits<uint32_t>::max();

}  // namespace

std::unique_ptr<InfiniteTransition> InfiniteTransition::Create(std::string_view label) {
  return std::unique_ptr<InfiniteTransition>(new InfiniteTransition(label));
}

InfiniteTransition::InfiniteTransition(std::string_view label)
    : Transition(new TransitionContext, label) {}

ZXObservableObject InfiniteTransition::AnimateAsObservable(Variant initial, Variant target,
                                                           std::unique_ptr<Animatable> animatable,
                                                           RepeatMode mode) {
  // With nothing to animate, the observable just holds the initial value.
  if (!animatable) return initial;
  const std::shared_ptr<Animatable> value = std::move(animatable);
  // The repetition and the start value have to be in place before AnimateTo sets the value going.
  value->SetAutoReverse(mode == RepeatMode::kReverse);
  value->SetRepeatTimes(kEndlessRepeats);
  value->SetInitValue(std::move(initial));
  value->AnimateTo(std::move(target));
  // Before a scheduler is bound the value is only stored; OnFrameSchedulerBound marks it later,
  // from the list filled by the next line.
  if (IsFrameSchedulerBound()) MarkAnimating(value);
  context().animatables.push_back(value);
  return value->AsObservable();
}

ZXObservableObject InfiniteTransition::AnimateAsObservable(Variant initial, Variant target,
                                                           std::unique_ptr<Animation> animation,
                                                           uint32_t delay_ms, RepeatMode mode) {
  auto animatable = Animatable::Create(std::move(animation));
  // The delay has to be set here, before the other overload takes the animatable over and starts
  // it.
  animatable->SetDelayMillis(delay_ms);
  return AnimateAsObservable(std::move(initial), std::move(target), std::move(animatable), mode);
}

// The curve animation reads both ends through the color converter, so they have to be wrapped from
// Color, and the colors between them are mixed by cone responses and not by bytes. A duration of 0
// becomes the default of 500 ms and a null curve a linear one, as in the other typed methods.
ZXObservableObject InfiniteTransition::AnimateColorAsObservable(
    Color initial, Color target, uint32_t duration_ms, uint32_t delay_ms,
    std::unique_ptr<AnimationCurve> curve, RepeatMode mode) {
  return AnimateAsObservable(ZXToVariant(initial), ZXToVariant(target),
                             Animation::CreateColorCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms, mode);
}

ZXObservableObject InfiniteTransition::AnimateDPAsObservable(Dp initial, Dp target,
                                                             uint32_t duration_ms,
                                                             uint32_t delay_ms,
                                                             std::unique_ptr<AnimationCurve> curve,
                                                             RepeatMode mode) {
  return AnimateAsObservable(ZXToVariant(initial), ZXToVariant(target),
                             Animation::CreateDPCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms, mode);
}

ZXObservableObject InfiniteTransition::AnimateDoubleAsObservable(
    double initial, double target, uint32_t duration_ms, uint32_t delay_ms,
    std::unique_ptr<AnimationCurve> curve, RepeatMode mode) {
  return AnimateAsObservable(ZXToVariant(initial), ZXToVariant(target),
                             Animation::CreateDoubleCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms, mode);
}

// The two dimensions are separate components that share one progress, so they reach their targets
// together.
ZXObservableObject InfiniteTransition::AnimateDSizeAsObservable(
    ZXDSize initial, ZXDSize target, uint32_t duration_ms, uint32_t delay_ms,
    std::unique_ptr<AnimationCurve> curve, RepeatMode mode) {
  return AnimateAsObservable(ZXToVariant(initial), ZXToVariant(target),
                             Animation::CreateDSizeCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms, mode);
}

// Works like the DSize variant, but its converter has the coarser pixel step of 0.5 where the
// other has 0.1.
ZXObservableObject InfiniteTransition::AnimatePSizeAsObservable(
    ZXPSize initial, ZXPSize target, uint32_t duration_ms, uint32_t delay_ms,
    std::unique_ptr<AnimationCurve> curve, RepeatMode mode) {
  return AnimateAsObservable(ZXToVariant(initial), ZXToVariant(target),
                             Animation::CreatePSizeCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms, mode);
}

void InfiniteTransition::OnFrameSchedulerBound() {
  // Walks a copy, since an observer may add an animation to the list while a value is being reset.
  for (const auto& animatable : std::vector(context().animatables)) {
    // A value may have been started before the binding or advanced under an earlier scheduler;
    // resetting lets all of them begin together.
    animatable->Reset();
    MarkAnimating(animatable);
  }
  // A start time of 0 makes the next frame open a new run: OnFrame then takes its own time as the
  // start and reports the beginning to the listeners.
  context().start_time = 0;
  RequestAnimateFrame();
}

}  // namespace zxui
