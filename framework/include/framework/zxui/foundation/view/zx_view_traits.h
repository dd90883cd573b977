#pragma once

#include <cstdint>

namespace zxui {

// What kind of view a view is, and what it is going through.
class ViewTraits {
 public:
  enum Trait : uint32_t {
    kNone = 0,
    kRoot = 1,
    kConcrete = 2,     // backed by a native view
    kContentable = 4,  // builds children
    kSelfDrawing = 8,  // `PerformDraw` has something to draw
    kAncestorHidden = 256,
    kHiddenAggregated = 512,  // it or an ancestor is hidden
    kMounting = 1024,
    kUnmounting = 2048,
    kDisposed = 4096,
  };

  constexpr ViewTraits(Trait trait = kNone) : bits_(static_cast<uint16_t>(trait)) {}

  constexpr bool Check(Trait trait) const { return (bits_ & trait) == trait; }
  constexpr void Set(Trait trait, bool on = true) {
    bits_ = static_cast<uint16_t>(on ? bits_ | trait : bits_ & ~trait);
  }
  constexpr void Unset(Trait trait) { Set(trait, false); }
  constexpr ViewTraits MoveWithSet(Trait trait) const { return Trait(bits_ | trait); }
  constexpr ViewTraits MoveWithUnSet(Trait trait) const { return Trait(bits_ & ~trait); }
  constexpr uint32_t AsUint32() const { return bits_; }

 private:
  // Every trait fits, in the little room that each view has for it.
  uint16_t bits_;
};

static_assert(ViewTraits::kDisposed <= UINT16_MAX);

}  // namespace zxui
