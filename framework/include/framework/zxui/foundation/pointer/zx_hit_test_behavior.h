#pragma once

#include <cstdint>

namespace zxui {

// How a pointer-input node widens the hit test. A speculative hit counts only when something after
// the node is hit too.
struct HitTestBehavior {
  // What a pointer outside the node does. Nodes further in inherit this unless they set their own.
  enum class OutOfBounds : int32_t {
    Ignore = 0,             // It misses the node and all that is inside it.
    PassThrough = 1,        // It misses the node, but what is inside is still tested.
    HitAndPassThrough = 2,  // It hits the node speculatively.
  };

  enum class InBounds : int32_t {
    Hit = 0,          // The node is tested against its bounds.
    Speculative = 1,  // The node is hit speculatively wherever the pointer is.
  };

  static constexpr HitTestBehavior Default() { return {}; }

  OutOfBounds out_of_bounds = OutOfBounds::Ignore;
  InBounds in_bounds = InBounds::Hit;
};

}  // namespace zxui
