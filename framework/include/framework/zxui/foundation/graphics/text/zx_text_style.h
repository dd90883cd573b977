#pragma once

#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/text/zx_font.h"
#include "framework/zxui/foundation/graphics/text/zx_text_options.h"
#include "framework/zxui/foundation/graphics/text/zx_text_unit.h"
#include "framework/zxui/foundation/reactive/zx_optional_value.h"
#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// The look of a text view. Every attribute is optional, and may be bound to an observable.
class TextStyle {
 public:
  template <typename T>
  using Attribute = ZXOptionalValue<T>;

  TextStyle();
  TextStyle(const TextStyle& other);
  TextStyle(TextStyle&& other) noexcept;
  TextStyle& operator=(const TextStyle& other);
  TextStyle& operator=(TextStyle&& other) noexcept;
  ~TextStyle();

  // Black, 14 sp.
  static const TextStyle& Default();

  TextStyle& Color(ZXValue<zxui::Color> color);
  TextStyle& FontSize(ZXValue<TextUnit> size);
  TextStyle& FontWeight(ZXValue<zxui::FontWeight> weight);
  TextStyle& FontStyle(ZXValue<zxui::FontStyle> style);
  TextStyle& LetterSpacing(ZXValue<TextUnit> spacing);
  TextStyle& TextAlign(ZXValue<zxui::TextAlign> align);
  TextStyle& LineHeight(ZXValue<TextUnit> height);
  TextStyle& FontFamily(ZXValue<zxui::FontFamily> family);

  // Takes every attribute that `other` has.
  TextStyle& Merge(TextStyle other);
  // Takes the attributes that this style lacks. The default colour and font size also stand in
  // whenever this style's own are 0.
  TextStyle& SetDefaults(TextStyle defaults);

  const Attribute<zxui::Color>& color() const { return color_; }
  const Attribute<TextUnit>& font_size() const { return font_size_; }
  const Attribute<zxui::FontWeight>& font_weight() const { return font_weight_; }
  const Attribute<zxui::FontStyle>& font_style() const { return font_style_; }
  const Attribute<TextUnit>& letter_spacing() const { return letter_spacing_; }
  const Attribute<zxui::TextAlign>& text_align() const { return text_align_; }
  const Attribute<TextUnit>& line_height() const { return line_height_; }
  const Attribute<zxui::FontFamily>& font_family() const { return font_family_; }

 private:
  Attribute<zxui::Color> color_;
  Attribute<TextUnit> font_size_;
  Attribute<zxui::FontWeight> font_weight_;
  Attribute<zxui::FontStyle> font_style_;
  Attribute<TextUnit> letter_spacing_;
  Attribute<zxui::TextAlign> text_align_;
  Attribute<TextUnit> line_height_;
  Attribute<zxui::FontFamily> font_family_;
};

}  // namespace zxui
