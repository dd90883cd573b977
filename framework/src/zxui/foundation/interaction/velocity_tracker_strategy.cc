/*
 * Estimates pointer motion as a polynomial in seconds around the newest sample, so coefficient 0
 * is position and coefficient 1 velocity. The history strategies keep movements in a ring buffer,
 * and RecentSamples extracts one pointer's samples, newest first, for a least-squares, impulse or
 * legacy calculation on each query. The integrating strategy keeps no history: it updates a small
 * filter state per pointer as events arrive. Positions are stored by the rank of the pointer's id
 * among the marked ids, so ids and positions must change together.
 */
#include "zxui/foundation/interaction/velocity_tracker_strategy.h"

#include <algorithm>
#include <cmath>

#include "zxui/foundation/interaction/polynomial_fit.h"

namespace zxui {
namespace {

using Sample = HistoryVelocityTrackerStrategy::Sample;
using Coordinate = float VelocityTracker::Position::*;

// Member pointers let the same calculation run once for each axis.
constexpr Coordinate kX = &VelocityTracker::Position::x;
constexpr Coordinate kY = &VelocityTracker::Position::y;

constexpr int64_t kHorizon = 100 * kNanosPerMilli;
constexpr int64_t kLegacyHorizon = 200 * kNanosPerMilli;
constexpr int64_t kLegacyMinDuration = 10 * kNanosPerMilli;
constexpr int64_t kIntegratingMinInterval = 2 * kNanosPerMilli;
constexpr float kIntegratingFilterSeconds = 0.01f;

double ToMillis(int64_t nanos) { return static_cast<double>(nanos) / kNanosPerMilli; }
double ToSeconds(int64_t nanos) { return ToMillis(nanos) / 1000; }

double Slope(const Sample& older, const Sample& newer, Coordinate axis) {
  // The two times must differ. ImpulseVelocity skips equal times and LegacyVelocity skips short
  // spans before calling this.
  return (newer.position.*axis - older.position.*axis) / ToSeconds(newer.time - older.time);
}

// Full weight at `full`, falling in a straight line to half weight at `half`, and flat outside.
double Ramp(double millis, double half, double full) {
  // `half` may lie above `full`, which makes the weight fall as millis grows: Ramp(75, 100, 50) is
  // 0.5 + 0.5 * 0.5 = 0.75.
  return 0.5 + 0.5 * std::clamp((millis - half) / (full - half), 0.0, 1.0);
}

// An estimate that knows the newest position and nothing about the movement.
VelocityTracker::Estimator AtRest(const Sample& newest) {
  return {.time = newest.time,
          .x_coeff = {newest.position.x},
          .y_coeff = {newest.position.y},
          .confidence = 1};
}

VelocityTracker::Estimator::Coefficients CoefficientsOf(const PolynomialFit& fit) {
  VelocityTracker::Estimator::Coefficients result;
  std::ranges::transform(fit.coefficients, result.begin(),
                         [](double value) { return static_cast<float>(value); });
  return result;
}

// For a unit mass. The energy carries the sign of the velocity.
double VelocityOfEnergy(double energy) {
  return (energy < 0 ? -1 : 1) * std::sqrt(2 * std::abs(energy));
}

float ImpulseVelocity(const std::vector<Sample>& samples, Coordinate axis) {
  // Needs at least one sample, or the subtraction wraps. A single sample skips the loop and gives
  // 0.
  const size_t oldest = samples.size() - 1;
  double energy = 0;
  for (size_t i = oldest; i > 0; --i) {
    if (samples[i].time == samples[i - 1].time) continue;
    const double velocity = Slope(samples[i], samples[i - 1], axis);
    // Adds the work that changes the speed from the one the energy stands for to the one just
    // measured. With only two samples and a slope of 10, the energy is 100, halved to 50, and
    // comes back as sqrt(2 * 50) = 10; without the halving it would be 14.1.
    energy += (velocity - VelocityOfEnergy(energy)) * std::abs(velocity);
    // The mass was already moving when the history began.
    if (i == oldest) energy /= 2;
  }
  return static_cast<float>(VelocityOfEnergy(energy));
}

float LegacyVelocity(const std::vector<Sample>& samples, Coordinate axis) {
  const Sample& oldest = samples.back();
  double velocity = 0;
  double previous_duration = 0;
  for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
    // Also skips the oldest sample itself, whose duration is 0.
    if (sample->time - oldest.time < kLegacyMinDuration) continue;
    const double duration = ToSeconds(sample->time - oldest.time);
    // Each slope is measured from the oldest sample and averaged with the result so far, weighted
    // by duration. A slope of 100 over 10 ms and then 200 over 20 ms gives (200 * 0.02 + 100 *
    // 0.01) / 0.03, about 167.
    velocity = (Slope(oldest, *sample, axis) * duration + velocity * previous_duration) /
               (duration + previous_duration);
    previous_duration = duration;
  }
  return static_cast<float>(velocity);
}

}  // namespace

