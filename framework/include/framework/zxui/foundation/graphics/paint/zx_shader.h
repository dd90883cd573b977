#pragma once

#include <cstdint>
#include <vector>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

namespace zxui {

// A gradient that fills an area. Shaders are immutable, and their geometry is in pixels.
class Shader {
 public:
  // Names the subclass, so that a static_cast to it is safe.
  enum class ShaderType : uint32_t { kRadial = 1, kSweep, kLinear };
  // What is drawn beyond the ends of the gradient.
  enum class TileMode : int32_t { kPad = 1, kReflect, kRepeat };

  struct ColorStop {
    bool operator==(const ColorStop&) const = default;

    double offset = 0;  // 0 at the start of the gradient, 1 at its end.
    Color color;
  };

  virtual ~Shader() = default;

  ShaderType type() const { return type_; }
  // A description for the inspector.
  virtual Variant ToVariant() const = 0;

 protected:
  explicit Shader(ShaderType type) : type_(type) {}

 private:
  ShaderType type_;
};

// The colours of any gradient.
class BaseGradientShader : public Shader {
 public:
  TileMode tile_mode() const { return tile_mode_; }
  const std::vector<ColorStop>& color_stops() const { return color_stops_; }
  Variant ToVariant() const override;

 protected:
  BaseGradientShader(ShaderType type, std::vector<ColorStop> stops, TileMode mode);

 private:
  TileMode tile_mode_;
  std::vector<ColorStop> color_stops_;
};

// A gradient along a line.
class LinearGradientShader : public BaseGradientShader {
 public:
  LinearGradientShader(Offset from, Offset to, std::vector<ColorStop> stops,
                       TileMode mode = TileMode::kPad);

  const Offset& from() const { return from_; }
  const Offset& to() const { return to_; }
  Variant ToVariant() const override;

 private:
  Offset from_;
  Offset to_;
};

// A gradient laid out around a point.
class CenterBasedGradientShader : public BaseGradientShader {
 public:
  double center_x() const { return center_x_; }
  double center_y() const { return center_y_; }
  Variant ToVariant() const override;

 protected:
  CenterBasedGradientShader(ShaderType type, double center_x, double center_y,
                            std::vector<ColorStop> stops, TileMode mode);

 private:
  double center_x_;
  double center_y_;
};

// A gradient from the centre outwards.
class RadialGradientShader : public CenterBasedGradientShader {
 public:
  RadialGradientShader(double center_x, double center_y, double radius,
                       std::vector<ColorStop> stops, TileMode mode = TileMode::kPad);
  RadialGradientShader(double center_x, double center_y, double radius, Color from, Color to,
                       TileMode mode = TileMode::kPad);

  double radius() const { return radius_; }
  Variant ToVariant() const override;

 private:
  double radius_;
};

// A gradient that turns around the centre, starting at angle 0.
class SweepGradientShader : public CenterBasedGradientShader {
 public:
  SweepGradientShader(double center_x, double center_y, std::vector<ColorStop> stops,
                      TileMode mode = TileMode::kPad);
  SweepGradientShader(double center_x, double center_y, Color from, Color to,
                      TileMode mode = TileMode::kPad);
};

}  // namespace zxui
