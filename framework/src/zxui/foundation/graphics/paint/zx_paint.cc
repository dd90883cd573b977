/*
 * Collects how a shape or text is drawn and writes it out as a variant. The plain settings are
 * fields of the paint itself, while shader, path effect and text style sit in a shared block that
 * exists only once one of them is set. Setters return the paint, so calls can be chained, and
 * ToVariant() leaves out the colours that the style does not use.
 */
#include "framework/zxui/foundation/graphics/paint/zx_paint.h"

#include "base/log.h"
#include "framework/zxui/foundation/graphics/paint/zx_path_effect.h"
#include "framework/zxui/foundation/graphics/paint/zx_shader.h"
#include "framework/zxui/foundation/graphics/text/zx_span_style.h"

namespace zxui {

// Replaces the block with a fresh copy before any write, because copies of a paint may share it
// and must not see the change. The reference stays valid until the next call, as `extras_` then
// lets go of this copy.
Paint::Extras& Paint::WritableExtras() {
  auto copy = extras_ ? std::make_shared<Extras>(*extras_) : std::make_shared<Extras>();
  Extras& writable = *copy;
  extras_ = std::move(copy);
  return writable;
}

Paint& Paint::SetStyle(Style style) {
  style_ = style;
  return *this;
}

Paint& Paint::SetCap(Cap cap) {
  cap_ = cap;
  return *this;
}

Paint& Paint::SetJoinStyle(JoinStyle join_style) {
  join_style_ = join_style;
  return *this;
}

Paint& Paint::SetBlendMode(BlendMode mode) {
  blend_mode_ = mode;
  return *this;
}

Paint& Paint::SetFillColor(Color color) {
  fill_color_ = color;
  return *this;
}

Paint& Paint::SetStrokeColor(Color color) {
  stroke_color_ = color;
  return *this;
}

Paint& Paint::SetStrokeWidth(double width) {
  stroke_width_ = width;
  return *this;
}

Paint& Paint::SetAntiAlias(bool anti_alias) {
  anti_alias_ = anti_alias;
  return *this;
}

Paint& Paint::SetShader(std::shared_ptr<const Shader> shader) {
  // Clearing a shader that was never set needs no block, so none is allocated.
  if (!shader && !extras_) return *this;
  WritableExtras().shader = std::move(shader);
  return *this;
}

Paint& Paint::SetPathEffect(std::shared_ptr<const PathEffect> effect) {
  if (!effect && !extras_) return *this;
  WritableExtras().path_effect = std::move(effect);
  return *this;
}

Paint& Paint::SetTextStyle(const SpanStyle& style) {
  // Only colour, weight, font style and size are carried over; whatever else the given style holds
  // does not reach the paint.
  auto kept = std::make_shared<SpanStyle>();
  if (style.color()) kept->Color(*style.color());
  if (style.font_weight()) kept->FontWeight(*style.font_weight());
  if (style.font_style()) kept->FontStyle(*style.font_style());
  if (style.font_size()) {
    if (!style.font_size()->isSp()) KLOG(kError) << "only support sp";
    kept->FontSize(*style.font_size());
  }
  WritableExtras().text_style = std::move(kept);
  return *this;
}

Variant Paint::ToVariant() const {
  Variant form = VariantMap{{"style", style_},
                            {"cap", cap_},
                            {"join_style", join_style_},
                            {"blend_mode", blend_mode_},
                            {"anti_alias", anti_alias_}};
  if (const SpanStyle* style = text_style()) form.Set("text_style", style->ToVariant());
  if (const Shader* kept = shader()) form.Set("shader", kept->ToVariant());
  if (const PathEffect* effect = path_effect()) form.Set("path_effect", effect->ToVariant());
  // A pure fill thus has no stroke keys and a pure stroke no fill colour; a style that is neither
  // gets all three.
  if (style_ != Style::kStroke) form.Set("fill_color", fill_color_.argb());
  if (style_ != Style::kFill) {
    form.Set("stroke_color", stroke_color_.argb());
    form.Set("stroke_width", stroke_width_);
  }
  return form;
}

}  // namespace zxui
