/*
 * Lets content be pulled past its edge against a resistance and brings it back with a spring. The
 * connection feeds the state: before the content scrolls, a step that releases the pull is used
 * for that; after it, the rest of the step extends the pull; flings go to Settle. The state needs
 * an owner from Attach for pixels and frames, and without one it takes no steps and settles at
 * once. The modifier element attaches and detaches it and reports the content size on which the
 * resistance depends.
 */
#include "framework/zxui/foundation/scroll/zx_spring_edge_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/zxui/foundation/animation/zx_animatable.h"
#include "framework/zxui/foundation/animation/zx_animation_controller.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/scroll/zx_fling_behaviour.h"
#include "framework/zxui/foundation/view/zx_owner.h"

namespace zxui {
namespace {

// Above 1 the spring is overdamped, so it does not swing to and fro around the edge.
constexpr double kDampingRatio = 1.1;
constexpr double kStiffness = 1000;
constexpr Tolerance kSettled = {.distance = 0.5, .velocity = 20};
// The share of a pull that gets through just past the edge.
constexpr double kGive = 0.52;
constexpr Dp kSmallestPull = 0.1;

class SpringEdgeEffectStateImpl : public SpringEdgeEffectState,
                                  public std::enable_shared_from_this<SpringEdgeEffectStateImpl> {
 public:
  explicit SpringEdgeEffectStateImpl(ScrollOrientation orientation) : orientation_(orientation) {}

  ScrollOrientation Orientation() const override { return orientation_; }
  ZXValue<Dp> Offset() const override { return offset_.AsValue(); }

  void Attach(Owner* owner) override {
    // A running spring gets its frames from the old owner, so a change of owner cancels it.
    if (std::exchange(owner_, owner) != owner) Stop();
  }
  void Detach() override { Attach(nullptr); }
  void SetContentSize(const ZXPSize& size) override { content_length_ = Along(orientation_, size); }

  zxui::Offset DispatchDelta(const zxui::Offset& delta) override {
    if (!owner_) return {};
    const ScrollOrientation axis = orientation_;
    const double step = Along(axis, delta);
    const double pull = PullInPixels();
    // The pull has the opposite sign to the steps that build it, so a step of the same sign
    // releases it. With the share at 0.52 and a pull of 26, a step of 10 takes off 5.2 and counts
    // as used in full. A step of 60 reaches the edge after 50, so the pull becomes 0 and 10 are
    // left for the content.
    const double eased = pull - ScrollEase(pull, step);
    const bool reaches_edge = pull != 0 && eased * pull <= 0;
    // The rest of a step that reaches the edge is for the content.
    const double used = reaches_edge ? std::copysign(StepToEdge(pull, step), step) : step;
    SetPull(reaches_edge ? 0 : eased);
    return OffsetAlong(axis, used);
  }

  void Settle(double velocity, std::function<void(double)> done) override {
    // The owner is tested first because IsAtRest needs it to convert to pixels. If no spring is
    // needed, done gets the whole velocity back.
    if (owner_ && !IsAtRest(velocity)) return StartSpring(velocity, std::move(done));
    SetPull(0);
    if (done) done(velocity);
  }

  bool Stop() override {
    if (!spring_controller_) return false;
    spring_controller_->Cancel();
    return true;
  }

 private:
  double PullInPixels() const { return offset_.SnapshotValue().ToPx(owner_); }

  void SetPull(double pixels) {
    const Scope<Density> scope(owner_);
    // Zero needs no density, so the pull can be cleared without an owner too.
    offset_.SetIfNotEqual(pixels != 0 ? Dp::FromPx(pixels) : Dp::Zero());
  }

  bool IsAtRest(double velocity) const {
    return std::abs(velocity) < FlingBehaviour::kMinFlingVelocity.ToPx(owner_) &&
           std::abs(PullInPixels()) < kSettled.distance;
  }

  // The share of a step that moves the content, which falls as the pull grows.
  double Give(double pull, double step) const {
    const double stretch = std::abs(pull) - (pull * step < 0 ? std::abs(step) : 0);
    const double slack = content_length_ > 0 ? 1 - stretch / content_length_ : 1;
    return slack * slack * kGive;
  }

  // The length of a step that, resisted, covers the pull.
  double StepToEdge(double pull, double step) const {
    const double give = Give(pull, step);
    // At a share of 0 no step is long enough; the largest double stands for that, and std::min in
    // ScrollEase then picks the step itself.
    return give > 0 ? std::abs(pull) / give : std::numeric_limits<double>::max();
  }

  // What a step takes off the pull. Resistance acts over the length of the pull itself.
  double ScrollEase(double pull, double step) const {
    if (pull == 0) return step;
    const double resisted = std::min(std::abs(step), StepToEdge(pull, step));
    return std::copysign(Give(pull, step) * resisted + (std::abs(step) - resisted), step);
  }

  void StartSpring(double velocity, std::function<void(double)> done) {
    const std::shared_ptr<Animatable> spring = Animatable::Create(
        Animation::CreateDoubleSpringAnimation(kDampingRatio, kStiffness, 1, kSettled),
        [this](Animatable* animatable, AnimationState, AnimationState) {
          if (animatable->IsFinished())
            EndSpring(animatable->GetCurrentVelocity().At(0).AsDouble());
        });
    spring->SetInitValue(PullInPixels());
    spring->SetInitVelocity(VariantArray{velocity});
    spring_value_ = spring->AsObservable();
    spring_value_.AsObserver([this](const Variant& pull) { SetPull(pull.AsDouble()); });

    // Set before AnimateTo, so that it is in place should the spring finish within that call.
    settle_callback_ = std::move(done);
    spring_controller_ = AnimationController::Create(spring);
    spring_controller_->BindFrameScheduler(owner_);
    spring_controller_->AnimateTo(0.0);
  }

  void EndSpring(double velocity) {
    // The callback may drop the last reference to this object or start the next settling, so self
    // is held and the members of this settling are cleared before done runs.
    const auto self = shared_from_this();
    const auto done = std::exchange(settle_callback_, nullptr);
    spring_value_ = {};
    spring_controller_.reset();
    SetPull(0);
    if (done) done(velocity);
  }

  const ScrollOrientation orientation_;
  const ZXMutableValue<Dp> offset_;
  Owner* owner_ = nullptr;
  double content_length_ = 0;
  // These last for one settling.
  std::unique_ptr<AnimationController> spring_controller_;
  ZXObservableObject spring_value_;
  std::function<void(double)> settle_callback_;
};

class EdgeEffectScrollNestScrollConnection : public NestedScrollConnection {
 public:
  explicit EdgeEffectScrollNestScrollConnection(std::shared_ptr<SpringEdgeEffectState> state)
      : state_(std::move(state)), orientation_(state_->Orientation()) {}

