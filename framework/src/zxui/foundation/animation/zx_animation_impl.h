#pragma once

#include <optional>

#include "framework/zxui/foundation/animation/zx_animation.h"

namespace zxui {

// What the kinds of animation share: they compute on the components of their values.
class AnimationImpl : public Animation {
 protected:
  // The ends of a run and its first velocity, all of one length.
  struct Run {
    AnimationVector start;
    AnimationVector target;
    AnimationVector velocity;
  };

  // A null converter stands for that of plain numbers.
  explicit AnimationImpl(Converter converter);

  // Converts only when it is asked about another run than last time, and then calls `OnNewRun`.
  const Run& ToVectors(const Variant& start, const Variant& target, const Variant& velocity);
  virtual void OnNewRun(const Run& /*run*/) {}

  // The value, or the velocity, whose component i is `component(i)`.
  template <typename Component>
  Variant FromVector(Component component) {
    scratch_.resize(run_.start.size());
    for (size_t i = 0; i < scratch_.size(); ++i) scratch_[i] = component(i);
    return converter_->ConvertFromVector(scratch_);
  }
  template <typename Component>
  static Variant VectorToVelocity(size_t count, Component component) {
    VariantArray velocity(count);
    for (size_t i = 0; i < count; ++i) velocity[i] = component(i);
    return velocity;
  }

  static AnimationVector VelocityToVector(const Variant& velocity);
  static double Seconds(uint64_t msec) { return static_cast<double>(msec) / kMsecPerSecond; }

  // Rounds to the converter's step, but never beyond either end.
  double SnapToPrecision(double value, double start, double target) const;

  static constexpr double kMsecPerSecond = 1000;

 private:
  struct RunValues {
    Variant start;
    Variant target;
    Variant velocity;
  };

  const Converter converter_;
  std::optional<RunValues> run_values_;
  Run run_;
  AnimationVector scratch_;
};

}  // namespace zxui
