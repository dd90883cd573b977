#pragma once

#include <cstdint>

namespace zxui {

// How what is drawn (the source) combines with what is already there (the destination).
enum class BlendMode : int32_t {
  kClear,
  kSource,
  kSourceOver,
  kDestinationOver,
  kSourceIn,
  kDestinationIn,
  kSourceOut,
  kDestinationOut,
  kSourceAtop,
  kDestinationAtop,
  kXor,
  kPlus,
  kMultiply,
  kScreen,
  kOverlay,
  kDarken,
  kLighten,
};

}  // namespace zxui
