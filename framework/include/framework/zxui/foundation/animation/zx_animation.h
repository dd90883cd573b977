#pragma once

#include <cstdint>
#include <memory>

#include "base/variant.h"
#include "framework/zxui/foundation/animation/zx_animation_curves.h"
#include "framework/zxui/foundation/animation/zx_animation_vector_converter.h"
#include "framework/zxui/foundation/animation/zx_scroll_deceleration_rate.h"

namespace zxui {

// How near its target, and how slow, each component of a spring must be for it to have settled.
struct Tolerance {
  double distance = 0.01;
  double velocity = 0.01;
  double extra = 0.01;  // For the caller; springs do not read it.
};

// A rule for how a value gets from a start to a target. It has no clock: an `Animatable` asks it on
// each frame. A velocity is null, a number, or an array with a number for each component of the
// value, in units a second. GUI thread only.
class Animation {
 public:
  using Converter = std::shared_ptr<AnimationVectorConverter>;

  // Follows a curve (linear if null) for a duration (500 ms if 0), and reports no velocity. With
  // `snap_to_precision`, as in the typed forms, the value moves in the converter's steps and never
  // overshoots.
  static std::unique_ptr<Animation> CreateCurveAnimation(Converter converter, uint64_t duration_ms,
                                                         std::unique_ptr<AnimationCurve> curve,
                                                         bool snap_to_precision = true);
  static std::unique_ptr<Animation> CreateColorCurveAnimation(
      uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve);
  static std::unique_ptr<Animation> CreateDPCurveAnimation(uint64_t duration_ms,
                                                           std::unique_ptr<AnimationCurve> curve);
  static std::unique_ptr<Animation> CreateDoubleCurveAnimation(
      uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve);
  static std::unique_ptr<Animation> CreateDSizeCurveAnimation(
      uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve);
  static std::unique_ptr<Animation> CreatePSizeCurveAnimation(
      uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve);

  // A mass on a spring whose rest point is the target. With a damping ratio below 1 it swings
  // past it. The mass must be positive and the stiffness not negative.
  static std::unique_ptr<Animation> CreateSpringAnimation(Converter converter, double damping_ratio,
                                                          double stiffness, double mass = 1,
                                                          Tolerance tolerance = {});
  static std::unique_ptr<Animation> CreateColorSpringAnimation(double damping_ratio,
                                                               double stiffness, double mass = 1);
  static std::unique_ptr<Animation> CreateDSizeSpringAnimation(double damping_ratio,
                                                               double stiffness, double mass = 1);
  static std::unique_ptr<Animation> CreatePSizeSpringAnimation(double damping_ratio,
                                                               double stiffness, double mass = 1);
  static std::unique_ptr<Animation> CreateDoubleSpringAnimation(double damping_ratio,
                                                                double stiffness, double mass = 1,
                                                                Tolerance tolerance = {});

  // Coasts to rest, against the sign of the velocity and whatever the target. `friction`, between 0
  // and 1, is the share of the speed left after a second. Give the animatable the same velocity.
  static std::unique_ptr<Animation> CreateDecayAnimation(Converter converter, double velocity,
                                                         double friction, double deceleration);
  static std::unique_ptr<Animation> CreateDecayAnimation(Converter converter, double velocity,
                                                         ScrollDecelerationRate rate);

  virtual ~Animation() = default;

  virtual Variant GetValue(const Variant& start, const Variant& target, const Variant& velocity,
                           uint64_t play_time_ms) = 0;
  virtual Variant GetVelocity(const Variant& start, const Variant& target, const Variant& velocity,
                              uint64_t play_time_ms) = 0;
  // For the run that one of the two above was last asked about.
  virtual bool IsFinished(uint64_t play_time_ms) = 0;
};

}  // namespace zxui
