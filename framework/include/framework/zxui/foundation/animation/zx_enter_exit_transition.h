#pragma once

#include <memory>
#include <string_view>

#include "framework/zxui/foundation/animation/zx_pair.h"
#include "framework/zxui/foundation/animation/zx_transition.h"
#include "framework/zxui/foundation/animation/zx_transition_effects.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

struct VisibilityTransitionContext;

// Plays a set of effects when a visibility value turns one way, and cuts them short when it turns
// back. Effects that start while it is unbound jump to their ends when it is bound.
class VisibilityTransition : public Transition {
 public:
  // A number, a `ZXPair<double>` and an `Offset`. Each is null until its effect first starts, and
  // a constant that changes nothing when the set has no such effect.
  ZXObservableObject AnimateFadeOpacityAsObservable() const;
  ZXObservableObject AnimateScaleXYAsObservable() const;
  ZXObservableObject AnimateSlideOffsetAsObservable() const;

  // Works out the distance of the slide, which is zero until then.
  void SetContentSize(ZXPSize size);
  // Puts the values where the effects end, as if they had been played.
  void SkipToEnd();

 protected:
  VisibilityTransition(bool is_entry, ZXValue<bool> visible, TransitionEffects&& effects,
                       std::string_view label);

 private:
  void OnFrameSchedulerBound() override { StopTransitionEffects(); }

  ZXObservableObject AnimateAsObservable(TransitionEffects::Type type, Variant default_value) const;
  void OnVisibilityChanged(bool visible);
  void StartTransitionEffects();
  void StartEffect(TransitionEffects::Type type, Variant start, Variant end);
  void StopTransitionEffects() { SnapAll(); }
  VisibilityTransitionContext& context() const;
};

// Plays when the value becomes true.
class EnterTransition final : public VisibilityTransition {
 public:
  static std::unique_ptr<EnterTransition> Create(ZXValue<bool> visible,
                                                 EnterTransitionEffects&& effects,
                                                 std::string_view label = {});

 private:
  EnterTransition(ZXValue<bool> visible, EnterTransitionEffects&& effects, std::string_view label)
      : VisibilityTransition(/*is_entry=*/true, std::move(visible), std::move(effects), label) {}
};

// Plays when the value becomes false.
class ExitTransition final : public VisibilityTransition {
 public:
  static std::unique_ptr<ExitTransition> Create(ZXValue<bool> visible,
                                                ExitTransitionEffects&& effects,
                                                std::string_view label = {});

 private:
  ExitTransition(ZXValue<bool> visible, ExitTransitionEffects&& effects, std::string_view label)
      : VisibilityTransition(/*is_entry=*/false, std::move(visible), std::move(effects), label) {}
};

}  // namespace zxui
