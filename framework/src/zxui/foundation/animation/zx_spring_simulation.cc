/*
 * Solves the motion of a damped spring exactly, so position and velocity can be read at a given
 * time without stepping through earlier ones. Create picks one of three formulas by the
 * discriminant of mass r^2 + damping r + stiffness = 0, whose roots give the exponents. The
 * constants of each formula are chosen to match the displacement from rest and the velocity at
 * time 0.
 */
#include "framework/zxui/foundation/animation/zx_spring_simulation.h"

#include <cmath>

namespace zxui {
namespace {

// x(t) = (c1 + c2 t) e^(r t)
class CriticalSpringSimulation final : public SpringSimulation {
 public:
  // At time 0 the position is c1 and the velocity r c1 + c2, which fixes both constants.
  CriticalSpringSimulation(double r, double displacement, double velocity)
      : r_(r), c1_(displacement), c2_(velocity - r * displacement) {}

  double Position(double t) override { return (c1_ + c2_ * t) * std::exp(r_ * t); }
  double Velocity(double t) override { return r_ * Position(t) + c2_ * std::exp(r_ * t); }

 private:
  const double r_, c1_, c2_;
};

// x(t) = c1 e^(r1 t) + c2 e^(r2 t)
class OverdampedSpringSimulation final : public SpringSimulation {
 public:
  // The constants solve c1 + c2 = displacement and r1 c1 + r2 c2 = velocity, so r1 and r2 have to
  // differ.
  OverdampedSpringSimulation(double r1, double r2, double displacement, double velocity)
      : r1_(r1),
        r2_(r2),
        c2_((velocity - r1 * displacement) / (r2 - r1)),
        c1_(displacement - c2_) {}

  double Position(double t) override { return c1_ * std::exp(r1_ * t) + c2_ * std::exp(r2_ * t); }
  double Velocity(double t) override {
    return c1_ * r1_ * std::exp(r1_ * t) + c2_ * r2_ * std::exp(r2_ * t);
  }

 private:
  // c2_ stands before c1_ because c1_ is computed from it and members are initialized in the order
  // of their declaration.
  const double r1_, r2_, c2_, c1_;
};

// x(t) = e^(r t) (c1 cos(w t) + c2 sin(w t))
class UnderdampedSpringSimulation final : public SpringSimulation {
 public:
  // w, the angular frequency, must not be 0, as c2 is divided by it.
  UnderdampedSpringSimulation(double w, double r, double displacement, double velocity)
      : w_(w), r_(r), c1_(displacement), c2_((velocity - r * displacement) / w) {}

  double Position(double t) override {
    return std::exp(r_ * t) * (c1_ * std::cos(w_ * t) + c2_ * std::sin(w_ * t));
  }
  double Velocity(double t) override {
    // By the product rule, the first term comes from the swing and the second from its fading.
    return std::exp(r_ * t) * w_ * (c2_ * std::cos(w_ * t) - c1_ * std::sin(w_ * t)) +
           r_ * Position(t);
  }

 private:
  const double w_, r_, c1_, c2_;
};

}  // namespace

std::unique_ptr<SpringSimulation> SpringSimulation::Create(double damping, double stiffness,
                                                           double mass, double displacement,
                                                           double velocity) {
  constexpr double kCriticalDiscriminant = 1e-6;
  const double discriminant = damping * damping - 4 * mass * stiffness;
  const double decay = -damping / (2 * mass);
  // Near 0 the other two formulas would divide by a tiny r2 - r1 or w. The margin also absorbs the
  // rounding of a damping that was computed to be critical.
  if (std::abs(discriminant) < kCriticalDiscriminant) {
    return std::make_unique<CriticalSpringSimulation>(decay, displacement, velocity);
  }
  const double spread = std::sqrt(std::abs(discriminant)) / (2 * mass);
  // With mass 1 and stiffness 100, damping 25 gives 625 - 400 = 225, a spread of 7.5 and the roots
  // -20 and -5. Damping 12 gives 144 - 400 = -256, and so a swing with w = 8 that fades as e^(-6
  // t).
  if (discriminant > 0) {
    return std::make_unique<OverdampedSpringSimulation>(decay - spread, decay + spread,
                                                        displacement, velocity);
  }
  return std::make_unique<UnderdampedSpringSimulation>(spread, decay, displacement, velocity);
}

}  // namespace zxui
