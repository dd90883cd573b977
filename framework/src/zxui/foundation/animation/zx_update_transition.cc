#include "framework/zxui/foundation/animation/zx_update_transition.h"

#include <utility>

#include "framework/zxui/foundation/reactive/zx_scope.h"

namespace zxui {

struct UpdateTransitionContext : TransitionContext {
  ZXObservableObject target_state;
  std::vector<ZXObservableObject> targets;  // Their subscriptions steer the values.
  // Some value has a target to which no frames are taking it.
  bool pending_target_change = false;
};

std::unique_ptr<UpdateTransition> UpdateTransition::Create(ZXObservableObject target_state,
                                                           std::string_view label) {
  return std::unique_ptr<UpdateTransition>(new UpdateTransition(std::move(target_state), label));
}

UpdateTransition::UpdateTransition(ZXObservableObject target_state, std::string_view label)
    : Transition(new UpdateTransitionContext, label) {
  context().target_state = std::move(target_state);
  context().target_state.AsObserver([this](const Variant& /*state*/) { UpdateTargetState(); });
}

UpdateTransitionContext& UpdateTransition::context() const {
  return *GetContext<UpdateTransitionContext>();
}

void UpdateTransition::UpdateStateWithoutTransition(const std::function<void()>& update) {
  const auto scope = MakeStateScope();
  if (update) update();
}

ZXObservableObject UpdateTransition::AnimateAsObservable(Selector selector,
                                                         std::unique_ptr<Animatable> animatable) {
  return AddValue(context().target_state.Map(std::move(selector)), std::move(animatable));
}

ZXObservableObject UpdateTransition::AnimateAsObservable(Selector selector,
                                                         std::unique_ptr<Animation> animation,
                                                         uint64_t delay_ms) {
  auto animatable = Animatable::Create(std::move(animation));
  animatable->SetDelayMillis(delay_ms);
  return AnimateAsObservable(std::move(selector), std::move(animatable));
}

ZXObservableObject UpdateTransition::AnimateAsObservable(std::unique_ptr<Animation> animation) {
  return AddValue(context().target_state.Clone(), Animatable::Create(std::move(animation)));
}

ZXObservableObject UpdateTransition::AnimateColorAsObservable(
    Selector selector, uint32_t duration_ms, uint32_t delay_ms,
    std::unique_ptr<AnimationCurve> curve) {
  return AnimateAsObservable(std::move(selector),
                             Animation::CreateColorCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms);
}

ZXObservableObject UpdateTransition::AnimateDPAsObservable(Selector selector, uint32_t duration_ms,
                                                           uint32_t delay_ms,
                                                           std::unique_ptr<AnimationCurve> curve) {
  return AnimateAsObservable(std::move(selector),
                             Animation::CreateDPCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms);
}

ZXObservableObject UpdateTransition::AnimateDoubleAsObservable(
    Selector selector, uint32_t duration_ms, uint32_t delay_ms,
    std::unique_ptr<AnimationCurve> curve) {
  return AnimateAsObservable(std::move(selector),
                             Animation::CreateDoubleCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms);
}

ZXObservableObject UpdateTransition::AnimateDSizeAsObservable(
    Selector selector, uint32_t duration_ms, uint32_t delay_ms,
    std::unique_ptr<AnimationCurve> curve) {
  return AnimateAsObservable(std::move(selector),
                             Animation::CreateDSizeCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms);
}

ZXObservableObject UpdateTransition::AnimatePSizeAsObservable(
    Selector selector, uint32_t duration_ms, uint32_t delay_ms,
    std::unique_ptr<AnimationCurve> curve) {
  return AnimateAsObservable(std::move(selector),
                             Animation::CreatePSizeCurveAnimation(duration_ms, std::move(curve)),
                             delay_ms);
}

ZXObservableObject UpdateTransition::AddValue(ZXObservableObject target,
                                              std::shared_ptr<Animatable> animatable) {
  if (!animatable) return target;
  target.AsObserver([this, animatable](const Variant& value) { Retarget(animatable, value); });
  animatable->SetInitValue(target.Value());
  context().targets.push_back(std::move(target));
  context().animatables.push_back(animatable);
  return animatable->AsObservable();
}

void UpdateTransition::Retarget(const std::shared_ptr<Animatable>& animatable,
                                const Variant& target) {
  const auto self = weak_from_this().lock();
  if (IsFrameSchedulerBound()) MarkAnimating(animatable);
  if (IsInStateScope()) {
    animatable->SnapTo(target);
  } else {
    animatable->AnimateTo(target);
  }
}

void UpdateTransition::UpdateTargetState() {
  if (!IsFrameSchedulerBound()) {
    context().pending_target_change = true;
    return;
  }
  context().start_time = 0;
  RequestAnimateFrame();
  if (state() == TransitionState::kRunning) OnTransitionEnd(false);
}

void UpdateTransition::OnFrameSchedulerBound() {
  if (std::exchange(context().pending_target_change, false)) SnapAll();
}

void UpdateTransition::OnFrameSchedulerUnbound() {
  // Otherwise a view that left in the middle of a run would come back with its values halfway.
  if (!context().animating.empty()) context().pending_target_change = true;
}

}  // namespace zxui
