#pragma once

#include <cstdint>

namespace zxui {

// The kind and the state of a layout node, as a set of bits.
class LayoutNodeTraits {
 public:
  enum Trait : uint32_t {
    // Given by the view.
    kRoot = 1 << 0,
    kContentable = 1 << 1,
    kNotContentable = 1 << 2,
    kRootNode = 1 << 3,

    kHidden = 1 << 4,
    kNeedsMeasure = 1 << 5,
    kNeedsPlace = 1 << 6,
    // The view is building its content; requests wait until it is done.
    kConstructingContent = 1 << 7,
    kMeasuring = 1 << 8,
    kPlacing = 1 << 9,
    kDestroyed = 1 << 10,
    // The parent's running measure pass has yet to measure this node.
    kQueuedByParent = 1 << 11,
    // This node or an ancestor is hidden.
    kHiddenAggregated = 1 << 12,
    // This node or an ancestor is hidden without keeping its size.
    kGoneAggregated = 1 << 13,
    // One of the node's own elements wants to hear of moves in the root, or on the screen.
    kInRootAware = 1 << 14,
    kOnScreenAware = 1 << 15,
    // The running measure is for new constraints alone: nothing of the node changed since the last.
    kNewConstraintsOnly = 1 << 16,
  };

  constexpr LayoutNodeTraits() = default;
  constexpr explicit LayoutNodeTraits(Trait trait) : bits_(trait) {}

  constexpr LayoutNodeTraits& Set(Trait trait) {
    bits_ |= trait;
    return *this;
  }
  constexpr LayoutNodeTraits& Unset(Trait trait) {
    bits_ &= ~trait;
    return *this;
  }
  // These traits with `trait` added.
  constexpr LayoutNodeTraits MoveWithSet(Trait trait) const {
    return LayoutNodeTraits(*this).Set(trait);
  }

  constexpr bool Check(Trait trait) const { return (bits_ & trait) == trait; }
  constexpr uint32_t AsUint32() const { return bits_; }

 private:
  uint32_t bits_ = 0;
};

}  // namespace zxui
