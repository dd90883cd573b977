/*
 * Animates from a start to a target over a fixed time, with a curve that maps the elapsed fraction
 * to progress. The converter splits a value into components, each is interpolated with the same
 * progress, and the results are joined again. The factories at the end choose the converter for a
 * type and pass on the duration and the curve.
 */
#include <utility>

#include "zxui/foundation/animation/zx_animation_impl.h"

namespace zxui {
namespace {

constexpr uint64_t kDefaultDurationMs = 500;

class CurvedAnimation final : public AnimationImpl {
 public:
  // A duration of 0 stands for the default and not for an instant change, which also keeps the
  // division in GetValue away from 0. A null curve means a linear one.
  CurvedAnimation(Converter converter, uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve,
                  bool snap_to_precision)
      : AnimationImpl(std::move(converter)),
        duration_ms_(duration_ms != 0 ? duration_ms : kDefaultDurationMs),
        curve_(curve ? std::move(curve) : AnimationCurves::Linear()),
        snap_to_precision_(snap_to_precision) {}

  Variant GetValue(const Variant& start, const Variant& target, const Variant& /*velocity*/,
                   uint64_t play_time_ms) override {
    // Both ends return the caller's own value, whatever the curve yields there and without a trip
    // through the converter that could round it.
    if (play_time_ms == 0) return start;
    if (IsFinished(play_time_ms)) return target;
    const double progress =
        curve_->Transform(static_cast<double>(play_time_ms) / static_cast<double>(duration_ms_));
    const Run& run = ToVectors(start, target, {});
    return FromVector([&](size_t i) {
      // Progress is not clamped here, so a curve that exceeds 1 overshoots the target. With a
      // start of 10, a target of 30 and a progress of 0.25 the value is 10 + 20 * 0.25 = 15.
      const double value = run.start[i] + (run.target[i] - run.start[i]) * progress;
      return snap_to_precision_ ? SnapToPrecision(value, run.start[i], run.target[i]) : value;
    });
  }

  Variant GetVelocity(const Variant& /*start*/, const Variant& /*target*/,
                      const Variant& /*velocity*/, uint64_t /*play_time_ms*/) override {
    // A curve run ignores the initial velocity and reports none of its own, just an empty Variant.
    return {};
  }

  // The end itself counts as finished: with 200 ms, 199 is still running and 200 yields the
  // target.
  bool IsFinished(uint64_t play_time_ms) override { return play_time_ms >= duration_ms_; }

 private:
  const uint64_t duration_ms_;
  const std::unique_ptr<AnimationCurve> curve_;
  const bool snap_to_precision_;
};

}  // namespace

std::unique_ptr<Animation> Animation::CreateCurveAnimation(Converter converter,
                                                           uint64_t duration_ms,
                                                           std::unique_ptr<AnimationCurve> curve,
                                                           bool snap_to_precision) {
  return std::make_unique<CurvedAnimation>(std::move(converter), duration_ms, std::move(curve),
                                           snap_to_precision);
}

std::unique_ptr<Animation> Animation::CreateColorCurveAnimation(
    uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve) {
  // snap_to_precision is left at its declared default, as in the other typed factories.
  return CreateCurveAnimation(AnimationVectorConverters::Color(), duration_ms, std::move(curve));
}

std::unique_ptr<Animation> Animation::CreateDPCurveAnimation(
    uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve) {
  return CreateCurveAnimation(AnimationVectorConverters::Double(), duration_ms, std::move(curve));
}

std::unique_ptr<Animation> Animation::CreateDoubleCurveAnimation(
    uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve) {
  return CreateCurveAnimation(AnimationVectorConverters::Double(), duration_ms, std::move(curve));
}

std::unique_ptr<Animation> Animation::CreateDSizeCurveAnimation(
    uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve) {
  return CreateCurveAnimation(AnimationVectorConverters::DSize(), duration_ms, std::move(curve));
}

std::unique_ptr<Animation> Animation::CreatePSizeCurveAnimation(
    uint64_t duration_ms, std::unique_ptr<AnimationCurve> curve) {
  return CreateCurveAnimation(AnimationVectorConverters::PSize(), duration_ms, std::move(curve));
}

}  // namespace zxui
