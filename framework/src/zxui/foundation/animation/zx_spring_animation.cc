/*
 * Moves a value to its target like a mass on a damped spring, so the length of a run follows from
 * the physics and not from a set duration. Each component has its own simulation of the distance
 * to the target, which settles at 0. A new run replaces the simulations, and GetValue, GetVelocity
 * and IsFinished sample them at a play time. The factories pair the spring with the converter of a
 * type.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/zxui/foundation/animation/zx_spring_simulation.h"
#include "zxui/foundation/animation/zx_animation_impl.h"

namespace zxui {
namespace {

class SpringAnimation final : public AnimationImpl {
 public:
  // Turns the damping ratio into a coefficient, with a ratio of 1 as the critical case: stiffness
  // 100, mass 1 and ratio 0.5 give 2 * 0.5 * 10 = 10, where 20 would be critical. Stiffness and
  // mass have to be positive, as their product goes under a square root and the simulation divides
  // by the mass.
  SpringAnimation(Converter converter, double damping_ratio, double stiffness, double mass,
                  Tolerance tolerance)
      : AnimationImpl(std::move(converter)),
        damping_(2 * damping_ratio * std::sqrt(stiffness * mass)),
        stiffness_(stiffness),
        mass_(mass),
        tolerance_(tolerance) {}

  Variant GetValue(const Variant& start, const Variant& target, const Variant& velocity,
                   uint64_t play_time_ms) override {
    // ToVectors has to come first, since the simulations indexed below must belong to this run.
    const Run& run = ToVectors(start, target, velocity);
    // The position is relative to the target: with a start of 0 and a target of 100 it is -100 at
    // time 0, and the value is 100 - 100 = 0.
    return FromVector(
        [&](size_t i) { return run.target[i] + simulations_[i]->Position(Seconds(play_time_ms)); });
  }

  Variant GetVelocity(const Variant& start, const Variant& target, const Variant& velocity,
                      uint64_t play_time_ms) override {
    const Run& run = ToVectors(start, target, velocity);
    return VectorToVelocity(run.start.size(), [&](size_t i) {
      // The target stands still during a run, so the speed of the distance is also the speed of
      // the value.
      return simulations_[i]->Velocity(Seconds(play_time_ms));
    });
  }

  bool IsFinished(uint64_t play_time_ms) override {
    const double time = Seconds(play_time_ms);
    // Every component has to be both near the target and slow; distance alone would end a bouncing
    // spring as it swings through the target. With no simulations yet, the result is true.
    return std::ranges::none_of(simulations_, [&](const auto& simulation) {
      return std::abs(simulation->Position(time)) >= tolerance_.distance ||
             std::abs(simulation->Velocity(time)) >= tolerance_.velocity;
    });
  }

 private:
  // Displacement and velocity are built into a simulation, so a new run cannot reuse the old ones.
  // They are added in the order of the components, because the methods above use one index for
  // both.
  void OnNewRun(const Run& run) override {
    simulations_.clear();
    for (size_t i = 0; i < run.start.size(); ++i) {
      simulations_.push_back(SpringSimulation::Create(
          damping_, stiffness_, mass_, run.start[i] - run.target[i], run.velocity[i]));
    }
  }

  const double damping_;
  const double stiffness_;
  const double mass_;
  // Also bounds how far from the target a run may end, as GetValue makes no final jump to the
  // exact target.
  const Tolerance tolerance_;
  std::vector<std::unique_ptr<SpringSimulation>> simulations_;  // One for each component.
};

}  // namespace

std::unique_ptr<Animation> Animation::CreateSpringAnimation(Converter converter,
                                                            double damping_ratio, double stiffness,
                                                            double mass, Tolerance tolerance) {
  return std::make_unique<SpringAnimation>(std::move(converter), damping_ratio, stiffness, mass,
                                           tolerance);
}

std::unique_ptr<Animation> Animation::CreateDoubleSpringAnimation(double damping_ratio,
                                                                  double stiffness, double mass,
                                                                  Tolerance tolerance) {
  return CreateSpringAnimation(AnimationVectorConverters::Double(), damping_ratio, stiffness, mass,
                               tolerance);
}

std::unique_ptr<Animation> Animation::CreateColorSpringAnimation(double damping_ratio,
                                                                 double stiffness, double mass) {
  // The tolerance is left at its declared default, as in the two size factories below.
  return CreateSpringAnimation(AnimationVectorConverters::Color(), damping_ratio, stiffness, mass);
}

std::unique_ptr<Animation> Animation::CreateDSizeSpringAnimation(double damping_ratio,
                                                                 double stiffness, double mass) {
  return CreateSpringAnimation(AnimationVectorConverters::DSize(), damping_ratio, stiffness, mass);
}

std::unique_ptr<Animation> Animation::CreatePSizeSpringAnimation(double damping_ratio,
                                                                 double stiffness, double mass) {
  return CreateSpringAnimation(AnimationVectorConverters::PSize(), damping_ratio, stiffness, mass);
}

}  // namespace zxui
