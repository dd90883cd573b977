/*
 * Holds optional text attributes for a span, set through chained setters. An attribute that was
 * never set stays distinct from one set to any value, and SetDefaults and both Variant conversions
 * keep that distinction.
 */
#include "framework/zxui/foundation/graphics/text/zx_span_style.h"

namespace zxui {

SpanStyle& SpanStyle::Color(zxui::Color color) {
  color_ = color;
  return *this;
}

SpanStyle& SpanStyle::FontSize(TextUnit size) {
  font_size_ = size;
  return *this;
}

SpanStyle& SpanStyle::FontWeight(zxui::FontWeight weight) {
  font_weight_ = weight;
  return *this;
}

SpanStyle& SpanStyle::FontStyle(zxui::FontStyle style) {
  font_style_ = style;
  return *this;
}

SpanStyle& SpanStyle::LetterSpacing(TextUnit spacing) {
  letter_spacing_ = spacing;
  return *this;
}

// Fills only the gaps: an attribute already set wins even if its value is zero, and one that is
// unset on both sides stays unset.
void SpanStyle::SetDefaults(const SpanStyle& defaults) {
  if (!color_) color_ = defaults.color_;
  if (!font_size_) font_size_ = defaults.font_size_;
  if (!font_weight_) font_weight_ = defaults.font_weight_;
  if (!font_style_) font_style_ = defaults.font_style_;
  if (!letter_spacing_) letter_spacing_ = defaults.letter_spacing_;
}

SpanStyle SpanStyle::From(const Variant& variant) {
  const VariantMap& form = variant.AsMap();
  SpanStyle style;
  if (const Variant* color = form.Find("color")) style.Color(Color::From(*color));
  if (const Variant* size = form.Find("font_size")) style.FontSize(TextUnit::From(*size));
  if (const Variant* weight = form.Find("font_weight")) style.FontWeight(FontWeight::From(*weight));
  if (const Variant* slant = form.Find("font_style")) {
    // The qualified name is needed because inside SpanStyle a plain FontStyle finds the setter,
    // not the enum.
    style.FontStyle(slant->AsEnum<zxui::FontStyle>());
  }
  if (const Variant* spacing = form.Find("letter_spacing")) {
    style.LetterSpacing(TextUnit::From(*spacing));
  }
  return style;
}

Variant SpanStyle::ToVariant() const {
  // Unset attributes write no key, which is how From knows to leave them unset; a style with
  // nothing set becomes an empty map.
  VariantMap form;
  if (color_) form["color"] = color_->ToVariant();
  if (font_size_) form["font_size"] = font_size_->ToVariant();
  if (font_weight_) form["font_weight"] = font_weight_->ToVariant();
  if (font_style_) form["font_style"] = *font_style_;
  if (letter_spacing_) form["letter_spacing"] = letter_spacing_->ToVariant();
  return form;
}

}  // namespace zxui
