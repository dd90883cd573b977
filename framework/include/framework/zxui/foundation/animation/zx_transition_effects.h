#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "framework/zxui/foundation/animation/zx_animation.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"

namespace zxui {

// Animates a number from `initial_alpha`, to 1 on entry and to 0 on exit.
struct FadeEffect {
  FadeEffect(std::unique_ptr<Animation> animation, double initial_alpha)
      : animation(std::move(animation)), initial_alpha(initial_alpha) {}

  std::unique_ptr<Animation> animation;
  double initial_alpha;
};

// Animates a `DoublePair()` from these factors on entry, and to them on exit.
struct ScaleEffect {
  ScaleEffect(std::unique_ptr<Animation> animation, double horizontal_scale, double vertical_scale)
      : animation(std::move(animation)),
        horizontal_scale(horizontal_scale),
        vertical_scale(vertical_scale) {}

  std::unique_ptr<Animation> animation;
  double horizontal_scale;
  double vertical_scale;
};

// Animates an `Offset` from what `offset_fn` gives for the content's size on entry, and to that on
// exit.
struct SlideEffect {
  SlideEffect(std::unique_ptr<Animation> animation, std::function<Offset(ZXPSize)> offset_fn)
      : animation(std::move(animation)), offset_fn(std::move(offset_fn)) {}

  std::unique_ptr<Animation> animation;
  std::function<Offset(ZXPSize)> offset_fn;
};

// At most one effect of each kind.
class TransitionEffects {
 public:
  enum class Type { kFade, kSlide, kScale };

  // Null when the set has none.
  FadeEffect* fade() { return fade_ ? &*fade_ : nullptr; }
  ScaleEffect* scale() { return scale_ ? &*scale_ : nullptr; }
  SlideEffect* slide() { return slide_ ? &*slide_ : nullptr; }

 protected:
  void Put(FadeEffect&& effect) { fade_ = std::move(effect); }
  void Put(ScaleEffect&& effect) { scale_ = std::move(effect); }
  void Put(SlideEffect&& effect) { slide_ = std::move(effect); }

 private:
  std::optional<FadeEffect> fade_;
  std::optional<ScaleEffect> scale_;
  std::optional<SlideEffect> slide_;
};

// A set is written as a sum, in which a later effect replaces an earlier one of its kind:
//
//   EnterTransitionEffects(FadeIn(fade, 0)) + ScaleIn(grow, 0.8, 0.8)
template <typename Set>
class TransitionEffectsT : public TransitionEffects {
 public:
  TransitionEffectsT() = default;
  TransitionEffectsT(FadeEffect&& effect) { Put(std::move(effect)); }
  TransitionEffectsT(ScaleEffect&& effect) { Put(std::move(effect)); }
  TransitionEffectsT(SlideEffect&& effect) { Put(std::move(effect)); }

  template <typename Effect>
  Set operator+(Effect effect) && {
    Put(std::move(effect));
    return std::move(static_cast<Set&>(*this));
  }
};

// How a content comes in.
class EnterTransitionEffects : public TransitionEffectsT<EnterTransitionEffects> {
 public:
  using FadeIn = FadeEffect;
  using ScaleIn = ScaleEffect;
  using SlideIn = SlideEffect;
  using TransitionEffectsT::TransitionEffectsT;
};

// How a content goes out.
class ExitTransitionEffects : public TransitionEffectsT<ExitTransitionEffects> {
 public:
  using FadeOut = FadeEffect;
  using ScaleOut = ScaleEffect;
  using SlideOut = SlideEffect;
  using TransitionEffectsT::TransitionEffectsT;
};

}  // namespace zxui
