#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace zxui {

class VelocityTrackerStrategy;

// A set of the pointer ids 0 to 31. Id 0 is the most significant bit.
struct BitSet32 {
  static constexpr uint32_t kCapacity = 32;
  static constexpr uint32_t BitFor(uint32_t id) { return 0x80000000u >> (id % kCapacity); }

  bool isEmpty() const { return value == 0; }
  uint32_t count() const { return static_cast<uint32_t>(std::popcount(value)); }
  bool has(uint32_t id) const { return id < kCapacity && (value & BitFor(id)); }
  void markBit(uint32_t id) { value |= BitFor(id); }
  void clearBits(BitSet32 ids) { value &= ~ids.value; }

  // The lowest and the highest id of a set that is not empty.
  uint32_t firstMarkedBit() const { return static_cast<uint32_t>(std::countl_zero(value)); }
  void clearLastMarkedBit() { value &= value - 1; }

  // How many lower ids the set holds: the place of `id` in a list of positions.
  uint32_t getIndexOfBit(uint32_t id) const { return BitSet32{value & ~(~0u >> id)}.count(); }

  uint32_t value = 0;
};

// Estimates each pointer's velocity from its recent positions, for the fling at the end of a drag.
// Times are nanoseconds, positions pixels and velocities pixels per second.
class VelocityTracker {
 public:
  enum class Strategy : int32_t {
    kDefault = -1,
    kImpulse = 0,
    kLeastSquares1 = 1,  // The digit is the degree of the fitted polynomial.
    kLeastSquares2 = 2,
    kLeastSquares3 = 3,
    kWeightedDelta = 4,    // Degree 2; samples that come in a burst count less.
    kWeightedCentral = 5,  // Degree 2; the newest and the oldest samples count less.
    kWeightedRecent = 6,   // Degree 2; old samples count less.
    kIntegrating1 = 7,
    kIntegrating2 = 8,
    kLegacy = 9,
  };
  static constexpr Strategy DEFAULT_STRATEGY = Strategy::kLeastSquares2;

  // Of more pointers than this, those with the highest ids are ignored.
  static constexpr uint32_t kMaxPointers = 16;
  static constexpr int32_t kNoPointer = -1;

  struct Position {
    float x = 0;
    float y = 0;
  };

  // The position t seconds after `time` is coeff[0] + coeff[1] t + coeff[2] t^2 ...
  struct Estimator {
    using Coefficients = std::array<float, 5>;

    int64_t time = 0;
    Coefficients x_coeff{};
    Coefficients y_coeff{};
    uint32_t degree = 0;
    float confidence = 0;  // From 0, no fit, to 1, a perfect one.
  };

  // An unknown strategy falls back to DEFAULT_STRATEGY.
  explicit VelocityTracker(Strategy strategy = Strategy::kDefault);
  ~VelocityTracker();

  // `positions` has one entry for each id, in increasing id order.
  void addMovement(int64_t event_time, BitSet32 id_bits, const std::vector<Position>& positions);
  void clear();
  void clearPointers(BitSet32 ids);

  bool getEstimator(uint32_t id, Estimator* out) const;
  // Writes zeros and returns false when too little is known about the pointer.
  bool getVelocity(uint32_t id, float* vx, float* vy) const;

  int32_t getActivePointerId() const { return active_pointer_id_; }
  BitSet32 getCurrentPointerIdBits() const { return current_pointer_id_bits_; }

 private:
  static std::unique_ptr<VelocityTrackerStrategy> createStrategy(Strategy strategy);
  void KeepActivePointerValid();

  int64_t last_event_time_ = 0;
  BitSet32 current_pointer_id_bits_;
  int32_t active_pointer_id_ = kNoPointer;
  std::unique_ptr<VelocityTrackerStrategy> strategy_;
};

}  // namespace zxui
