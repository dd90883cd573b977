#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace kelmar::test {

// Random choices that depend on the seed alone, whichever standard library makes them.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}

  int Below(size_t limit) { return static_cast<int>(engine_() % limit); }
  // Both ends are included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool OneIn(int times) { return Below(times) == 0; }

  // `choices` must not be empty.
  template <typename Range>
  decltype(auto) Pick(Range& choices) {
    return choices[Below(std::size(choices))];
  }
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

 private:
  std::mt19937 engine_;
};

}  // namespace kelmar::test