// newest_ keeps its old value, which is not read while the history is empty; the next Append sets
// it again.
void HistoryVelocityTrackerStrategy::clear() { movements_.clear(); }

void HistoryVelocityTrackerStrategy::clearPointers(BitSet32 ids) {
  if (movements_.empty()) return;
  // A position is found by the rank of its id, so those that stay have to close up.
  Movement& newest = movements_[newest_];
  size_t kept = 0;
  for (uint32_t id = 0; id < BitSet32::kCapacity; ++id) {
    if (!newest.id_bits.has(id) || ids.has(id)) continue;
    // Ranks come from the old id set, so its bits are cleared only after the loop. The write index
    // never passes the read index: with ids 1, 4 and 7, removing 4 moves the position of 7 from
    // slot 2 to slot 1.
    newest.positions[kept++] = newest.positions[newest.id_bits.getIndexOfBit(id)];
  }
  newest.id_bits.clearBits(ids);
}

void HistoryVelocityTrackerStrategy::addMovement(int64_t event_time, BitSet32 id_bits,
                                                 const std::vector<Position>& positions) {
  // A repeated time overwrites the newest entry, so neighboring entries differ in time and no
  // slope between them divides by zero.
  if (!movements_.empty() && movements_[newest_].event_time == event_time) {
    ReplaceNewest(event_time, id_bits, positions);
  } else {
    Append(event_time, id_bits, positions);
  }
}

void HistoryVelocityTrackerStrategy::Append(int64_t event_time, BitSet32 id_bits,
                                            const std::vector<Position>& positions) {
  // The buffer grows up to kHistorySize, reserved in one go, and after that the oldest entry is
  // overwritten in turn.
  if (movements_.size() < kHistorySize) {
    movements_.reserve(kHistorySize);
    newest_ = movements_.size();
    movements_.emplace_back();
  } else {
    newest_ = (newest_ + 1) % kHistorySize;
  }
  ReplaceNewest(event_time, id_bits, positions);
}

void HistoryVelocityTrackerStrategy::ReplaceNewest(int64_t event_time, BitSet32 id_bits,
                                                   const std::vector<Position>& positions) {
  Movement& movement = movements_[newest_];
  movement.event_time = event_time;
  movement.id_bits = id_bits;
  // Copies one position per marked id, so positions must hold at least that many;
  // VelocityTracker::addMovement trims the ids to ensure it.
  std::copy_n(positions.begin(), id_bits.count(), movement.positions.begin());
}

std::vector<Sample> HistoryVelocityTrackerStrategy::RecentSamples(uint32_t id,
                                                                  int64_t horizon) const {
  std::vector<Sample> samples;
  const size_t count = movements_.size();
  for (size_t age = 0; age < count; ++age) {
    // Steps back from the newest entry and wraps round; adding count keeps the unsigned value from
    // going below zero. With count 5 and newest_ 1, age 3 reads slot 3.
    const Movement& movement = movements_[(newest_ + count - age) % count];
    // A gap ends the history, so an id that is used again does not pick up samples from its
    // earlier contact.
    if (!movement.id_bits.has(id)) break;
    // The limit is inclusive: a sample exactly `horizon` old is still used.
    if (movements_[newest_].event_time - movement.event_time > horizon) break;
    samples.push_back(
        {movement.event_time, movement.positions[movement.id_bits.getIndexOfBit(id)]});
  }
  return samples;
}

