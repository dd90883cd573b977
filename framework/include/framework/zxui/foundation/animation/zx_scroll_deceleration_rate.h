#pragma once

#include <cstdint>

namespace zxui {

// How quickly a fling comes to rest.
enum class ScrollDecelerationRate : int32_t {
  kNormal = 0,  // By friction alone.
  kFast = 1,    // With a constant deceleration as well.
};

}  // namespace zxui
