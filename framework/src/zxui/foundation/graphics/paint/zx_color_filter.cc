/*
 * Builds colour filters as variant maps that carry a type; Of() zips a reactive colour and blend
 * mode through Tint(), so both routes yield the same layout.
 */
#include "framework/zxui/foundation/graphics/paint/zx_color_filter.h"

#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

ColorFilter ColorFilter::None() { return ColorFilter(VariantMap{{"type", "none"}}); }

ColorFilter ColorFilter::Tint(Color color, BlendMode mode) {
  return ColorFilter(VariantMap{{"type", "tint"}, {"color", color.argb()}, {"blend_mode", mode}});
}

ZXValue<ColorFilter> ColorFilter::Of(ZXValue<Color> color, ZXValue<BlendMode> mode) {
  return ZXOperators::Zip<ColorFilter>(std::move(color), std::move(mode), &Tint);
}

}  // namespace zxui
