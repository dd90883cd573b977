/*
 * Keeps each colour under its token as a plain ARGB number and turns that number back into a
 * `Color` on reading.
 */
#include "framework/zxui/foundation/theme/zx_color_scheme.h"

namespace zxui {

Color ColorScheme::GetColorByToken(const char* token) const { return colors_.GetUint32(token); }

ColorScheme& ColorScheme::SetColorByToken(const char* token, const Color& color) {
  colors_.Set(token, color.argb());
  return *this;
}

}  // namespace zxui
