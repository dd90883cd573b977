#pragma once

#include <cstdint>

#include "base/variant.h"

namespace zxui {

class Density;

enum class TextUnitType : int32_t {
  Unspecified,
  Sp,  // Scaled by the user's font scale.
  Em,  // Relative to the font's size.
};

// A font size, a line height or a letter spacing.
struct TextUnit {
  constexpr TextUnit() = default;
  constexpr TextUnit(double value, TextUnitType type = TextUnitType::Sp)
      : value(value), type(type) {}

  constexpr bool isUnspecified() const { return type == TextUnitType::Unspecified; }
  constexpr bool isSp() const { return type == TextUnitType::Sp; }
  constexpr bool isEm() const { return type == TextUnitType::Em; }
  // This unit, or `other` if this one is unspecified.
  constexpr TextUnit TakeOr(const TextUnit& other) const { return isUnspecified() ? other : *this; }

  // Pixels of an sp unit, under `density` or under the innermost density scope. Without a density
  // every conversion logs an error and passes the number through.
  double ToPx() const;
  double ToPx(Density* density) const;
  // Whole pixels; halves round up.
  double RoundToPx() const;
  double RoundToPx(Density* density) const;
  static TextUnit FromPx(double px, Density* density = nullptr);

  // The variant form is {"value", "type"}.
  static TextUnit From(const Variant& variant);
  Variant ToVariant() const;

  constexpr TextUnit operator-() const { return {-value, type}; }
  constexpr TextUnit operator*(double factor) const { return {value * factor, type}; }
  constexpr TextUnit operator/(double divisor) const { return {value / divisor, type}; }
  constexpr bool operator==(const TextUnit&) const = default;

  double value = 0;
  TextUnitType type = TextUnitType::Unspecified;
};

}  // namespace zxui
