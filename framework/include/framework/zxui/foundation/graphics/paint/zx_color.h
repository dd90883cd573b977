#pragma once

#include <cstdint>
#include <string>

#include "base/variant.h"

namespace zxui {

// A colour as 0xAARRGGBB. The default is transparent.
class Color {
 public:
  constexpr Color() = default;
  constexpr Color(uint32_t argb) : argb_(argb) {}

  static constexpr Color FromARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t{a} << 24 | uint32_t{r} << 16 | uint32_t{g} << 8 | b;
  }
  static constexpr Color FromRGB(uint8_t r, uint8_t g, uint8_t b) {
    return FromARGB(0xFF, r, g, b);
  }
  // Reads "#RRGGBB" or "#AARRGGBB"; the "#" is optional. A text too short for either is logged and
  // gives `fallback`.
  static Color Parse(const std::string& text, Color fallback = Transparent());
  // The colour at `fraction` of the way from `from` to `to`, channel by channel.
  static Color BlendARGB(Color from, Color to, float fraction);

  static constexpr Color Transparent() { return 0; }
  static constexpr Color Black() { return 0xFF000000; }
  static constexpr Color DarkGray() { return 0xFF444444; }
  static constexpr Color Gray() { return 0xFF888888; }
  static constexpr Color LightGray() { return 0xFFCCCCCC; }
  static constexpr Color White() { return 0xFFFFFFFF; }
  static constexpr Color Red() { return 0xFFFF0000; }
  static constexpr Color Green() { return 0xFF00FF00; }
  static constexpr Color Blue() { return 0xFF0000FF; }
  static constexpr Color Yellow() { return 0xFFFFFF00; }
  static constexpr Color Cyan() { return 0xFF00FFFF; }
  static constexpr Color Magenta() { return 0xFFFF00FF; }

  constexpr uint32_t argb() const { return argb_; }
  constexpr uint8_t alpha() const { return static_cast<uint8_t>(argb_ >> 24); }
  constexpr uint8_t red() const { return static_cast<uint8_t>(argb_ >> 16); }
  constexpr uint8_t green() const { return static_cast<uint8_t>(argb_ >> 8); }
  constexpr uint8_t blue() const { return static_cast<uint8_t>(argb_); }

  // The same colour with another alpha, given as a byte or as a fraction from 0 to 1.
  constexpr Color WithAlpha(uint8_t a) const { return FromARGB(a, red(), green(), blue()); }
  Color WithOpacity(double opacity) const;

  // The variant form is the unsigned 32-bit number.
  static Color From(const Variant& variant);
  Variant ToVariant() const;
  // "Color(0xaarrggbb)"
  std::string ToString() const;

  constexpr bool operator==(const Color&) const = default;

 private:
  uint32_t argb_ = 0;
};

}  // namespace zxui
