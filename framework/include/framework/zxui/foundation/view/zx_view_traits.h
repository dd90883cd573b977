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

  constexpr ViewTraits(Trait trait = kNone) : bits_(trait) {}

  constexpr bool Check(Trait trait) const { return (bits_ & trait) == trait; }
  constexpr void Set(Trait trait, bool on = true) { bits_ = on ? bits_ | trait : bits_ & ~trait; }
  constexpr void Unset(Trait trait) { Set(trait, false); }
  constexpr ViewTraits MoveWithSet(Trait trait) const { return Trait(bits_ | trait); }
  constexpr ViewTraits MoveWithUnSet(Trait trait) const { return Trait(bits_ & ~trait); }
  constexpr uint32_t AsUint32() const { return bits_; }

 private:
  uint32_t bits_;
};

}  // namespace zxui
