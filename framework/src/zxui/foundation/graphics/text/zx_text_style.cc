/*
 * Builds text styles from optional attributes, each holding a ZXValue, and combines them in two
 * directions. Merge lets the other style's present attributes win, while SetDefaults lets this
 * style's win and is itself built on Merge.
 */
#include "framework/zxui/foundation/graphics/text/zx_text_style.h"

namespace zxui {
namespace {

template <typename T>
void TakeIfPresent(TextStyle::Attribute<T>& own, TextStyle::Attribute<T>& other) {
  // Moves out of `other`, which is why Merge and SetDefaults take their argument by value and use
  // up their own copy.
  if (other) own = std::move(other);
}

// Makes `own` give way to `fallback` for as long as it `is_zero`.
template <typename T>
void FallBackWhileZero(TextStyle::Attribute<T>& own, const TextStyle::Attribute<T>& fallback,
                       bool (*is_zero)(T)) {
  // With either side absent there is nothing to combine: the later Merge supplies a missing own
  // value, and a zero with no fallback stays zero.
  if (!own || !fallback) return;
  own = ZXOperators::Zip<T>(std::move(*own), *fallback, [is_zero](T given, T otherwise) {
    return is_zero(given) ? otherwise : given;
  });
}

}  // namespace

TextStyle::TextStyle() = default;
TextStyle::TextStyle(const TextStyle& other) = default;
TextStyle::TextStyle(TextStyle&& other) noexcept = default;
TextStyle& TextStyle::operator=(const TextStyle& other) = default;
TextStyle& TextStyle::operator=(TextStyle&& other) noexcept = default;
TextStyle::~TextStyle() = default;

const TextStyle& TextStyle::Default() {
  static const TextStyle style =
      TextStyle().Color(Color::Black()).FontSize(TextUnit(14, TextUnitType::Sp));
  return style;
}

TextStyle& TextStyle::Color(ZXValue<zxui::Color> color) {
  color_ = std::move(color);
  return *this;
}

TextStyle& TextStyle::FontSize(ZXValue<TextUnit> size) {
  font_size_ = std::move(size);
  return *this;
}

TextStyle& TextStyle::FontWeight(ZXValue<zxui::FontWeight> weight) {
  font_weight_ = std::move(weight);
  return *this;
}

TextStyle& TextStyle::FontStyle(ZXValue<zxui::FontStyle> style) {
  font_style_ = std::move(style);
  return *this;
}

TextStyle& TextStyle::LetterSpacing(ZXValue<TextUnit> spacing) {
  letter_spacing_ = std::move(spacing);
  return *this;
}

TextStyle& TextStyle::TextAlign(ZXValue<zxui::TextAlign> align) {
  text_align_ = std::move(align);
  return *this;
}

TextStyle& TextStyle::LineHeight(ZXValue<TextUnit> height) {
  line_height_ = std::move(height);
  return *this;
}

TextStyle& TextStyle::FontFamily(ZXValue<zxui::FontFamily> family) {
  font_family_ = std::move(family);
  return *this;
}

TextStyle& TextStyle::Merge(TextStyle other) {
  TakeIfPresent(color_, other.color_);
  TakeIfPresent(font_size_, other.font_size_);
  TakeIfPresent(font_weight_, other.font_weight_);
  TakeIfPresent(font_style_, other.font_style_);
  TakeIfPresent(letter_spacing_, other.letter_spacing_);
  TakeIfPresent(text_align_, other.text_align_);
  TakeIfPresent(line_height_, other.line_height_);
  TakeIfPresent(font_family_, other.font_family_);
  return *this;
}

TextStyle& TextStyle::SetDefaults(TextStyle defaults) {
  // An ARGB of 0 counts as no color, and a font size of 0 as no size: size 0 over a default of 14
  // gives 14. Other attributes keep their zeros. This must run before the Merge below moves the
  // attributes out of this object.
  FallBackWhileZero(
      color_, defaults.color_, +[](zxui::Color color) { return color.argb() == 0; });
  FallBackWhileZero(
      font_size_, defaults.font_size_, +[](TextUnit size) { return size.value == 0; });
  // Merging this style over the defaults, not the reverse, is what gives its own attributes
  // priority.
  defaults.Merge(std::move(*this));
  return *this = std::move(defaults);
}

}  // namespace zxui
