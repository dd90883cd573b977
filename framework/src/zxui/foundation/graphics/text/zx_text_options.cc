/*
 * Converts line-break options and text shadows to and from Variant maps, with matching keys in
 * both directions.
 */
#include "framework/zxui/foundation/graphics/text/zx_text_options.h"

namespace zxui {

TextLineBreak TextLineBreak::From(const Variant& variant) {
  return Of(variant.Get("word_break").AsEnum<WordBreak>(),
            variant.Get("strategy").AsEnum<Strategy>(),
            variant.Get("strictness").AsEnum<Strictness>());
}

Variant TextLineBreak::ToVariant() const {
  return VariantMap{
      {"strategy", strategy_}, {"strictness", strictness_}, {"word_break", word_break_}};
}

TextShadow TextShadow::From(const Variant& variant) {
  return {Dp::From(variant.Get("radius")), Dp::From(variant.Get("dx")), Dp::From(variant.Get("dy")),
          Color::From(variant.Get("color"))};
}

Variant TextShadow::ToVariant() const {
  // Lengths go out as bare numbers without a unit, because From reads them back as Dp; the color
  // goes out as its ARGB number.
  return VariantMap{
      {"color", color.argb()}, {"dx", dx.value}, {"dy", dy.value}, {"radius", radius.value}};
}

}  // namespace zxui