bool LeastSquaresVelocityTrackerStrategy::getEstimator(uint32_t id, Estimator* out) const {
  const std::vector<Sample> samples = RecentSamples(id, kHorizon);
  if (samples.empty()) return false;
  *out = AtRest(samples.front());

  // A polynomial needs one more sample than its degree, so two samples lower a degree of 2 to 1. A
  // single sample leaves the position-only estimate.
  const uint32_t degree = std::min(degree_, static_cast<uint32_t>(samples.size()) - 1);
  if (degree == 0) return true;

  const auto fit = [&](Coordinate axis) {
    std::vector<FitPoint> points;
    for (size_t i = 0; i < samples.size(); ++i) {
      // Times are zero or negative with the newest at 0, which makes coefficient 1 the velocity at
      // the newest sample.
      points.push_back({.t = ToSeconds(samples[i].time - samples.front().time),
                        .value = samples[i].position.*axis,
                        .weight = WeightOf(samples, i)});
    }
    return degree == 2 && weighting_ == Weighting::kNone ? FitUnweightedQuadratic(points)
                                                         : FitPolynomial(points, degree);
  };
  const std::optional<PolynomialFit> x = fit(kX);
  const std::optional<PolynomialFit> y = fit(kY);
  // Both axes must fit; otherwise the position-only estimate stands and the call still returns
  // true. The closed form leaves each determination at 1, so its confidence is 1 too.
  if (x && y) {
    out->x_coeff = CoefficientsOf(*x);
    out->y_coeff = CoefficientsOf(*y);
    out->degree = degree;
    out->confidence = static_cast<float>(x->determination * y->determination);
  }
  return true;
}

double LeastSquaresVelocityTrackerStrategy::WeightOf(const std::vector<Sample>& samples,
                                                     size_t index) const {
  const double age = ToMillis(samples.front().time - samples[index].time);
  switch (weighting_) {
    case Weighting::kDelta:
      // Weighs a sample by the gap to the next newer one, so crowded samples count less: a gap of
      // 5 ms gives 0.75, and 10 ms or more gives 1.
      return index == 0 ? 1 : Ramp(ToMillis(samples[index - 1].time - samples[index].time), 0, 10);
    case Weighting::kCentral:
      // Rises from 0.5 at age 0 to 1 at 10 ms, stays there until 50 ms and is back at 0.5 from 60
      // ms on.
      return std::min(Ramp(age, 0, 10), Ramp(age, 60, 50));
    case Weighting::kRecent:
      // Full weight up to 50 ms of age, then down to half at 100 ms.
      return Ramp(age, 100, 50);
    case Weighting::kNone:
      break;
  }
  return 1;
}

// Fills in only the velocity; the position coefficient is 0, not the newest position. One sample
// gives velocity 0 with degree 2, so getVelocity reports it as known, unlike the least-squares
// case.
bool ImpulseVelocityTrackerStrategy::getEstimator(uint32_t id, Estimator* out) const {
  const std::vector<Sample> samples = RecentSamples(id, kHorizon);
  if (samples.empty()) return false;
  *out = {.time = samples.front().time,
          .x_coeff = {0, ImpulseVelocity(samples, kX)},
          .y_coeff = {0, ImpulseVelocity(samples, kY)},
          .degree = 2,
          .confidence = 1};
  return true;
}

void LegacyVelocityTrackerStrategy::addMovement(int64_t event_time, BitSet32 id_bits,
                                                const std::vector<Position>& positions) {
  // Appends even when the time repeats; LegacyVelocity measures from the oldest sample, so equal
  // neighbors do no harm there.
  Append(event_time, id_bits, positions);
}

