/*
 * Lets a value coast from an initial velocity until it rests, without a target: friction shrinks
 * the speed exponentially, and an optional constant deceleration brings it to a full stop. The
 * constructor works out the duration and the final offset once; GetValue, GetVelocity and
 * IsFinished then evaluate closed formulas for a given play time.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "zxui/foundation/animation/zx_animation_impl.h"

namespace zxui {
namespace {

// The share of the speed that is left after one second. A friction has to lie strictly between 0
// and 1: at 1 its logarithm, a divisor below, would be 0.
constexpr double kScrollFriction = 0.135;
constexpr double kFastScrollDeceleration = 1400;
constexpr double kRestingSpeed = 0.001;

// A speed is the value's own rate of change, and so the negative of a velocity.
class DecayAnimation final : public AnimationImpl {
 public:
  // Without deceleration the motion only approaches its limit, so that limit is the final offset:
  // a velocity of -1000 and a friction of 0.135 give -1000 / -2.0025 = 499.4.
  DecayAnimation(Converter converter, double friction, double velocity, double deceleration)
      : AnimationImpl(std::move(converter)),
        friction_(friction),
        log_friction_(std::log(friction)),
        initial_speed_(-velocity),
        deceleration_(velocity < 0 ? deceleration : -deceleration),
        duration_ms_(ComputeDuration()),
        final_offset_(deceleration == 0 ? velocity / log_friction_
                                        : OffsetAt(Seconds(duration_ms_), initial_speed_)) {}

  Variant GetValue(const Variant& start, const Variant& /*target*/, const Variant& velocity,
                   uint64_t play_time_ms) override {
    // With no target to move to, start takes its place.
    const Run& run = ToVectors(start, start, velocity);
    return FromVector([&](size_t i) {
      // The final offset was fixed by the constructor's velocity, while the running part follows
      // the velocity passed here, component by component.
      if (play_time_ms >= duration_ms_) return run.start[i] + final_offset_;
      return run.start[i] + OffsetAt(Seconds(play_time_ms), -run.velocity[i]);
    });
  }

  Variant GetVelocity(const Variant& /*start*/, const Variant& /*target*/, const Variant& velocity,
                      uint64_t play_time_ms) override {
    // Past the end, the constant deceleration would turn the motion around.
    const bool has_stopped = deceleration_ != 0 && play_time_ms >= duration_ms_;
    const AnimationVector initial = VelocityToVector(velocity);
    return VectorToVelocity(initial.size(), [&](size_t i) {
      return has_stopped ? 0 : -SpeedAt(Seconds(play_time_ms), -initial[i]);
    });
  }

  bool IsFinished(uint64_t play_time_ms) override {
    // A slow motion can rest before its duration is over: from a speed of 10, at a friction of
    // 0.135 and no deceleration, the speed falls below 0.001 after about 4.6 s, while the duration
    // is 4.99 s.
    return play_time_ms >= duration_ms_ ||
           std::abs(SpeedAt(Seconds(play_time_ms), initial_speed_)) < kRestingSpeed;
  }

 private:
  double SpeedAt(double time, double initial_speed) const {
    return initial_speed * std::pow(friction_, time) - deceleration_ * time;
  }

  // The integral of SpeedAt from 0 to time, so the two formulas have to change together.
  double OffsetAt(double time, double initial_speed) const {
    return initial_speed * (std::pow(friction_, time) - 1) / log_friction_ -
           deceleration_ / 2 * time * time;
  }

  // Seeks the time at which the speed is 0 by Newton's method. Friction alone never gets there, so
  // then the number of steps sets the length.
  uint64_t ComputeDuration() const {
    constexpr int kNewtonSteps = 10;
    // Also avoids dividing 0 by 0 below when there is neither speed nor deceleration.
    if (std::abs(initial_speed_) <= kRestingSpeed) return 0;
    double time = 0;
    for (int step = 0; step < kNewtonSteps; ++step) {
      const double slope =
          initial_speed_ * std::pow(friction_, time) * log_friction_ - deceleration_;
      // Without deceleration each step adds the same -1 / log_friction_: at a friction of 0.135,
      // ten steps of 0.4994 s make 4993 ms.
      time -= SpeedAt(time, initial_speed_) / slope;
    }
    // Casting NaN, infinity or a number of -1 or less to an unsigned integer is undefined, hence
    // both checks.
    return std::isfinite(time) ? static_cast<uint64_t>(std::max(time, 0.0) * kMsecPerSecond) : 0;
  }

  // Members are initialized in this order. ComputeDuration reads the first four, and final_offset_
  // needs the duration, so neither may move up.
  const double friction_;
  const double log_friction_;
  const double initial_speed_;
  const double deceleration_;  // With the sign of the speed.
  const uint64_t duration_ms_;
  const double final_offset_;
};

}  // namespace

std::unique_ptr<Animation> Animation::CreateDecayAnimation(Converter converter, double velocity,
                                                           double friction, double deceleration) {
  // The constructor takes friction before velocity; both are doubles, so a swap would still
  // compile.
  return std::make_unique<DecayAnimation>(std::move(converter), friction, velocity, deceleration);
}

std::unique_ptr<Animation> Animation::CreateDecayAnimation(Converter converter, double velocity,
                                                           ScrollDecelerationRate rate) {
  const double deceleration = rate == ScrollDecelerationRate::kNormal ? 0 : kFastScrollDeceleration;
  return CreateDecayAnimation(std::move(converter), velocity, kScrollFriction, deceleration);
}

}  // namespace zxui
