/*
 * Plays the fade, slide and scale effects with which content appears or disappears. The
 * constructor turns each requested effect into an animatable and observes the visibility flag.
 * Showing the content starts the effects of an entry and hiding it those of an exit, while the
 * opposite change stops them. Clients read the moving values through observables, and the base
 * class advances them frame by frame. The slide distance depends on the size of the content, so it
 * has to come in through SetContentSize before a slide starts.
 */
#include "framework/zxui/foundation/animation/zx_enter_exit_transition.h"

#include <map>
#include <utility>

#include "framework/zxui/foundation/animation/zx_animatable.h"

namespace zxui {
namespace {

using Type = TransitionEffects::Type;

constexpr ZXPair<double> kUnscaled = {1, 1};

}  // namespace

struct VisibilityTransitionContext : TransitionContext {
  // Both containers share one object: the map finds it by type, and the list is what the base
  // class walks in SnapAll.
  void AddEffect(Type type, std::unique_ptr<Animation> animation) {
    animatables.push_back(animations[type] = Animatable::Create(std::move(animation)));
  }

  std::shared_ptr<Animatable> Find(Type type) const {
    const auto found = animations.find(type);
    return found == animations.end() ? nullptr : found->second;
  }

  bool is_entry = false;
  ZXValue<bool> visible;
  // The alpha at which a fade starts, for an entry and an exit alike.
  double fade_alpha = 0;
  // The scale of absent content: an entry starts from it and an exit ends at it.
  ZXPair<double> scale = kUnscaled;
  // The place of absent content, computed by SetContentSize with the function below.
  Offset slide_offset;
  std::function<Offset(ZXPSize)> slide_offset_fn;
  std::map<Type, std::shared_ptr<Animatable>> animations;
};

VisibilityTransition::VisibilityTransition(bool is_entry, ZXValue<bool> visible,
                                           TransitionEffects&& effects, std::string_view label)
    : Transition(new VisibilityTransitionContext, label) {
  VisibilityTransitionContext& own = context();
  own.is_entry = is_entry;
  if (FadeEffect* fade = effects.fade()) {
    own.AddEffect(Type::kFade, std::move(fade->animation));
    own.fade_alpha = fade->initial_alpha;
  }
  if (SlideEffect* slide = effects.slide()) {
    own.AddEffect(Type::kSlide, std::move(slide->animation));
    own.slide_offset_fn = slide->offset_fn;
  }
  if (ScaleEffect* scale = effects.scale()) {
    own.AddEffect(Type::kScale, std::move(scale->animation));
    own.scale = {scale->horizontal_scale, scale->vertical_scale};
  }
  own.visible = std::move(visible);
  // Observed last, when the effects and values that the callback reads are in place.
  own.visible.AsObserver([this](bool is_visible) { OnVisibilityChanged(is_visible); });
}

VisibilityTransitionContext& VisibilityTransition::context() const {
  return *GetContext<VisibilityTransitionContext>();
}

ZXObservableObject VisibilityTransition::AnimateFadeOpacityAsObservable() const {
  return AnimateAsObservable(Type::kFade, 1.0);
}

ZXObservableObject VisibilityTransition::AnimateScaleXYAsObservable() const {
  return AnimateAsObservable(Type::kScale, kUnscaled.ToVariant());
}

ZXObservableObject VisibilityTransition::AnimateSlideOffsetAsObservable() const {
  return AnimateAsObservable(Type::kSlide, Offset::Zero().ToVariant());
}

ZXObservableObject VisibilityTransition::AnimateAsObservable(Type type,
                                                             Variant default_value) const {
  const auto animatable = context().Find(type);
  // Without such an effect the caller gets a fixed value, that of content fully shown: alpha 1,
  // scale 1 or no offset.
  return animatable ? animatable->AsObservable() : ZXObservableObject(std::move(default_value));
}

void VisibilityTransition::SetContentSize(ZXPSize size) {
  VisibilityTransitionContext& own = context();
  // The function is set only together with a slide effect, so past this line Find does return an
  // animatable.
  if (!own.slide_offset_fn) return;
  const Offset distance = own.slide_offset_fn(size);
  // Stores the new distance and compares the old one with it. A slide under way keeps its old
  // ends; the next start picks up the new distance.
  if (std::exchange(own.slide_offset, distance) == distance) return;
  // A content that has slid out must stay out when its size changes.
  const auto slide = own.Find(Type::kSlide);
  if (!own.is_entry && !own.visible.SnapshotValue() && slide->IsFinished()) {
    slide->SetInitValue(distance.ToVariant());
  }
}

void VisibilityTransition::SkipToEnd() {
  // Observers called below may drop the last reference to this transition, so a shared owner is
  // held until the method returns.
  const auto self = weak_from_this().lock();
  StartTransitionEffects();
  StopTransitionEffects();
}

void VisibilityTransition::OnVisibilityChanged(bool visible) {
  const auto self = weak_from_this().lock();
  // True for an entry that becomes visible and for an exit that becomes hidden.
  if (visible == context().is_entry) {
    StartTransitionEffects();
  } else {
    StopTransitionEffects();
  }
  RequestAnimateFrame();
}

void VisibilityTransition::StartTransitionEffects() {
  const VisibilityTransitionContext& own = context();
  // An entry runs from absent to present and an exit the other way: with a scale of 0.5, from
  // {0.5, 0.5} to {1, 1} or back.
  const auto play = [&](Type type, const auto& absent, const auto& present) {
    StartEffect(type, ZXToVariant(own.is_entry ? absent : present),
                ZXToVariant(own.is_entry ? present : absent));
  };
  // Fade does not go through play, since its alpha is the start in both cases: from 0.8 an entry
  // runs to 1 and an exit to 0.
  StartEffect(Type::kFade, own.fade_alpha, own.is_entry ? 1.0 : 0.0);
  play(Type::kSlide, own.slide_offset, Offset::Zero());
  play(Type::kScale, own.scale, kUnscaled);
}

void VisibilityTransition::StartEffect(Type type, Variant start, Variant end) {
  const auto animatable = context().Find(type);
  if (!animatable) return;
  animatable->SetInitValue(std::move(start));
  animatable->AnimateTo(std::move(end));
  // Without a scheduler no frames arrive, so the value gets its ends but does not join the list
  // that OnFrame advances.
  if (IsFrameSchedulerBound()) MarkAnimating(animatable);
}

std::unique_ptr<EnterTransition> EnterTransition::Create(ZXValue<bool> visible,
                                                         EnterTransitionEffects&& effects,
                                                         std::string_view label) {
  return std::unique_ptr<EnterTransition>(
      new EnterTransition(std::move(visible), std::move(effects), label));
}

std::unique_ptr<ExitTransition> ExitTransition::Create(ZXValue<bool> visible,
                                                       ExitTransitionEffects&& effects,
                                                       std::string_view label) {
  return std::unique_ptr<ExitTransition>(
      new ExitTransition(std::move(visible), std::move(effects), label));
}

}  // namespace zxui
