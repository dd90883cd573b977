#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/zxui/foundation/animation/zx_animation.h"
#include "framework/zxui/foundation/animation/zx_transition.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_natural_view.h"

namespace zxui {

// The view of `ZXAnimatedSize`. For a spring in place of a curve, make one with `ZXMake`.
class AnimatedSizeView : public SingleChildNaturalView {
 public:
  AnimatedSizeView(std::function<void()> content, uint64_t duration_ms,
                   std::unique_ptr<AnimationCurve> curve, TransitionStateListener listener = {});
  AnimatedSizeView(std::function<void()> content, double damping_ratio, double stiffness,
                   double mass);

 protected:
  using SingleChildNaturalView::PerformMeasure;
  using SingleChildNaturalView::PerformMeasureNegotiation;

  MeasureResult PerformMeasure(Measurable* child, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurable* child, NegotiationMode mode, double size) override;

 private:
  AnimatedSizeView(std::function<void()> content, std::unique_ptr<Animation> animation,
                   TransitionStateListener listener);

  void UpdateTargetSizeIfNeed(double width, double height);

  const ZXMutableValue<ZXPSize> target_size_;
  ZXValue<ZXPSize> animated_size_;
};

// A view without content that takes the smallest size allowed.
class AnimatedContentView : public SingleChildNaturalView {
 public:
  AnimatedContentView();

 protected:
  using SingleChildNaturalView::PerformMeasure;
  using SingleChildNaturalView::PerformMeasureNegotiation;

  MeasureResult PerformMeasure(Measurable* child, const Constraints& constraints) override;
  double PerformMeasureNegotiation(Measurable* child, NegotiationMode mode, double size) override;
};

}  // namespace zxui

// Follows the size of its one child along a curve (linear if null), starting from nothing. The
// child has its full size all along and is clipped. `listener` hears each run start and end.
void ZXAnimatedSize(std::function<void()> content, uint64_t duration_ms,
                    std::unique_ptr<zxui::AnimationCurve> curve = nullptr,
                    zxui::TransitionStateListener listener = {});
