/*
 * Turns colours to and from text and variants and makes blended or faded copies, all around one
 * 32-bit ARGB number. Parse() and From() both end in this packed form, which ToVariant() hands on
 * unchanged.
 */
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

#include <cstdio>
#include <sstream>

#include "base/log.h"

namespace zxui {

Color Color::Parse(const std::string& text, Color fallback) {
  constexpr size_t kRgbDigits = 6;
  if (text.size() < kRgbDigits) {
    KLOG(kError) << "illegal color: " << text;
    return fallback;
  }
  const std::string digits = text.starts_with('#') ? text.substr(1) : text;
  uint32_t number = 0;
  std::istringstream(digits) >> std::hex >> number;
  // Six digits carry no alpha, so the colour is made opaque: "#FF8000" gives 0xFFFF8000, while
  // "80FF8000" keeps its own alpha of 0x80.
  return digits.size() == kRgbDigits ? Color(number).WithAlpha(0xFF) : Color(number);
}

Color Color::BlendARGB(Color from, Color to, float fraction) {
  // Written as a step from `a`, so that a channel that both share is not rounded down.
  const auto blend = [fraction](int a, int b) {
    // The cast to int drops the fraction: from 0 to 255 at 0.5 is 127.5 and gives 127.
    return static_cast<uint8_t>(static_cast<int>(a + (b - a) * double{fraction}));
  };
  return FromARGB(blend(from.alpha(), to.alpha()), blend(from.red(), to.red()),
                  blend(from.green(), to.green()), blend(from.blue(), to.blue()));
}

Color Color::WithOpacity(double opacity) const {
  if (opacity >= 1) return WithAlpha(0xFF);
  // A NaN opacity fails both comparisons and ends as alpha 0.
  return WithAlpha(opacity > 0 ? static_cast<uint8_t>(opacity * 255) : 0);
}

Color Color::From(const Variant& variant) { return variant.AsUint32(); }

Variant Color::ToVariant() const { return argb_; }

std::string Color::ToString() const {
  char text[sizeof("Color(0x00000000)")];
  std::snprintf(text, sizeof(text), "Color(0x%08x)", argb_);
  return text;
}

}  // namespace zxui