bool LegacyVelocityTrackerStrategy::getEstimator(uint32_t id, Estimator* out) const {
  const std::vector<Sample> samples = RecentSamples(id, kLegacyHorizon);
  if (samples.empty()) return false;
  *out = AtRest(samples.front());
  // A shorter span keeps the position-only estimate, and getVelocity then returns false. Passing
  // this test also means that LegacyVelocity uses at least the newest sample.
  if (samples.front().time - samples.back().time >= kLegacyMinDuration) {
    out->x_coeff[1] = LegacyVelocity(samples, kX);
    out->y_coeff[1] = LegacyVelocity(samples, kY);
    out->degree = 1;
  }
  return true;
}

// Clearing the bits is enough: a state is read only while its bit is set, and addMovement
// overwrites it when the id returns.
void IntegratingVelocityTrackerStrategy::clear() { pointer_id_bits_ = {}; }

void IntegratingVelocityTrackerStrategy::clearPointers(BitSet32 ids) {
  pointer_id_bits_.clearBits(ids);
}

void IntegratingVelocityTrackerStrategy::addMovement(int64_t event_time, BitSet32 id_bits,
                                                     const std::vector<Position>& positions) {
  for (uint32_t id = 0; id < BitSet32::kCapacity; ++id) {
    if (!id_bits.has(id)) continue;
    const Position position = positions[id_bits.getIndexOfBit(id)];
    if (pointer_id_bits_.has(id)) {
      Update(states_[id], event_time, position);
    } else {
      states_[id] = {.update_time = event_time, .x = {position.x}, .y = {position.y}};
    }
  }
  // Set after the loop, which needs the previous ids to tell a continuing pointer from a new one.
  // Ids missing from this event are dropped here.
  pointer_id_bits_ = id_bits;
}

void IntegratingVelocityTrackerStrategy::Update(State& state, int64_t event_time,
                                                Position position) const {
  // Skips the sample whole, leaving position and update_time alone, so the next interval is
  // measured from the last accepted sample and small steps add up.
  if (event_time - state.update_time <= kIntegratingMinInterval) return;
  const auto seconds = static_cast<float>(ToSeconds(event_time - state.update_time));
  UpdateAxis(state.x, state.degree, position.x, seconds);
  UpdateAxis(state.y, state.degree, position.y, seconds);
  // Raised only after both axes have used the old degree, which tells UpdateAxis how much of the
  // state is filled in.
  state.degree = std::min(state.degree + 1, degree_);
  state.update_time = event_time;
}

void IntegratingVelocityTrackerStrategy::UpdateAxis(Axis& axis, uint32_t state_degree,
                                                    float position, float seconds) const {
  const float velocity = (position - axis.position) / seconds;
  // The longer the interval, the more the new measurement counts: 10 ms gives 0.01 / 0.02 = 0.5,
  // and 30 ms gives 0.75.
  const float alpha = seconds / (kIntegratingFilterSeconds + seconds);
  axis.position = position;
  // The first interval has no earlier velocity to blend with, so the measured one is taken as it
  // is.
  if (state_degree == 0) {
    axis.velocity = velocity;
  } else if (degree_ == 1) {
    axis.velocity += (velocity - axis.velocity) * alpha;
  } else {
    const float acceleration = (velocity - axis.velocity) / seconds;
    // The first acceleration is likewise taken whole. The velocity then still moves only by the
    // share alpha: from 100 towards a measured 200 at alpha 0.5, it becomes 150.
    axis.acceleration += (acceleration - axis.acceleration) * (state_degree == 1 ? 1 : alpha);
    axis.velocity += axis.acceleration * seconds * alpha;
  }
}

bool IntegratingVelocityTrackerStrategy::getEstimator(uint32_t id, Estimator* out) const {
  if (!pointer_id_bits_.has(id)) return false;
  const State& state = states_[id];
  *out = {.time = state.update_time,
          .x_coeff = {state.x.position, state.x.velocity, state.x.acceleration / 2},
          .y_coeff = {state.y.position, state.y.velocity, state.y.acceleration / 2},
          .degree = state.degree,
          .confidence = 1};
  return true;
}

}  // namespace zxui
