#pragma once

#include <functional>
#include <memory>

namespace zxui {

// Maps the share of an animation's time that has passed to the share of the way covered.
class AnimationCurve {
 public:
  virtual ~AnimationCurve() = default;
  virtual double Transform(double fraction) = 0;
};

namespace AnimationCurves {

std::unique_ptr<AnimationCurve> Linear();

// Like `cubic-bezier` in CSS. A value outside 0 to 1 is logged and gives the linear curve.
std::unique_ptr<AnimationCurve> CubicBezier(double x1, double y1, double x2, double y2);
std::unique_ptr<AnimationCurve> Ease();
std::unique_ptr<AnimationCurve> EaseIn();
std::unique_ptr<AnimationCurve> EaseInOut();
std::unique_ptr<AnimationCurve> EaseOut();
std::unique_ptr<AnimationCurve> EaseInToLinear();

// A curve of one's own; linear for an empty function.
std::unique_ptr<AnimationCurve> Of(std::function<double(double)> transform);

}  // namespace AnimationCurves
}  // namespace zxui
