/*
 * Turns the speed at the end of a drag into a decaying scroll. An animation reports the total
 * distance travelled, Step passes on the difference since the last report, and a step that is not
 * fully consumed cancels the animation. When it finishes, End clears the run and hands the
 * remaining velocity to the caller. One object runs one fling at a time.
 */
#include "framework/zxui/foundation/scroll/zx_fling_behaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/lifetime.h"
#include "base/log.h"
#include "framework/zxui/foundation/animation/zx_animatable.h"
#include "framework/zxui/foundation/animation/zx_animation_controller.h"
#include "framework/zxui/foundation/scroll/zx_scroll_types.h"
#include "framework/zxui/foundation/view/zx_owner.h"

namespace zxui {
namespace {

class DefaultFlingBehaviour : public FlingBehaviour {
 public:
  explicit DefaultFlingBehaviour(ScrollDecelerationRate rate) : deceleration_rate_(rate) {}

  void Fling(Owner* owner, double velocity, std::function<double(double)> scroll_by,
             std::function<void(double)> on_end) override {
    // Written as a negation so that a velocity that is not a number also counts as too slow. The
    // caller gets the velocity back at once, and a fling already under way goes on.
    if (!owner || !(std::abs(velocity) >= kMinFlingVelocity.ToPx(owner))) {
      if (on_end) on_end(velocity);
      return;
    }
    const double limit = kMaxFlingVelocity.ToPx(owner);
    velocity = std::clamp(velocity, -limit, limit);

    // Must come before on_end_ is set, because it clears that field. The callback of the fling
    // that it replaces is dropped without a call.
    StopFling();
    on_end_ = std::move(on_end);
    const std::shared_ptr<Animatable> distance =
        Animatable::Create(Animation::CreateDecayAnimation(AnimationVectorConverters::Double(),
                                                           velocity, deceleration_rate_),
                           [this](Animatable* animatable, AnimationState, AnimationState) {
                             // controller_ is null until it is assigned below and again after
                             // StopFling, so state changes at those times end nothing.
                             if (controller_ && animatable->IsFinished())
                               End(animatable->GetCurrentVelocity());
                           });
    distance->SetInitValue(0.0);
    distance->SetInitVelocity(VariantArray{velocity});
    value_ = distance->AsObservable();
    value_.AsObserver([this, scroll_by = std::move(scroll_by)](const Variant& travelled) {
      Step(travelled.AsDouble(), scroll_by);
    });

    // Assigned before Forward, because Step and End both rely on controller_.
    controller_ = AnimationController::Create(distance);
    controller_->BindFrameScheduler(owner);
    controller_->Forward();
  }

  // Returns whether a fling was running. The last value goes back to 0 because the next animation
  // counts its distance from there.
  bool StopFling() override {
    run_.Invalidate();
    value_ = {};
    last_value_ = 0;
    on_end_ = nullptr;
    return std::exchange(controller_, nullptr) != nullptr;
  }

 private:
  void Step(double travelled, const std::function<double(double)>& scroll_by) {
    // The scroll callback may stop this fling or start another. controller_ is then null or
    // belongs to the new run, and must not be cancelled from here.
    const auto same_run = run_.Watch();
    // Totals of 0, 12 and 20 give steps of 12 and 8.
    const double delta = travelled - std::exchange(last_value_, travelled);
    const double consumed = scroll_by ? scroll_by(delta) : 0;
    if (same_run && !IsFullyConsumed(delta, consumed)) controller_->Cancel();
  }

  void End(const Variant& velocity) {
    // Moved out first, since StopFling clears the field. It is called last, so that it can start a
    // new fling without that one being reset.
    const auto on_end = std::move(on_end_);
    StopFling();
    if (!on_end) return;
    if (velocity.AsArray().empty()) KLOG(kError) << " velocity is empty";
    on_end(velocity.At(0).AsDouble());
  }

  const ScrollDecelerationRate deceleration_rate_;
  // These last for one fling.
  std::unique_ptr<AnimationController> controller_;
  ZXObservableObject value_;
  double last_value_ = 0;
  std::function<void(double)> on_end_;
  base::Lifetime run_;
};

}  // namespace

std::unique_ptr<FlingBehaviour> FlingBehaviour::Default(ScrollDecelerationRate rate) {
  return std::make_unique<DefaultFlingBehaviour>(rate);
}

}  // namespace zxui
