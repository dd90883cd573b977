#pragma once

#include <memory>

namespace zxui {

// The motion of a damped mass on a spring, in closed form. Times are in seconds.
class SpringSimulation {
 public:
  // `displacement` from the rest point and `velocity` are those at time 0.
  static std::unique_ptr<SpringSimulation> Create(double damping, double stiffness, double mass,
                                                  double displacement, double velocity);

  virtual ~SpringSimulation() = default;

  // The displacement from the rest point.
  virtual double Position(double time) = 0;
  virtual double Velocity(double time) = 0;
};

}  // namespace zxui
