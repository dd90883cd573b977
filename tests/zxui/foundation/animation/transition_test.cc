#include <optional>

#include <gmock/gmock.h>

#include "framework/zxui/foundation/animation/zx_animation_controller.h"
#include "framework/zxui/foundation/animation/zx_enter_exit_transition.h"
#include "framework/zxui/foundation/animation/zx_infinite_transition.h"
#include "framework/zxui/foundation/animation/zx_update_transition.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using testing::ElementsAre;
using testing::Optional;
using enum TransitionState;

// Serves one callback, with a frame every ten milliseconds.
class Frames : public FrameScheduler {
 public:
  void Run(int count) {
    for (int i = 0; i < count; ++i) {
      now_ += 10;
      if (callback_ && now_ >= due_) std::exchange(callback_, nullptr)->OnFrame(now_);
    }
  }
  // How far off the frame is that was asked for.
  std::optional<int64_t> Request() const {
    return callback_ ? std::optional(due_ - now_) : std::nullopt;
  }

  void AddCallback(Callback* callback, uint64_t delay_ms) override {
    callback_ = callback;
    due_ = now_ + static_cast<int64_t>(delay_ms);
  }
  void RemoveCallback(Callback* /*callback*/) override { callback_ = nullptr; }
  void AddPostFrameCallback(PostFrameCallback* /*callback*/) override {}
  void RemovePostFrameCallback(PostFrameCallback* /*callback*/) override {}

 private:
  Callback* callback_ = nullptr;
  int64_t now_ = 1000;
  int64_t due_ = 0;
};

// A driver's first frame has the time 0, so a run is timed from the second.
constexpr int kStartFrames = 2;

std::unique_ptr<Animation> TenFrames(
    Animation::Converter converter = AnimationVectorConverters::Double()) {
  return Animation::CreateCurveAnimation(std::move(converter), 100, AnimationCurves::Linear());
}

class ControllerTest : public testing::Test {
 protected:
  ControllerTest() {
    animatable_->SetInitValue(0.0);
    controller_->BindFrameScheduler(&frames_);
  }

  Frames frames_;
  const std::shared_ptr<Animatable> animatable_ = Animatable::Create(TenFrames());
  std::unique_ptr<AnimationController> controller_ = AnimationController::Create(animatable_);
  ZXValue<double> value_ = animatable_->AsObservable();
};

TEST_F(ControllerTest, DrivesARunAfterItsDelayAndThenRests) {
  animatable_->SetDelayMillis(250);
  controller_->AnimateTo(10.0);
  EXPECT_THAT(frames_.Request(), Optional(250));
  frames_.Run(24 + kStartFrames + 5);
  EXPECT_EQ(value_.SnapshotValue(), 5);
  frames_.Run(5);
  EXPECT_EQ(controller_->state(), AnimationState::kFinished);
  EXPECT_FALSE(frames_.Request());

  controller_->Reverse();
  frames_.Run(25 + 3);
  EXPECT_EQ(controller_->state(), AnimationState::kRunningReverse);
  EXPECT_EQ(value_.SnapshotValue(), 3);
  controller_->Cancel();
  EXPECT_FALSE(frames_.Request());

  controller_->SnapTo(7.0);
  frames_.Run(1);
  EXPECT_EQ(value_.SnapshotValue(), 7);
}

TEST_F(ControllerTest, AnObserverMayUnbindOrDestroyIt) {
  const kelmar::test::LogCapture log;
  value_.AsObserver([this](double) { controller_->BindFrameScheduler(nullptr); });
  controller_->AnimateTo(10.0);
  frames_.Run(kStartFrames + 1);
  controller_->Forward();
  EXPECT_FALSE(frames_.Request());
  EXPECT_TRUE(log.Contains("Should only call Forward When frame_scheler is bound!"));

  value_.AsObserver([this](double) { controller_.reset(); });
  controller_->BindFrameScheduler(&frames_);
  controller_->Forward();
  frames_.Run(1);
  EXPECT_FALSE(controller_);
  EXPECT_FALSE(frames_.Request());
}

// The state is a pair, and each of its halves has an animated value.
class UpdateTransitionTest : public testing::Test {
 protected:
  UpdateTransitionTest() {
    transition_->SetTransitionStateListener(
        [this](TransitionState state) { states_.push_back(state); });
    transition_->BindFrameScheduler(&frames_);
  }

  ZXValue<double> Follow(const char* half, uint32_t delay_ms = 0) {
    return transition_->AnimateDoubleAsObservable(
        [half](const Variant& state) { return state.Get(half); }, 100, delay_ms);
  }

  Frames frames_;
  const ZXMutableValue<ZXPair<double>> state_{{1, 1}};
  std::shared_ptr<UpdateTransition> transition_ = UpdateTransition::Create(state_);
  ZXValue<double> first_ = Follow("first");
  std::vector<TransitionState> states_;
};

