#pragma once

#include <optional>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/text/zx_font.h"
#include "framework/zxui/foundation/graphics/text/zx_text_unit.h"

namespace zxui {

// The look of a run of text. What is not set is inherited from the text around it.
class SpanStyle {
 public:
  SpanStyle& Color(zxui::Color color);
  SpanStyle& FontSize(TextUnit size);
  SpanStyle& FontWeight(zxui::FontWeight weight);
  SpanStyle& FontStyle(zxui::FontStyle style);
  SpanStyle& LetterSpacing(TextUnit spacing);
  // Takes from `defaults` whatever is not set here.
  void SetDefaults(const SpanStyle& defaults);

  const std::optional<zxui::Color>& color() const { return color_; }
  const std::optional<TextUnit>& font_size() const { return font_size_; }
  const std::optional<zxui::FontWeight>& font_weight() const { return font_weight_; }
  const std::optional<zxui::FontStyle>& font_style() const { return font_style_; }
  const std::optional<TextUnit>& letter_spacing() const { return letter_spacing_; }

  // The variant form is a map of what is set, under the names of the getters.
  static SpanStyle From(const Variant& variant);
  Variant ToVariant() const;

  bool operator==(const SpanStyle&) const = default;

 private:
  std::optional<zxui::Color> color_;
  std::optional<TextUnit> font_size_;
  std::optional<zxui::FontWeight> font_weight_;
  std::optional<zxui::FontStyle> font_style_;
  std::optional<TextUnit> letter_spacing_;
};

}  // namespace zxui
