#pragma once

#include <memory>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/paint/zx_shader.h"

namespace zxui {

class Paint;

// A way to colour an area or a line, independent of its size and of the density.
class IBrush {
 public:
  virtual ~IBrush() = default;

  // Prepares `paint` for drawing a figure that occupies `rect`.
  virtual void ApplyTo(const Rect& rect, Paint& paint) const = 0;
};

// The brush that views take: a colour, a gradient or dashes. Copies share one implementation.
class Brush final : public IBrush {
 public:
  using TileMode = Shader::TileMode;

  // A brush without an implementation leaves a paint unchanged.
  explicit Brush(std::shared_ptr<IBrush> impl = nullptr) : impl_(std::move(impl)) {}

  // Sets both the fill and the stroke colour.
  static Brush SolidColor(Color color);
  // Sets the dash pattern (on, off, on, off...) and the stroke colour.
  static Brush Dashed(Color color, std::vector<Dp> intervals, Dp phase = {});

  // Gradients run between two points: pixels from the figure's top-left corner, or fractions of its
  // size. An infinite coordinate means the right or bottom edge. Colours are evenly spaced, and
  // there must be two at least.
  static Brush LinearGradient(const std::vector<Color>& colors, Offset start, Offset end,
                              TileMode mode = TileMode::kPad);
  static Brush LinearGradient(const std::vector<Color>& colors, RatioOffset start, RatioOffset end,
                              TileMode mode = TileMode::kPad);
  static Brush LinearGradient(const std::vector<Shader::ColorStop>& stops, Offset start, Offset end,
                              TileMode mode = TileMode::kPad);
  static Brush LinearGradient(const std::vector<Shader::ColorStop>& stops, RatioOffset start,
                              RatioOffset end, TileMode mode = TileMode::kPad);
  static Brush HorizontalGradient(const std::vector<Color>& colors, double start_x = 0,
                                  double end_x = Offset::Infinite().x,
                                  TileMode mode = TileMode::kPad);
  static Brush VerticalGradient(const std::vector<Color>& colors, double start_y = 0,
                                double end_y = Offset::Infinite().y,
                                TileMode mode = TileMode::kPad);
  // A transparent gradient, which stands in for an invalid one.
  static Brush DefaultGradient();

  void ApplyTo(const Rect& rect, Paint& paint) const override;

  // The variant holds the live implementation, so it is valid only inside this process.
  static Brush From(const Variant& variant);
  Variant ToVariant() const;

  // Whether both share one implementation.
  bool operator==(const Brush& other) const { return impl_ == other.impl_; }

 private:
  std::shared_ptr<IBrush> impl_;
};

}  // namespace zxui
