#pragma once

#include <cstdint>

namespace zxui {

// What a parent asks a child about its size before it measures it: a width at a given height, or a
// height at a given width; the least that the child needs, or the most that it can use.
enum class NegotiationMode : int32_t {
  kMinWidth = 0,
  kMaxWidth = 1,
  kMinHeight = 2,
  kMaxHeight = 3,
};

constexpr bool AsksForWidth(NegotiationMode mode) {
  return mode == NegotiationMode::kMinWidth || mode == NegotiationMode::kMaxWidth;
}

constexpr bool AsksForHeight(NegotiationMode mode) {
  return mode == NegotiationMode::kMinHeight || mode == NegotiationMode::kMaxHeight;
}

}  // namespace zxui