  // A pull is taken back before the content scrolls.
  Offset OnPreScroll(const PreScrollEvent& event) override {
    // With a pull of 20, a step of 5 releases it; a step of -5 gets nothing here and comes back
    // through OnPostScroll if the content leaves any of it.
    const bool releases = Along(orientation_, event.available) * Pull().value > 0;
    return releases ? state_->DispatchDelta(event.available) : Offset();
  }

  Offset OnPostScroll(const PostScrollEvent& event) override {
    return state_->DispatchDelta(event.available);
  }

  void OnPreFling(const PreFlingEvent& event, FlingCompletion done) override {
    if (std::abs(Pull().value) <= kSmallestPull.value) return done({});
    Settle(Along(orientation_, event.available), std::move(done));
  }

  void OnPostFling(const PostFlingEvent& event, FlingCompletion done) override {
    const double velocity = Along(orientation_, event.available);
    if (std::abs(velocity) < FlingBehaviour::kMinFlingVelocity.value) return done({});
    Settle(velocity, std::move(done));
  }

  bool StopFling() override { return state_->Stop(); }

 private:
  Dp Pull() const { return state_->Offset().SnapshotValue(); }

  void Settle(double velocity, FlingCompletion done) {
    // The spring hands back the velocity it ended with, and the share is the difference: 1000 with
    // 200 left reports 800 as consumed.
    state_->Settle(velocity, [axis = orientation_, velocity, done = std::move(done)](double left) {
      done(OffsetAlong(axis, velocity - left));
    });
  }

  // Declared before orientation_, which is read from it in the constructor. It must not be null.
  const std::shared_ptr<SpringEdgeEffectState> state_;
  const ScrollOrientation orientation_;
};

}  // namespace

std::shared_ptr<SpringEdgeEffectState> CreateSpringEdgeEffectState(ScrollOrientation orientation) {
  return std::make_shared<SpringEdgeEffectStateImpl>(orientation);
}

std::shared_ptr<NestedScrollConnection> SpringEdgeEffectScrollNestScrollConnection(
    std::shared_ptr<SpringEdgeEffectState> state) {
  return std::make_shared<EdgeEffectScrollNestScrollConnection>(std::move(state));
}

SpringOverScrollEffectModifierElement::SpringOverScrollEffectModifierElement(
    std::shared_ptr<SpringEdgeEffectState> state)
    : TransparentLayoutElement(kModifierLocalConsumer, "SpringEdgeEffectModifierElement"),
      state_(std::move(state)) {}

void SpringOverScrollEffectModifierElement::OnModifierLocalsUpdated(ModifierLocalScope& scope) {
  const LayoutNode* layout_node = scope.GetLayoutNode();
  // Outside a layout tree there is no owner to give frames, so a running spring is cancelled.
  layout_node ? state_->Attach(layout_node->GetOwner()) : state_->Detach();
}

void SpringOverScrollEffectModifierElement::OnContentMeasured(const ZXPSize& size,
                                                              const Constraints&) {
  state_->SetContentSize(size);
}

}  // namespace zxui
