#pragma once

#include <cstdint>
#include <functional>

#include "framework/zxui/foundation/modifier/zx_modifier_local.h"

namespace zxui {

// What a lazy view offers to a search that needs items which it has not laid out.
class BeyondBoundsLayout {
 public:
  enum class Direction : uint32_t {
    kNone = 0,
    kAbove = 1,
    kBelow = 2,
    kLeft = 3,
    kRight = 4,
    kBefore = 5,  // In item order, whatever the orientation.
    kAfter = 6,
  };

  virtual ~BeyondBoundsLayout() = default;

  // Lays out one item after the other beyond the viewport and calls `block` for each, until that
  // returns true or no item is left. The block is told whether there are more.
  virtual void Layout(Direction direction, std::function<bool(bool has_more)> block) = 0;
};

// The key under which a lazy view provides its layout to the focus targets inside it.
extern const ModifierLocal<BeyondBoundsLayout> beyond_bounds_layout_key;

}  // namespace zxui
