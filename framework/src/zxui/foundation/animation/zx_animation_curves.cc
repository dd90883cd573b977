/*
 * Maps the fraction of time passed to the fraction of the way covered, through a plain function or
 * a cubic Bezier curve. Such a curve gives both time and progress as polynomials of a third
 * quantity, its parameter, so Transform first solves the time for the parameter and then evaluates
 * the progress there. The named easing curves go through CubicBezier, which falls back to the
 * linear curve when a control value is out of range.
 */
#include "framework/zxui/foundation/animation/zx_animation_curves.h"

#include <array>
#include <cmath>
#include <utility>

#include "base/log.h"

namespace zxui {
namespace {

class AnimationCurveImpl final : public AnimationCurve {
 public:
  explicit AnimationCurveImpl(std::function<double(double)> transform)
      : transform_(std::move(transform)) {}

  double Transform(double fraction) override {
    // An empty function means no change, which is how Linear is built.
    return transform_ ? transform_(fraction) : fraction;
  }

 private:
  const std::function<double(double)> transform_;
};

// One coordinate of a Bezier curve from 0 to 1, as a polynomial of the curve's parameter.
class Cubic {
 public:
  Cubic(double control1, double control2)
      : c_(3 * control1), b_(3 * (control2 - control1) - c_), a_(1 - c_ - b_) {}

  double At(double t) const { return ((a_ * t + b_) * t + c_) * t; }
  double SlopeAt(double t) const { return (3 * a_ * t + 2 * b_) * t + c_; }

 private:
  double c_, b_, a_;
};

class CubicBezierCurve final : public AnimationCurve {
 public:
  CubicBezierCurve(double x1, double y1, double x2, double y2) : x_(x1, x2), y_(y1, y2) {
    // With both x controls between 0 and 1 the samples rise from 0 to 1, and the search in Solve
    // relies on that order.
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i] = x_.At(ParameterOfSample(i));
  }

  double Transform(double fraction) override { return y_.At(Solve(fraction)); }

 private:
  static constexpr size_t kSampleIntervals = 10;
  static constexpr int kMaxNewtonSteps = 4;
  static constexpr int kMaxBisections = 64;
  static constexpr double kEpsilon = 1e-7;

  static double ParameterOfSample(size_t index) {
    return static_cast<double>(index) / kSampleIntervals;
  }

  // The parameter at which the curve passes `x`.
  double Solve(double x) const {
    for (size_t i = 1; i < samples_.size(); ++i) {
      // Stops at the first sample that is not below x, so the solution lies in the interval just
      // before it. For Ease and x = 0.5 the samples at 0.6 and 0.7 are 0.396 and 0.5005, and
      // interpolating between them gives a first guess of about 0.6995.
      if (samples_[i] < x) continue;
      const double low = ParameterOfSample(i - 1);
      const double high = ParameterOfSample(i);
      const double share = (x - samples_[i - 1]) / (samples_[i] - samples_[i - 1]);
      return Bisect(x, RefineByNewton(x, std::lerp(low, high, share)), low, high);
    }
    // Only values beyond the last sample get here, and they have no interval to bisect.
    return RefineByNewton(x, x);
  }

  double RefineByNewton(double x, double t) const {
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
      const double error = x_.At(t) - x;
      const double slope = x_.SlopeAt(t);
      // A slope near zero would throw the next guess far off, so the loop stops there and Solve
      // lets Bisect finish.
      if (std::abs(error) < kEpsilon || std::abs(slope) < kEpsilon) break;
      t -= error / slope;
    }
    return t;
  }

  // Takes over where the curve is too flat for Newton's method.
  double Bisect(double x, double t, double low, double high) const {
    for (int step = 0; step < kMaxBisections && low < high; ++step) {
      const double error = x_.At(t) - x;
      // When Newton's method has already come close enough, the loop ends here on its first pass.
      // Otherwise x rises with the parameter, so a negative error means the solution lies above t.
      if (std::abs(error) < kEpsilon) break;
      (error < 0 ? low : high) = t;
      t = (low + high) / 2;
    }
    return t;
  }

  const Cubic x_;
  const Cubic y_;
  std::array<double, kSampleIntervals + 1> samples_{};
};

// NaN fails both comparisons and so counts as out of range.
bool IsFraction(double value) { return value >= 0 && value <= 1; }

}  // namespace

namespace AnimationCurves {

std::unique_ptr<AnimationCurve> Linear() { return Of(nullptr); }

std::unique_ptr<AnimationCurve> CubicBezier(double x1, double y1, double x2, double y2) {
  // The limits on x keep time from running backwards along the curve, so each time has one
  // progress value. Those on y keep the progress between 0 and 1.
  if (!IsFraction(x1) || !IsFraction(y1) || !IsFraction(x2) || !IsFraction(y2)) {
    KLOG(kError) << "error: params invalid, please check and fixed!";
    return Linear();
  }
  return std::make_unique<CubicBezierCurve>(x1, y1, x2, y2);
}

std::unique_ptr<AnimationCurve> Ease() { return CubicBezier(0.25, 0.1, 0.25, 1); }
std::unique_ptr<AnimationCurve> EaseIn() { return CubicBezier(0.42, 0, 1, 1); }
std::unique_ptr<AnimationCurve> EaseInOut() { return CubicBezier(0.42, 0, 0.58, 1); }
std::unique_ptr<AnimationCurve> EaseOut() { return CubicBezier(0, 0, 0.58, 1); }
std::unique_ptr<AnimationCurve> EaseInToLinear() { return CubicBezier(0.67, 0.03, 0.65, 0.09); }

std::unique_ptr<AnimationCurve> Of(std::function<double(double)> transform) {
  return std::make_unique<AnimationCurveImpl>(std::move(transform));
}

}  // namespace AnimationCurves
}  // namespace zxui
