#pragma once

#include <cstdint>
#include <vector>

#include "base/variant.h"

namespace zxui {

// Changes how a line is stroked. Effects are immutable, and their lengths are in pixels.
class PathEffect {
 public:
  // Names the subclass, so that a static_cast to it is safe.
  enum class Type : uint32_t { kDash = 1 };

  virtual ~PathEffect() = default;

  Type type() const { return type_; }
  // A description for the inspector.
  virtual Variant ToVariant() const = 0;

 protected:
  explicit PathEffect(Type type) : type_(type) {}

 private:
  Type type_;
};

// Dashes: `intervals` are the lengths on, off, on, off..., entered `phase` pixels into the pattern.
class DashPathEffect : public PathEffect {
 public:
  DashPathEffect(std::vector<double> intervals, double phase);

  const std::vector<double>& intervals() const { return intervals_; }
  double phase() const { return phase_; }
  Variant ToVariant() const override;

 private:
  std::vector<double> intervals_;
  double phase_;
};

}  // namespace zxui