TEST_F(UpdateTransitionTest, AValueWhoseTargetStaysGoesOnWhileAnotherStarts) {
  const ZXValue<double> second = Follow("second");
  EXPECT_FALSE(frames_.Request());
  state_.Set({11, 1});
  frames_.Run(kStartFrames + 3);
  EXPECT_EQ(first_.SnapshotValue(), 4);
  state_.Set({11, 21});
  frames_.Run(kStartFrames + 1);
  EXPECT_EQ(first_.SnapshotValue(), 7);
  EXPECT_EQ(second.SnapshotValue(), 3);
  frames_.Run(9);
  EXPECT_THAT(states_, ElementsAre(kRunning, kIdle, kRunning, kIdle));
  EXPECT_FALSE(frames_.Request());
}

TEST_F(UpdateTransitionTest, SleepsThroughADelayAndSnapsWhenHidden) {
  const ZXValue<double> delayed = Follow("second", 300);
  state_.Set({1, 11});
  frames_.Run(1);
  EXPECT_THAT(frames_.Request(), Optional(300));
  frames_.Run(30 + 2);
  EXPECT_EQ(delayed.SnapshotValue(), 3);
  transition_->UnBindFrameScheduler(true);
  EXPECT_EQ(delayed.SnapshotValue(), 11);
  EXPECT_FALSE(frames_.Request());
  EXPECT_THAT(states_, ElementsAre(kRunning, kIdle));
}

TEST_F(UpdateTransitionTest, BindingCatchesUpWithWhatHappenedWhileUnbound) {
  const ZXValue<double> untouched = Follow("second");
  transition_->UnBindFrameScheduler(false);
  state_.Set({5, 1});
  EXPECT_EQ(first_.SnapshotValue(), 1);
  transition_->BindFrameScheduler(&frames_);
  EXPECT_EQ(first_.SnapshotValue(), 5);
  EXPECT_EQ(untouched.SnapshotValue(), 1);

  state_.Set({15, 1});
  frames_.Run(kStartFrames + 1);
  transition_->UnBindFrameScheduler(false);
  EXPECT_EQ(first_.SnapshotValue(), 6);
  transition_->BindFrameScheduler(&frames_);
  EXPECT_EQ(first_.SnapshotValue(), 15);
  EXPECT_FALSE(frames_.Request());
}

TEST_F(UpdateTransitionTest, AChangeWithoutTransitionJumpsOnTheNextFrame) {
  const ZXValue<double> delayed = Follow("second", 300);
  UpdateTransition::UpdateStateWithoutTransition([this] { state_.Set({5, 6}); });
  frames_.Run(1);
  EXPECT_EQ(first_.SnapshotValue(), 5);
  EXPECT_EQ(delayed.SnapshotValue(), 6);
  EXPECT_FALSE(frames_.Request());
}

TEST_F(UpdateTransitionTest, AnObserverMayRetargetOrDestroyItWithinAFrame) {
  first_.AsObserver([this](double value) {
    if (value == 11) state_.Set({21, 1});
    if (value == 16) transition_.reset();
  });
  state_.Set({11, 1});
  frames_.Run(2 * kStartFrames + 15);
  EXPECT_FALSE(transition_);
  EXPECT_FALSE(frames_.Request());
}

TEST(InfiniteTransitionTest, RepeatsWhileBoundAndStartsAgainWithEachBinding) {
  Frames frames;
  const std::shared_ptr transition = InfiniteTransition::Create();
  const ZXValue<double> saw = transition->AnimateDoubleAsObservable(0, 10, 100);
  const ZXValue<double> wave =
      transition->AnimateDoubleAsObservable(0, 10, 100, 0, nullptr, RepeatMode::kReverse);
  transition->BindFrameScheduler(&frames);
  frames.Run(kStartFrames + 10 + 1 + 3);
  EXPECT_EQ(saw.SnapshotValue(), 3);
  EXPECT_EQ(wave.SnapshotValue(), 7);
  transition->UnBindFrameScheduler(true);
  EXPECT_EQ(saw.SnapshotValue(), 10);
  EXPECT_FALSE(frames.Request());
  transition->BindFrameScheduler(&frames);
  frames.Run(kStartFrames + 2);
  EXPECT_EQ(saw.SnapshotValue(), 2);
}

TEST(ExitTransitionTest, PlaysTheLastEffectOfEachKindAndIsCutShortByAReturn) {
  using Effects = ExitTransitionEffects;
  Frames frames;
  const ZXMutableValue<bool> visible(true);
  const std::shared_ptr exit =
      ExitTransition::Create(visible, Effects(Effects::ScaleOut(nullptr, 9, 9)) +
                                          Effects::ScaleOut(TenFrames(DoublePair()), 0, 2));
  const ZXValue<ZXPair<double>> scale = exit->AnimateScaleXYAsObservable();
  exit->BindFrameScheduler(&frames);
  visible.Set(false);
  frames.Run(kStartFrames + 5);
  EXPECT_EQ(scale.SnapshotValue(), (ZXPair<double>{0.5, 1.5}));
  EXPECT_EQ(exit->AnimateFadeOpacityAsObservable().Value(), Variant(1.0));
  visible.Set(true);
  EXPECT_EQ(scale.SnapshotValue(), (ZXPair<double>{0, 2}));
  frames.Run(1);
  EXPECT_FALSE(frames.Request());
}

}  // namespace
}  // namespace zxui
