#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/zxui/foundation/interaction/velocity_tracker.h"

namespace zxui {

inline constexpr int64_t kNanosPerMilli = 1'000'000;

// One way to turn movements into an estimate.
class VelocityTrackerStrategy {
 public:
  using Estimator = VelocityTracker::Estimator;
  using Position = VelocityTracker::Position;

  virtual ~VelocityTrackerStrategy() = default;

  virtual void clear() = 0;
  virtual void clearPointers(BitSet32 ids) = 0;
  // `id_bits` holds at most kMaxPointers ids, and `positions` an entry for each.
  virtual void addMovement(int64_t event_time, BitSet32 id_bits,
                           const std::vector<Position>& positions) = 0;
  virtual bool getEstimator(uint32_t id, Estimator* out) const = 0;
};

// Base of the strategies that look back over the latest movements.
class HistoryVelocityTrackerStrategy : public VelocityTrackerStrategy {
 public:
  struct Sample {
    int64_t time;
    Position position;
  };

  void clear() override;
  void clearPointers(BitSet32 ids) override;
  // A movement with the time of the newest one replaces it.
  void addMovement(int64_t event_time, BitSet32 id_bits,
                   const std::vector<Position>& positions) override;

 protected:
  void Append(int64_t event_time, BitSet32 id_bits, const std::vector<Position>& positions);

  // The unbroken run of the pointer's samples within `horizon` of the newest, newest first.
  std::vector<Sample> RecentSamples(uint32_t id, int64_t horizon) const;

 private:
  static constexpr size_t kHistorySize = 20;

  struct Movement {
    int64_t event_time = 0;
    BitSet32 id_bits;
    std::array<Position, VelocityTracker::kMaxPointers> positions;
  };

  void ReplaceNewest(int64_t event_time, BitSet32 id_bits, const std::vector<Position>& positions);

  // A ring, which takes its memory with the first movement: most detectors never see one.
  std::vector<Movement> movements_;
  size_t newest_ = 0;
};

// Fits a polynomial to the last 100 ms.
class LeastSquaresVelocityTrackerStrategy final : public HistoryVelocityTrackerStrategy {
 public:
  enum class Weighting { kNone, kDelta, kCentral, kRecent };

  explicit LeastSquaresVelocityTrackerStrategy(uint32_t degree,
                                               Weighting weighting = Weighting::kNone)
      : degree_(degree), weighting_(weighting) {}

  bool getEstimator(uint32_t id, Estimator* out) const override;

 private:
  double WeightOf(const std::vector<Sample>& samples, size_t index) const;

  const uint32_t degree_;
  const Weighting weighting_;
};

// Treats the content as a mass that the pointer has pushed for the last 100 ms.
class ImpulseVelocityTrackerStrategy final : public HistoryVelocityTrackerStrategy {
 public:
  bool getEstimator(uint32_t id, Estimator* out) const override;
};

// Averages the slopes from the oldest sample of the last 200 ms.
class LegacyVelocityTrackerStrategy final : public HistoryVelocityTrackerStrategy {
 public:
  void addMovement(int64_t event_time, BitSet32 id_bits,
                   const std::vector<Position>& positions) override;
  bool getEstimator(uint32_t id, Estimator* out) const override;
};

// Runs each movement through a low-pass filter and keeps no history.
class IntegratingVelocityTrackerStrategy final : public VelocityTrackerStrategy {
 public:
  explicit IntegratingVelocityTrackerStrategy(uint32_t degree) : degree_(degree) {}

  void clear() override;
  void clearPointers(BitSet32 ids) override;
  void addMovement(int64_t event_time, BitSet32 id_bits,
                   const std::vector<Position>& positions) override;
  bool getEstimator(uint32_t id, Estimator* out) const override;

 private:
  struct Axis {
    float position = 0;
    float velocity = 0;
    float acceleration = 0;
  };
  struct State {
    int64_t update_time = 0;
    uint32_t degree = 0;
    Axis x;
    Axis y;
  };

  void Update(State& state, int64_t event_time, Position position) const;
  void UpdateAxis(Axis& axis, uint32_t state_degree, float position, float seconds) const;

  const uint32_t degree_;
  BitSet32 pointer_id_bits_;
  std::array<State, BitSet32::kCapacity> states_;
};

}  // namespace zxui
