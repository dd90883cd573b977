/*
 * Shows or hides one child with enter and exit effects for opacity, scale and slide. Both
 * transitions follow the same visibility value, and each animated property picks the enter or the
 * exit side depending on that value. ConstructWithParams builds the transitions and the modifier
 * chain before the base class is constructed, and the view then keeps both transitions for
 * measuring. Visibility does not affect the measured size: a hidden child still takes up its full
 * space.
 */
#include "framework/zxui/ui/animation/zx_animated_visibility_view.h"

#include <utility>

#include "framework/zxui/foundation/layout/zx_measurable.h"

namespace zxui {
namespace {

// The two resting values stand in for an effect that has not started yet.
template <typename T>
ZXValue<T> EnterOrExitValue(ZXValue<bool> visible, ZXValue<Variant> enter, ZXValue<Variant> exit,
                            T when_visible, T when_hidden) {
  // The result changes with the visibility as well as with either effect, so a flip switches sides
  // at once.
  return ZXOperators::Zip(std::move(visible), std::move(enter), std::move(exit),
                          [=](bool is_visible, const Variant& entering, const Variant& leaving) {
                            const Variant& value = is_visible ? entering : leaving;
                            // An effect without a value yet falls back to rest. For opacity, a
                            // null gives 1.0 when visible and 0.0 when hidden.
                            if (value.IsNull()) return is_visible ? when_visible : when_hidden;
                            return ZXFromVariant<T>(value);
                          });
}

ZXValue<RenderLayerProperties> GetAnimatedTransform(const ZXValue<bool>& visible,
                                                    EnterTransition* enter, ExitTransition* exit) {
  // Scale and slide end up in one set of layer properties, so a single layer carries both.
  return GetAnimatedScale(visible, enter, exit)
      .Zip(EnterOrExitValue(visible, enter->AnimateSlideOffsetAsObservable(),
                            exit->AnimateSlideOffsetAsObservable(), Offset(), Offset()),
           [](const ZXPair<double>& scale, const Offset& offset) {
             RenderLayerProperties layer;
             layer.scale_x = scale.first;
             layer.scale_y = scale.second;
             layer.translation_x = offset.x;
             layer.translation_y = offset.y;
             return layer;
           });
}

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(AnimatedVisibilityModifier);

ZXValue<double> GetAnimatedOpacity(ZXValue<bool> visible, EnterTransition* enter,
                                   ExitTransition* exit) {
  // The raw transition pointers are used only during this call, to get the two observables.
  return EnterOrExitValue(std::move(visible), enter->AnimateFadeOpacityAsObservable(),
                          exit->AnimateFadeOpacityAsObservable(), 1.0, 0.0);
}

ZXValue<ZXPair<double>> GetAnimatedScale(ZXValue<bool> visible, EnterTransition* enter,
                                         ExitTransition* exit) {
  // Both resting values are 1, so a view without scale effects keeps its natural scale even when
  // hidden; opacity is what hides it.
  constexpr ZXPair<double> kUnscaled = {1, 1};
  return EnterOrExitValue(std::move(visible), enter->AnimateScaleXYAsObservable(),
                          exit->AnimateScaleXYAsObservable(), kUnscaled, kUnscaled);
}

// The chain needs the transitions, and the base class needs the chain.
struct AnimatedVisibilityView::Params {
  std::shared_ptr<EnterTransition> enter;
  std::shared_ptr<ExitTransition> exit;
  ModifierObject modifier;
};

AnimatedVisibilityView::Params AnimatedVisibilityView::ConstructWithParams(
    const ZXValue<bool>& visible, EnterTransitionEffects&& enter, ExitTransitionEffects&& exit,
    AnimatedVisibilityModifier&& modifier) {
  // Must be read before enter and exit are moved into the transitions below.
  const bool transforms = enter.scale() || enter.slide() || exit.scale() || exit.slide();
  std::shared_ptr entering =
      EnterTransition::Create(visible, std::move(enter), "visiblity_enter_transition");
  std::shared_ptr leaving =
      ExitTransition::Create(visible, std::move(exit), "visiblity_exit_transition");
  // A view that starts out hidden has nothing to leave from, so its exit is put at the end instead
  // of being played.
  if (!visible.SnapshotValue()) leaving->SkipToEnd();

  // The order of the chain is fixed here: opacity comes first, then the caller's modifier, then
  // the clip, and last the layer.
  Modifier chain = Modifier()
                       .Opacity(GetAnimatedOpacity(visible, entering.get(), leaving.get()), false)
                       .CopyWith(std::move(modifier))
                       .ClipToBounds();
  // The layer is added only if one of the two sides scales or slides, so a plain fade does without
  // it.
  if (transforms) {
    chain = std::move(chain).Layer(GetAnimatedTransform(visible, entering.get(), leaving.get()),
                                   LayerProperty::kScale | LayerProperty::kTranslation);
  }
  return {std::move(entering), std::move(leaving), std::move(chain)};
}

AnimatedVisibilityView::AnimatedVisibilityView(const ZXValue<bool>& visible,
                                               EnterTransitionEffects&& enter,
                                               ExitTransitionEffects&& exit,
                                               AnimatedVisibilityModifier&& modifier,
                                               std::function<void()> content)
    : AnimatedVisibilityView(
          ConstructWithParams(visible, std::move(enter), std::move(exit), std::move(modifier)),
          std::move(content)) {}

// The params arrive complete from ConstructWithParams, so the base class can take the modifier
// while the members take the transitions.
AnimatedVisibilityView::AnimatedVisibilityView(Params params, std::function<void()> content)
    : SingleChildNaturalView(std::move(params.modifier), std::move(content), {}),
      enter_(std::move(params.enter)),
      exit_(std::move(params.exit)) {
  // Shared rather than handed over, because PerformMeasure goes on using enter_ and exit_.
  AnimateWithSharedTransition(enter_);
  AnimateWithSharedTransition(exit_);
}

MeasureResult AnimatedVisibilityView::PerformMeasure(Measurable* child,
                                                     const Constraints& constraints) {
  if (!child) return Layout(0, 0);
  Placeable placeable = child->Measure(constraints);
  const ZXPSize size(placeable.GetWidth(), placeable.GetHeight());
  // Both sides get the size on every measure, whichever one is in use, so the other already has it
  // when the visibility flips.
  enter_->SetContentSize(size);
  exit_->SetContentSize(size);
  return Layout(size.width, size.height, std::move(placeable), Offset::Zero());
}

double AnimatedVisibilityView::PerformMeasureNegotiation(Measurable* child, NegotiationMode mode,
                                                         double size) {
  return child ? child->MeasureNegotiation(mode, size) : 0;
}

}  // namespace zxui
