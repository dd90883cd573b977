/*
 * Sets up a Paint for solid colours, linear gradients and dashed strokes. A Brush is a thin handle
 * on a shared IBrush; its factories choose the implementation and ApplyTo forwards to it.
 * Gradients and dashes go through base classes that build a shader or path effect on first use and
 * reuse it until the inputs they track change. Copies of a Brush that share an implementation
 * share this cache as well.
 */
#include "framework/zxui/foundation/graphics/paint/zx_brush.h"

#include <limits>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/paint/zx_paint.h"
#include "framework/zxui/foundation/graphics/paint/zx_path_effect.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"

namespace zxui {

// The base of brushes that paint with a shader. It is kept while the rectangle stays the same.
class ShaderBrush : public IBrush {
 public:
  void ApplyTo(const Rect& rect, Paint& paint) const override;

 protected:
  // Called only on a cache miss, so the result may depend on the rectangle and on fields that stay
  // fixed, and on nothing else that can change between draws.
  virtual std::shared_ptr<const Shader> CreateShader(const Rect& rect) const = 0;

 private:
  // Mutable because ApplyTo is const yet refreshes the cache. No lock guards it, so calls on one
  // shared brush must not overlap.
  mutable std::shared_ptr<const Shader> shader_;
  mutable Rect rect_;
};

// The base of brushes that stroke with a path effect. It is kept while the rectangle and the
// density stay the same.
class PathEffectBrush : public IBrush {
 public:
  void ApplyTo(const Rect& rect, Paint& paint) const override;

 protected:
  // As with CreateShader, but the result may also depend on the density, which is part of this
  // cache's key.
  virtual std::shared_ptr<const PathEffect> CreatePathEffect(const Rect& rect) const = 0;

 private:
  mutable std::shared_ptr<const PathEffect> effect_;
  mutable double density_ = 0;
  mutable Rect rect_;
};

namespace {

using ColorStops = std::vector<Shader::ColorStop>;

class ZXSolidColorBrush final : public IBrush {
 public:
  explicit ZXSolidColorBrush(Color color) : color_(color) {}

  // Sets both inks, so the colour holds whether the paint then strokes or fills. There is nothing
  // costly to keep, hence no cache.
  void ApplyTo(const Rect&, Paint& paint) const override {
    paint.SetStrokeColor(color_).SetFillColor(color_);
  }

 private:
  Color color_;
};

class LinearGradientImpl final : public ShaderBrush {
 public:
  LinearGradientImpl(ColorStops stops, Offset start, Offset end, Shader::TileMode mode)
      : stops_(std::move(stops)), start_(start), end_(end), mode_(mode) {}
  // Stores the ratios in the same two Offset fields; relative_ alone tells them from pixels.
  LinearGradientImpl(ColorStops stops, RatioOffset start, RatioOffset end, Shader::TileMode mode)
      : LinearGradientImpl(std::move(stops), Offset(start.x, start.y), Offset(end.x, end.y), mode) {
    // Set in the body because a delegating constructor can't also initialise members.
    relative_ = true;
  }

 private:
  // Turns the stored points into the rectangle's own coordinates, so one brush can serve
  // rectangles of different places and sizes.
  std::shared_ptr<const Shader> CreateShader(const Rect& rect) const override {
    return std::make_shared<LinearGradientShader>(Locate(start_, rect), Locate(end_, rect), stops_,
                                                  mode_);
  }

  Offset Locate(Offset point, const Rect& rect) const {
    return {Locate(point.x, rect.left, rect.right), Locate(point.y, rect.top, rect.bottom)};
  }

  // Between edges 100 and 300, a relative 0.25 gives 150 and an absolute 25 gives 125.
  double Locate(double coordinate, double near_edge, double far_edge) const {
    // Infinity stands for the far edge in both modes. It is tested first because scaling it by an
    // empty rectangle's zero extent would give NaN.
    if (coordinate == std::numeric_limits<double>::infinity()) return far_edge;
    return near_edge + (relative_ ? coordinate * (far_edge - near_edge) : coordinate);
  }

  ColorStops stops_;
  Offset start_;
  Offset end_;
  Shader::TileMode mode_;
  bool relative_ = false;
};

class DashPathEffectShaderImpl final : public PathEffectBrush {
 public:
  DashPathEffectShaderImpl(Color color, std::vector<Dp> intervals, Dp phase)
      : color_(color), intervals_(std::move(intervals)), phase_(phase) {}

  void ApplyTo(const Rect& rect, Paint& paint) const override {
    // The base sets only the path effect, so the colour is added on every call, whether or not the
    // effect came from the cache.
    PathEffectBrush::ApplyTo(rect, paint);
    paint.SetStrokeColor(color_);
  }

