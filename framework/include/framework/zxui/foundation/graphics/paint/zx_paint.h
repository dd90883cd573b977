#pragma once

#include <cstdint>
#include <memory>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/paint/zx_blend_mode.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

namespace zxui {

class PathEffect;
class Shader;
class SpanStyle;

// How one drawing operation looks. A new paint fills with transparent, without anti-aliasing.
// Copying allocates nothing: the shader, the path effect and the text style are shared.
class Paint {
 public:
  enum class Style : uint8_t { kFill = 1, kStroke, kFillAndStroke };
  enum class Cap : uint8_t { kFlat, kRound, kSquare };
  enum class JoinStyle : uint8_t { kMiter, kBevel, kRound };

  Paint& SetStyle(Style style);
  Paint& SetCap(Cap cap);
  Paint& SetJoinStyle(JoinStyle join_style);
  Paint& SetBlendMode(BlendMode mode);
  Paint& SetFillColor(Color color);
  Paint& SetStrokeColor(Color color);
  Paint& SetStrokeWidth(double width);
  Paint& SetAntiAlias(bool anti_alias);
  // A shader takes the place of both colours.
  Paint& SetShader(std::shared_ptr<const Shader> shader);
  Paint& SetPathEffect(std::shared_ptr<const PathEffect> effect);
  // Takes the colour and the font's size (which should be in sp), weight and style.
  Paint& SetTextStyle(const SpanStyle& style);

  Style style() const { return style_; }
  Cap cap() const { return cap_; }
  JoinStyle join_style() const { return join_style_; }
  BlendMode blend_mode() const { return blend_mode_; }
  Color fill_color() const { return fill_color_; }
  Color stroke_color() const { return stroke_color_; }
  double stroke_width() const { return stroke_width_; }
  bool anti_alias() const { return anti_alias_; }
  // Each is null unless it was set.
  const Shader* shader() const { return extras_ ? extras_->shader.get() : nullptr; }
  const PathEffect* path_effect() const { return extras_ ? extras_->path_effect.get() : nullptr; }
  const SpanStyle* text_style() const { return extras_ ? extras_->text_style.get() : nullptr; }

  // A description for the inspector.
  Variant ToVariant() const;

 private:
  // What few paints have, shared between copies: a plain paint is small, and so is every recorded
  // drawing that holds one.
  struct Extras {
    std::shared_ptr<const Shader> shader;
    std::shared_ptr<const PathEffect> path_effect;
    std::shared_ptr<const SpanStyle> text_style;
  };
  // A copy of the extras for this paint alone to write.
  Extras& WritableExtras();

  Style style_ = Style::kFill;
  Cap cap_ = Cap::kFlat;
  JoinStyle join_style_ = JoinStyle::kMiter;
  bool anti_alias_ = false;
  BlendMode blend_mode_ = BlendMode::kSourceOver;
  Color fill_color_;
  Color stroke_color_;
  double stroke_width_ = 0;
  std::shared_ptr<const Extras> extras_;
};

}  // namespace zxui
