#include <gmock/gmock.h>

#include "framework/zxui/foundation/animation/zx_animatable.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using kelmar::test::LogCapture;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using enum AnimationState;

TEST(ConverterTest, ColorsPassThroughConeResponsesAndComeBackUnchanged) {
  const auto converter = AnimationVectorConverters::Color();
  EXPECT_THAT(converter->ConvertToVector(0xFFFFFFFF),
              Pointwise(DoubleNear(1e-6), {1.0, 0.986052, 1.004354, 1.068924}));
  for (const uint32_t argb : {0U, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80123456}) {
    EXPECT_EQ(converter->ConvertFromVector(converter->ConvertToVector(argb)).AsUint32(), argb);
  }
  EXPECT_EQ(converter->ConvertFromVector({1.7, -1, -1, -1}).AsUint32(), 0xFF000000);
  EXPECT_EQ(converter->ConvertFromVector({-0.2, 2, 2, 2}).AsUint32(), 0x00FFFFFFU);
}

TEST(CurveTest, PresetsHaveTheirKnownValuesAndBadControlPointsGiveALine) {
  using namespace AnimationCurves;
  const LogCapture log;
  const std::tuple<std::unique_ptr<AnimationCurve>, double, double> cases[] = {
      {Ease(), 0.5, 0.802403},
      {Ease(), 0.25, 0.408511},
      {EaseIn(), 0.5, 0.315357},
      {EaseOut(), 0.5, 0.684643},
      {EaseInOut(), 0.1, 0.019722},
      {EaseInToLinear(), 0.9, 0.738531},
      {EaseOut(), 1, 1},
      {CubicBezier(0, 1, 0, 1), 1e-6, 0.0297},
      {Linear(), 1.5, 1.5},
      {CubicBezier(0.5, 0.5, 1.2, 1), 0.3, 0.3},
  };
  for (const auto& [curve, fraction, expected] : cases) {
    EXPECT_NEAR(curve->Transform(fraction), expected, fraction < 0.01 ? 2e-3 : 1e-6) << expected;
  }
  EXPECT_THAT(log.Errors(), ElementsAre("error: params invalid, please check and fixed!"));
}

TEST(CurveAnimationTest, MovesInTheConvertersStepsForItsDuration) {
  const auto number = Animation::CreateDoubleCurveAnimation(300, AnimationCurves::Linear());
  EXPECT_DOUBLE_EQ(number->GetValue(0, 1, {}, 100).AsDouble(), 0.33);
  EXPECT_DOUBLE_EQ(number->GetValue(10, 0, {}, 100).AsDouble(), 6.67);
  EXPECT_EQ(number->GetValue(0, 1, {}, 400), Variant(1));
  EXPECT_FALSE(number->IsFinished(299));
  EXPECT_TRUE(number->IsFinished(300));

  const auto size = Animation::CreatePSizeCurveAnimation(0, AnimationCurves::Linear());
  const Variant value = size->GetValue(ZXPSize().ToVariant(), ZXPSize(13, 100).ToVariant(), {}, 50);
  EXPECT_EQ(ZXPSize::From(value), ZXPSize(1.5, 10));
}

TEST(CurveAnimationTest, OvershootsOnlyWithoutSnapping) {
  for (const bool snap : {false, true}) {
    const auto animation =
        Animation::CreateCurveAnimation(AnimationVectorConverters::Double(), 100,
                                        AnimationCurves::Of([](double) { return 1.2; }), snap);
    EXPECT_DOUBLE_EQ(animation->GetValue(0, 10, {}, 50).AsDouble(), snap ? 10 : 12);
  }
}

uint64_t FirstFinishedTime(Animation& animation) {
  uint64_t time = 0;
  while (!animation.IsFinished(time)) ++time;
  return time;
}

TEST(SpringTest, FollowsTheOscillatorInEachRegime) {
  const auto critical = Animation::CreateDoubleSpringAnimation(1, 100);
  EXPECT_NEAR(critical->GetValue(0, 100, {}, 100).AsDouble(), 26.4241, 1e-4);
  EXPECT_EQ(FirstFinishedTime(*critical), 1417U);

  const auto overdamped = Animation::CreateDoubleSpringAnimation(1.1, 1000, 1, {0.5, 20});
  EXPECT_NEAR(overdamped->GetValue(0, 100, {}, 100).AsDouble(), 78.1634, 1e-4);
  EXPECT_EQ(FirstFinishedTime(*overdamped), 288U);

  const auto underdamped = Animation::CreateDoubleSpringAnimation(0.5, 100);
  EXPECT_NEAR(underdamped->GetValue(0, 100, {}, 363).AsDouble(), 116.3, 0.05);
}

TEST(SpringTest, ItsVelocityIsTheSlopeOfItsValue) {
  for (const double ratio : {0.5, 1.0, 2.0}) {
    const auto spring = Animation::CreateDoubleSpringAnimation(ratio, 100);
    const auto value = [&](uint64_t time) {
      return spring->GetValue(0, 100, 300, time).AsDouble();
    };
    EXPECT_NEAR(spring->GetVelocity(0, 100, 300, 0).At(0).AsDouble(), 300, 1e-6);
    EXPECT_NEAR(spring->GetVelocity(0, 100, 300, 100).At(0).AsDouble(),
                (value(101) - value(99)) / 0.002, 0.1);
  }
}

