/*
 * Lets a view's size follow its content's size through an animation. Measuring the child sets
 * target_size_, the transition moves animated_size_ towards it, and each change marks the view for
 * an update, so that a later measure reports the new step. The child itself is measured with the
 * full constraints and clipped to the animated bounds. The file also defines a view that ignores
 * its child and takes the smallest size allowed.
 */
#include "framework/zxui/ui/animation/zx_animated_size_view.h"

#include <algorithm>
#include <utility>

#include "framework/zxui/foundation/animation/zx_update_transition.h"
#include "framework/zxui/foundation/layout/zx_measurable.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

AnimatedSizeView::AnimatedSizeView(std::function<void()> content, uint64_t duration_ms,
                                   std::unique_ptr<AnimationCurve> curve,
                                   TransitionStateListener listener)
    : AnimatedSizeView(std::move(content),
                       Animation::CreatePSizeCurveAnimation(duration_ms, std::move(curve)),
                       std::move(listener)) {}

AnimatedSizeView::AnimatedSizeView(std::function<void()> content, double damping_ratio,
                                   double stiffness, double mass)
    : AnimatedSizeView(std::move(content),
                       Animation::CreatePSizeSpringAnimation(damping_ratio, stiffness, mass),
                       nullptr) {}

AnimatedSizeView::AnimatedSizeView(std::function<void()> content,
                                   std::unique_ptr<Animation> animation,
                                   TransitionStateListener listener)
    : SingleChildNaturalView(Modifier().ClipToBounds(), std::move(content), {}) {
  // The transition is moved away in the last step, so the animation and the listener must be set
  // up before that.
  auto transition = UpdateTransition::Create(target_size_, "animated_size");
  animated_size_ = transition->AnimateAsObservable(std::move(animation));
  animated_size_.AsObserver([this](const ZXPSize& /*size*/) { MarkContentUpdate(); });
  transition->SetTransitionStateListener(std::move(listener));
  AnimateWith(std::move(transition));
}

MeasureResult AnimatedSizeView::PerformMeasure(Measurable* child, const Constraints& constraints) {
  if (!child) return Layout(0, 0);
  // Read before the target is updated, so this pass still reports the old step. If the view rests
  // at 100 by 40 and the child now measures 100 by 80, it reports 100 by 40 and sets the target to
  // 100 by 80.
  const ZXPSize size = animated_size_.SnapshotValue();
  Placeable placeable = child->Measure(constraints);
  UpdateTargetSizeIfNeed(placeable.GetWidth(), placeable.GetHeight());
  // A spring may swing below zero.
  return Layout(std::max(size.width, 0.0), std::max(size.height, 0.0), std::move(placeable),
                Offset::Zero());
}

double AnimatedSizeView::PerformMeasureNegotiation(Measurable* child, NegotiationMode mode,
                                                   double size) {
  // Answers with the child's own value, not with the animated size.
  return child ? child->MeasureNegotiation(mode, size) : 0;
}

void AnimatedSizeView::UpdateTargetSizeIfNeed(double width, double height) {
  const ZXPSize target = target_size_.SnapshotValue();
  // Small differences are ignored, so rounding in the layout does not keep restarting the
  // animation. One differing side is enough to set both.
  if (DiffersNoticeably(target.width, width) || DiffersNoticeably(target.height, height)) {
    target_size_.Set({width, height});
  }
}

AnimatedContentView::AnimatedContentView() : SingleChildNaturalView({}, nullptr, {}) {}

MeasureResult AnimatedContentView::PerformMeasure(Measurable* /*child*/,
                                                  const Constraints& constraints) {
  return Layout(constraints.min_width, constraints.min_height);
}

double AnimatedContentView::PerformMeasureNegotiation(Measurable* /*child*/,
                                                      NegotiationMode /*mode*/, double /*size*/) {
  return 0;
}

}  // namespace zxui

void ZXAnimatedSize(std::function<void()> content, uint64_t duration_ms,
                    std::unique_ptr<zxui::AnimationCurve> curve,
                    zxui::TransitionStateListener listener) {
  ZXMake<zxui::AnimatedSizeView>(std::move(content), duration_ms, std::move(curve),
                                 std::move(listener));
}
