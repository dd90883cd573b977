/*
 * Tracks which pointers are down and passes their movements to one interchangeable strategy, which
 * does the estimating. Each movement is trimmed and checked for a long pause before the strategy
 * sees it. Velocity queries read the strategy's estimate, whose coefficient 1 is the velocity. The
 * id set and the active pointer here are updated together with the strategy's own state.
 */
#include "framework/zxui/foundation/interaction/velocity_tracker.h"

#include <algorithm>

#include "zxui/foundation/interaction/velocity_tracker_strategy.h"

namespace zxui {
namespace {

// A pointer that was silent for this long had stopped; what it did before no longer counts.
constexpr int64_t kPointerStoppedTime = 400 * kNanosPerMilli;

}  // namespace

VelocityTracker::VelocityTracker(Strategy strategy) : strategy_(createStrategy(strategy)) {}

VelocityTracker::~VelocityTracker() = default;

std::unique_ptr<VelocityTrackerStrategy> VelocityTracker::createStrategy(Strategy strategy) {
  using LeastSquares = LeastSquaresVelocityTrackerStrategy;
  // The numbers passed on are polynomial degrees; the three weighted variants all use degree 2.
  switch (strategy) {
    case Strategy::kImpulse:
      return std::make_unique<ImpulseVelocityTrackerStrategy>();
    case Strategy::kLeastSquares1:
      return std::make_unique<LeastSquares>(1);
    case Strategy::kLeastSquares2:
      return std::make_unique<LeastSquares>(2);
    case Strategy::kLeastSquares3:
      return std::make_unique<LeastSquares>(3);
    case Strategy::kWeightedDelta:
      return std::make_unique<LeastSquares>(2, LeastSquares::Weighting::kDelta);
    case Strategy::kWeightedCentral:
      return std::make_unique<LeastSquares>(2, LeastSquares::Weighting::kCentral);
    case Strategy::kWeightedRecent:
      return std::make_unique<LeastSquares>(2, LeastSquares::Weighting::kRecent);
    case Strategy::kIntegrating1:
      return std::make_unique<IntegratingVelocityTrackerStrategy>(1);
    case Strategy::kIntegrating2:
      return std::make_unique<IntegratingVelocityTrackerStrategy>(2);
    case Strategy::kLegacy:
      return std::make_unique<LegacyVelocityTrackerStrategy>();
    case Strategy::kDefault:
      break;
  }
  // DEFAULT_STRATEGY has to name a concrete strategy, since kDefault here would recurse without
  // end.
  return createStrategy(DEFAULT_STRATEGY);
}

void VelocityTracker::addMovement(int64_t event_time, BitSet32 id_bits,
                                  const std::vector<Position>& positions) {
  // Dropping ids from the end leaves the ranks of the others unchanged, so each remaining id still
  // finds its own entry in positions.
  const size_t limit = std::min<size_t>(kMaxPointers, positions.size());
  while (id_bits.count() > limit) id_bits.clearLastMarkedBit();

  // Compares with the previous event, so it must run before the fields below are overwritten. If a
  // pointer carries on from an event at 1000 ms, one at 1400 ms clears the history and one at 1399
  // ms does not. The clear drops the history of all pointers.
  const bool continues = (current_pointer_id_bits_.value & id_bits.value) != 0;
  if (continues && event_time - last_event_time_ >= kPointerStoppedTime) strategy_->clear();

  last_event_time_ = event_time;
  current_pointer_id_bits_ = id_bits;
  KeepActivePointerValid();
  strategy_->addMovement(event_time, id_bits, positions);
}

void VelocityTracker::clear() {
  current_pointer_id_bits_ = {};
  active_pointer_id_ = kNoPointer;
  strategy_->clear();
}

void VelocityTracker::clearPointers(BitSet32 ids) {
  current_pointer_id_bits_.clearBits(ids);
  KeepActivePointerValid();
  strategy_->clearPointers(ids);
}

bool VelocityTracker::getEstimator(uint32_t id, Estimator* out) const {
  *out = {};
  return strategy_->getEstimator(id, out);
}

bool VelocityTracker::getVelocity(uint32_t id, float* vx, float* vy) const {
  Estimator estimator;
  // A degree of 0 means only a position is known; both outputs are then 0 and the result is false.
  const bool known = getEstimator(id, &estimator) && estimator.degree >= 1;
  *vx = known ? estimator.x_coeff[1] : 0;
  *vy = known ? estimator.y_coeff[1] : 0;
  return known;
}

// Keeps the active pointer while it is still down, otherwise moves to the first marked id, or to
// kNoPointer when none is left. Call it after every change to the id set.
void VelocityTracker::KeepActivePointerValid() {
  if (current_pointer_id_bits_.has(static_cast<uint32_t>(active_pointer_id_))) return;
  active_pointer_id_ = current_pointer_id_bits_.isEmpty()
                           ? kNoPointer
                           : static_cast<int32_t>(current_pointer_id_bits_.firstMarkedBit());
}

}  // namespace zxui
