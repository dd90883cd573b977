#pragma once

#include <type_traits>

namespace base {

// A set of the single-bit enumerators of `Enum`.
template <typename Enum>
class Flags {
 public:
  using Bits = std::underlying_type_t<Enum>;

  constexpr Flags() = default;
  constexpr Flags(Enum flag) : bits_(static_cast<Bits>(flag)) {}
  static constexpr Flags FromBits(Bits bits) { return Flags(static_cast<Enum>(bits)); }

  constexpr Bits bits() const { return bits_; }
  constexpr bool empty() const { return bits_ == 0; }
  // Whether any, or all, of `flags` are in the set.
  constexpr bool Has(Flags flags) const { return (bits_ & flags.bits_) != 0; }
  constexpr bool HasAll(Flags flags) const { return (bits_ & flags.bits_) == flags.bits_; }

  constexpr void Set(Flags flags, bool on = true) { *this = on ? *this | flags : Without(flags); }
  constexpr void Clear(Flags flags) { Set(flags, false); }
  constexpr Flags Without(Flags flags) const { return FromBits(bits_ & ~flags.bits_); }

  constexpr Flags& operator|=(Flags flags) { return *this = *this | flags; }
  friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(a.bits_ & b.bits_); }
  friend constexpr bool operator==(Flags, Flags) = default;

 private:
  Bits bits_ = 0;
};

}  // namespace base

// Written after an enumeration, in its namespace: lets `a | b` of two enumerators give their set.
#define KELMAR_FLAGS(Enum) \
  constexpr ::base::Flags<Enum> operator|(Enum a, Enum b) { return ::base::Flags<Enum>(a) | b; }
