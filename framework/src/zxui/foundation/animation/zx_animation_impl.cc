/*
 * Does the component work that kinds of animation share: it turns the ends and the velocity of a
 * run into vectors, keeps them while the same run is asked about, and rounds results.
 */
#include "zxui/foundation/animation/zx_animation_impl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "framework/utility/variant_printing.h"
#include "framework/zxui/foundation/reactive/zx_value_conversion.h"

namespace zxui {

AnimationImpl::AnimationImpl(Converter converter)
    : converter_(converter ? std::move(converter) : AnimationVectorConverters::Double()) {}

const AnimationImpl::Run& AnimationImpl::ToVectors(const Variant& start, const Variant& target,
                                                   const Variant& velocity) {
  if (run_values_ && run_values_->start == start && run_values_->target == target &&
      run_values_->velocity == velocity) {
    return run_;
  }
  run_values_ = RunValues{start, target, velocity};
  run_ = {converter_->ConvertToVector(start), converter_->ConvertToVector(target),
          VelocityToVector(velocity)};
  // Ends of unequal length are cut to the shorter one and the velocity is fitted to it, so one
  // index is valid in all three vectors.
  const size_t count = std::min(run_.start.size(), run_.target.size());
  run_.start.resize(count);
  run_.target.resize(count);
  run_.velocity.resize(count);
  OnNewRun(run_);
  return run_;
}

AnimationVector AnimationImpl::VelocityToVector(const Variant& velocity) {
  // A bare number is a velocity of one component. Other unexpected kinds are logged but still go
  // through the conversion below.
  if (velocity.IsNumber()) return {velocity.AsDouble()};
  if (!velocity.IsArray() && !velocity.IsNull()) {
    KLOG(kError) << "unexpected value:" << framework::VariantToString(velocity);
  }
  return ZXFromVariant<AnimationVector>(velocity);
}

double AnimationImpl::SnapToPrecision(double value, double start, double target) const {
  if (const double step = converter_->precision(); step != 0) {
    // With a step of 0.5, 1.3 becomes 2.6 steps, 3.1 after adding the half, 3 after truncation,
    // and so 1.5.
    value = step * std::trunc(value / step + 0.5);
  }
  // A run may go downwards, and std::clamp needs its lower bound first: from 10 to 3 the bounds
  // are 3 and 10.
  return std::clamp(value, std::min(start, target), std::max(start, target));
}

}  // namespace zxui