 private:
  std::shared_ptr<const PathEffect> CreatePathEffect(const Rect&) const override {
    std::vector<double> intervals;
    intervals.reserve(intervals_.size());
    // Dashes are rounded to whole pixels, which ties the effect to the density: 3 dp at density
    // 1.5 is 4.5 and becomes 5.
    for (Dp interval : intervals_) intervals.push_back(interval.RoundToPx());
    return std::make_shared<DashPathEffect>(std::move(intervals), phase_.RoundToPx());
  }

  Color color_;
  std::vector<Dp> intervals_;
  Dp phase_;
};

// Guards SpreadEvenly, where one colour would divide by zero and an empty list would wrap the
// unsigned subtraction.
bool CheckColorCount(size_t count) {
  if (count < 2) KLOG(kError) << "gradient should has tow colors at least.";
  return count >= 2;
}

ColorStops SpreadEvenly(const std::vector<Color>& colors) {
  const auto last = static_cast<double>(colors.size() - 1);
  ColorStops stops;
  stops.reserve(colors.size());
  // The size before the push is the index of the current colour, so three colours land at 0, 0.5
  // and 1.
  for (Color color : colors) stops.push_back({static_cast<double>(stops.size()) / last, color});
  return stops;
}

}  // namespace

Brush Brush::SolidColor(Color color) { return Brush(std::make_shared<ZXSolidColorBrush>(color)); }

Brush Brush::Dashed(Color color, std::vector<Dp> intervals, Dp phase) {
  return Brush(std::make_shared<DashPathEffectShaderImpl>(color, std::move(intervals), phase));
}

Brush Brush::LinearGradient(const std::vector<Color>& colors, Offset start, Offset end,
                            TileMode mode) {
  // Too few colours give a transparent gradient instead of a failure. That fallback passes two
  // colours itself, so the calls don't loop.
  if (!CheckColorCount(colors.size())) return DefaultGradient();
  return LinearGradient(SpreadEvenly(colors), start, end, mode);
}

Brush Brush::LinearGradient(const std::vector<Color>& colors, RatioOffset start, RatioOffset end,
                            TileMode mode) {
  if (!CheckColorCount(colors.size())) return DefaultGradient();
  return LinearGradient(SpreadEvenly(colors), start, end, mode);
}

Brush Brush::LinearGradient(const ColorStops& stops, Offset start, Offset end, TileMode mode) {
  return Brush(std::make_shared<LinearGradientImpl>(stops, start, end, mode));
}

// Colour lists reach this overload after being spread into stops, and the count check covers
// callers who bring their own stops.
Brush Brush::LinearGradient(const ColorStops& stops, RatioOffset start, RatioOffset end,
                            TileMode mode) {
  if (!CheckColorCount(stops.size())) return DefaultGradient();
  return Brush(std::make_shared<LinearGradientImpl>(stops, start, end, mode));
}

// Both points keep y at 0, so the colours change along x alone. An infinite end_x reaches the
// right edge of whatever rectangle is painted.
Brush Brush::HorizontalGradient(const std::vector<Color>& colors, double start_x, double end_x,
                                TileMode mode) {
  return LinearGradient(colors, Offset(start_x, 0), Offset(end_x, 0), mode);
}

Brush Brush::VerticalGradient(const std::vector<Color>& colors, double start_y, double end_y,
                              TileMode mode) {
  return LinearGradient(colors, Offset(0, start_y), Offset(0, end_y), mode);
}

// Uses ratio offsets and two equal transparent colours, the fewest that pass the count check.
Brush Brush::DefaultGradient() {
  return LinearGradient(std::vector{Color::Transparent(), Color::Transparent()}, RatioOffset(),
                        RatioOffset());
}

// A brush without an implementation leaves the paint untouched.
void Brush::ApplyTo(const Rect& rect, Paint& paint) const {
  if (impl_) impl_->ApplyTo(rect, paint);
}

Brush Brush::From(const Variant& variant) { return Brush(variant.AsShared<IBrush>()); }

// Passes on the shared pointer itself, so a brush read back by From keeps its cached shader or
// effect.
Variant Brush::ToVariant() const { return impl_; }

void ShaderBrush::ApplyTo(const Rect& rect, Paint& paint) const {
  // The null test is needed for the first call, when the rectangle could happen to equal the
  // default rect_.
  if (!shader_ || rect != rect_) {
    shader_ = CreateShader(rect);
    rect_ = rect;
  }
  // Set on every call, hit or miss, since each call may bring a different paint.
  paint.SetShader(shader_);
}

void PathEffectBrush::ApplyTo(const Rect& rect, Paint& paint) const {
  Density* current = Scope<Density>::Current();
  // Outside a density scope the cache key falls back to 1.
  const double density = current ? current->density() : 1;
  // A change of density alone must rebuild the effect, because its intervals are already in
  // pixels.
  if (!effect_ || density != density_ || rect != rect_) {
    effect_ = CreatePathEffect(rect);
    density_ = density;
    rect_ = rect;
  }
  paint.SetPathEffect(effect_);
}

}  // namespace zxui
