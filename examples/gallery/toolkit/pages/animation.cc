/*
 * Animates tiles in three ways: by values that follow a boolean, by views that appear, vanish or
 * resize with it, and by loops without end. One infinite transition drives the whole page: its
 * angle yields the boolean, so the first two sections switch with no input. The transitions
 * created here keep one order: create, take the animated values, then move the transition into the
 * stage that AnimateWith ties it to.
 */
#include "framework/zxui/foundation/animation/zx_infinite_transition.h"
#include "framework/zxui/ui/animation/zx_animated_conditional_view.h"
#include "framework/zxui/ui/animation/zx_animated_size_view.h"
#include "framework/zxui/ui/animation/zx_animated_visibility_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr uint32_t kDurationMs = 600;
// Half of one turn of the page's loop, which lasts 2 * 1600 = 3200 ms. It is longer than
// kDurationMs, so a change of 600 ms can end before the state flips again.
constexpr uint32_t kBeatMs = 1600;

void Tile(const ZXValue<Color>& color, BoxModifier modifier = {}) {
  ZXBox(std::move(modifier).Size(44).Background(color, Shape::RoundedRectShape(10)));
}

// Hands back the box so that a caller can attach a transition to it. This relies on Sample running
// its content before it returns, as `stage` is null until then.
View& Stage(const char* caption, const std::function<void()>& content) {
  View* stage = nullptr;
  Sample(caption, [&] {
    stage = &ZXBox(Alignment::Center(),
                   BoxModifier().Size(150, 80).Background(Surface(), Shape::RoundedRectShape(14)),
                   content);
  });
  return *stage;
}

// A value that is `when_on` or `when_off` as a transition's state says.
UpdateTransition::Selector Either(Variant when_on, Variant when_off) {
  // Copies both variants, since the selector is kept by the transition and called after this
  // function has returned.
  return [=](const Variant& on) { return on.AsBoolean() ? when_on : when_off; };
}

// The tile moves between -36 and 36 around the centre. At 36 its right edge is at 75 + 36 + 22 =
// 133 of 150, which leaves 17 for a spring to swing past its end.
void Mover(const char* caption, const ZXValue<bool>& on, std::unique_ptr<Animation> animation) {
  auto transition = UpdateTransition::Create(on);
  // Must come before the next statement, which moves `transition` away.
  const ZXValue<Dp> x = transition->AnimateAsObservable(Either(36.0, -36.0), std::move(animation));
  Stage(caption, [&] { Tile(kBlue, BoxModifier().OffsetX(x)); }).AnimateWith(std::move(transition));
}

void StateChanges(const ZXValue<bool>& on) {
  Mover("Curve", on, Animation::CreateDPCurveAnimation(kDurationMs, AnimationCurves::EaseInOut()));
  // A spring has no duration. With a damping ratio below 1 it overshoots before it settles.
  Mover("Spring", on,
        Animation::CreateDoubleSpringAnimation(/*damping_ratio=*/0.5, /*stiffness=*/200));

  auto transition = UpdateTransition::Create(on);
  const ZXValue<Color> color = transition->AnimateColorAsObservable(
      Either(kRose.ToVariant(), kTeal.ToVariant()), kDurationMs);
  Stage("Colour", [&] { Tile(color); }).AnimateWith(std::move(transition));
}

std::function<void()> GrowingTile(Color color) {
  return [color] {
    // Asked for inside the content, because the transition belongs to the conditional view being
    // built around it.
    const ZXValue<double> scale = ZXAnimatedConditionalViewTransition()->AnimateDoubleAsObservable(
        Either(1.0, 0.0), kDurationMs / 2);
    Tile(color, BoxModifier().Scale(scale));
  };
}

void Views(const ZXValue<bool>& on) {
  Stage("Animated if", [&] { ZXAnimatedIf(on, GrowingTile(kAmber), GrowingTile(kBlue)); });
  Stage("Visibility", [&] {
    const auto fade = [](double from) {
      return FadeEffect(Animation::CreateDoubleCurveAnimation(kDurationMs, nullptr), from);
    };
    ScaleEffect grow(
        Animation::CreateCurveAnimation(DoublePair(), kDurationMs, AnimationCurves::EaseOut()), 0.4,
        0.4);
    // The two directions differ: entering fades from 0 and grows, leaving just fades from 1.
    ZXMake<AnimatedVisibilityView>(on, EnterTransitionEffects(fade(0)) + std::move(grow), fade(1),
                                   AnimatedVisibilityModifier(), [] { Tile(kRose); });
  });
  Stage("Size", [&] {
    // The inner width jumps between 44 and 120; the animation comes from the ZXAnimatedSize around
    // it.
    const ZXValue<Dp> width = on.Map([](bool wide) { return Dp(wide ? 120 : 44); });
    ZXAnimatedSize([width] { ZXBox(BoxModifier().Width(width).Height(44).Background(kTeal)); },
                   kDurationMs, AnimationCurves::Ease());
  });
}

}  // namespace

void AnimationPage() {
  auto loop = InfiniteTransition::Create("gallery");
  const ZXValue<double> turn = loop->AnimateDoubleAsObservable(0, 360, 2 * kBeatMs);
  // Runs from 1 to 0.2 and back, so there is no jump. `turn` may restart at once, as 360 and 0
  // degrees look alike.
  const ZXValue<double> pulse = loop->AnimateDoubleAsObservable(
      1, 0.2, kDurationMs, 0, AnimationCurves::EaseInOut(), RepeatMode::kReverse);
  const ZXValue<bool> on = turn.Map([](double degrees) { return degrees >= 180; });

  Section("Following a state", [&] { StateChanges(on); });
  Section("Views that come and go", [&] { Views(on); });
  Section("Without end", [&] {
    Stage("Restart", [&] { Tile(kAmber, BoxModifier().Rotate(turn)); });
    // The loop is moved last, after `turn` and `pulse` have been taken from it, and it serves the
    // samples above as well.
    Stage("Reverse", [&] {
      Tile(kTeal, BoxModifier().Opacity(pulse));
    }).AnimateWith(std::move(loop));
  });
}

}  // namespace gallery