TEST(DecayTest, CoastsAgainstItsVelocityUntilItRests) {
  struct Case {
    double velocity;
    ScrollDecelerationRate rate;
    uint64_t duration;
    double after_100_ms, end;
  };
  const Case cases[] = {
      {1000, ScrollDecelerationRate::kNormal, 4993, -90.6238, -499.3806},
      {1000, ScrollDecelerationRate::kFast, 352, -83.6238, -165.8683},
      {-1000, ScrollDecelerationRate::kFast, 352, 83.6238, 165.8683},
      {0, ScrollDecelerationRate::kFast, 0, 0, 0},
  };
  for (const auto& [velocity, rate, duration, after_100_ms, end] : cases) {
    const auto decay =
        Animation::CreateDecayAnimation(AnimationVectorConverters::Double(), velocity, rate);
    EXPECT_EQ(FirstFinishedTime(*decay), duration);
    EXPECT_NEAR(decay->GetValue(0, {}, velocity, 100).AsDouble(), after_100_ms, 1e-4);
    EXPECT_NEAR(decay->GetValue(0, {}, velocity, duration).AsDouble(), end, 1e-4);
    EXPECT_GE(decay->GetVelocity(0, {}, velocity, 100).At(0).AsDouble() * velocity, 0);
    EXPECT_NEAR(decay->GetVelocity(0, {}, velocity, duration + 16).At(0).AsDouble(), 0, 0.1);
  }
}

class AnimatableTest : public testing::Test {
 protected:
  AnimatableTest() { Make(Animation::CreateDoubleCurveAnimation(100, nullptr)); }

  void Make(std::unique_ptr<Animation> animation) {
    animatable_ = Animatable::Create(
        std::move(animation),
        [this](Animatable*, AnimationState state, AnimationState) { states_.push_back(state); });
    animatable_->SetInitValue(0.0);
    value_ = animatable_->AsObservable();
  }
  double FrameAt(uint64_t time) {
    animatable_->DoAnimateFrame(time);
    return value_.Value().AsDouble();
  }
  double Velocity() const { return animatable_->GetCurrentVelocity().At(0).AsDouble(); }

  std::unique_ptr<Animatable> animatable_;
  ZXObservableObject value_;
  std::vector<AnimationState> states_;
};

TEST_F(AnimatableTest, AReversingRepeatGoesThereAndBack) {
  animatable_->SetRepeatTimes(1);
  animatable_->SetAutoReverse(true);
  animatable_->AnimateTo(10.0);
  std::vector<double> values;
  for (const uint64_t time : {1000, 1050, 1100, 1110, 1130, 1210}) values.push_back(FrameAt(time));
  EXPECT_THAT(values, ElementsAre(0, 5, 10, 10, 8, 0));
  EXPECT_THAT(states_, ElementsAre(kRunningForward, kRunningReverse, kFinished));
}

TEST_F(AnimatableTest, SnapsKeepTheValueWithoutATargetAndMisuseIsRefused) {
  const LogCapture log;
  animatable_->AnimateTo({});
  animatable_->Snap();
  EXPECT_EQ(value_.Value(), Variant(0.0));
  animatable_->SnapTo(5.0);
  EXPECT_EQ(value_.Value(), Variant(0.0));
  EXPECT_EQ(FrameAt(1), 5);
  FrameAt(2);
  EXPECT_THAT(states_, ElementsAre(kSnapped, kSnapPending, kSnapped));
  EXPECT_THAT(log.Errors(), ElementsAre("error:target value cannot be null, please check!",
                                        "error:Should never enter here, please check!"));
}

TEST_F(AnimatableTest, ARetargetedSpringKeepsItsVelocityForThatRunOnly) {
  Make(Animation::CreateDoubleSpringAnimation(1, 100));
  animatable_->AnimateTo(100.0);
  FrameAt(1000);
  const double reached = FrameAt(1100);
  const double velocity = Velocity();
  ASSERT_GT(velocity, 300);
  animatable_->AnimateTo(0.0);
  EXPECT_DOUBLE_EQ(FrameAt(1116), reached);
  EXPECT_NEAR(Velocity(), velocity, 1e-9);

  EXPECT_EQ(FrameAt(9000), 0);
  animatable_->AnimateTo(100.0);
  FrameAt(10000);
  EXPECT_NEAR(Velocity(), 0, 1e-9);
}

TEST_F(AnimatableTest, WhatAnObserverDoesOnTheLastFrameStands) {
  const std::pair<std::function<void()>, std::vector<AnimationState>> cases[] = {
      {[this] { animatable_->AnimateTo(20.0); }, {kRunningForward, kIdle}},
      {[this] { animatable_->Cancel(); }, {kRunningForward, kCanceled}},
      {[this] { animatable_.reset(); }, {kRunningForward}},
  };
  for (const auto& [reaction, expected] : cases) {
    Make(Animation::CreateDoubleCurveAnimation(100, nullptr));
    value_.AsObserver([react = reaction](const Variant&) { react(); });
    animatable_->AnimateTo(10.0);
    for (const uint64_t time : {1000, 1100}) animatable_->DoAnimateFrame(time);
    EXPECT_EQ(std::exchange(states_, {}), expected);
  }
}

}  // namespace
}  // namespace zxui
