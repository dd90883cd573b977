/*
 * Holds gradient shaders and turns them into variants. The classes form a ladder: the base keeps
 * the stops and tile mode, the next level adds either two end points or a centre, and the radial
 * one adds a radius. Each ToVariant() first asks its base for the form and then sets its own keys
 * on it, so a key added in a base reaches every gradient below it.
 */
#include "framework/zxui/foundation/graphics/paint/zx_shader.h"

namespace zxui {
namespace {

// The shorthand for two colours: `from` sits at offset 0 and `to` at offset 1, the whole length of
// the gradient.
std::vector<Shader::ColorStop> TwoStops(Color from, Color to) { return {{0, from}, {1, to}}; }

}  // namespace

BaseGradientShader::BaseGradientShader(ShaderType type, std::vector<ColorStop> stops, TileMode mode)
    : Shader(type), tile_mode_(mode), color_stops_(std::move(stops)) {}

Variant BaseGradientShader::ToVariant() const {
  // The stops keep the order in which they were given; nothing here sorts them or checks their
  // offsets.
  VariantArray stops;
  for (const ColorStop& stop : color_stops_) {
    stops.push_back(VariantMap{{"color", stop.color.argb()}, {"offset", stop.offset}});
  }
  return VariantMap{{"type", type()}, {"stops", std::move(stops)}, {"mode", tile_mode_}};
}

LinearGradientShader::LinearGradientShader(Offset from, Offset to, std::vector<ColorStop> stops,
                                           TileMode mode)
    : BaseGradientShader(ShaderType::kLinear, std::move(stops), mode), from_(from), to_(to) {}

Variant LinearGradientShader::ToVariant() const {
  // The type is already in the form, since the constructor passed it down to the base.
  Variant form = BaseGradientShader::ToVariant();
  form.Set("from_x", from_.x);
  form.Set("from_y", from_.y);
  form.Set("to_x", to_.x);
  form.Set("to_y", to_.y);
  return form;
}

CenterBasedGradientShader::CenterBasedGradientShader(ShaderType type, double center_x,
                                                     double center_y, std::vector<ColorStop> stops,
                                                     TileMode mode)
    : BaseGradientShader(type, std::move(stops), mode), center_x_(center_x), center_y_(center_y) {}

// Serves the sweep gradient as it stands, which adds no keys and differs only by its type.
Variant CenterBasedGradientShader::ToVariant() const {
  Variant form = BaseGradientShader::ToVariant();
  form.Set("cx", center_x_);
  form.Set("cy", center_y_);
  return form;
}

RadialGradientShader::RadialGradientShader(double center_x, double center_y, double radius,
                                           std::vector<ColorStop> stops, TileMode mode)
    : CenterBasedGradientShader(ShaderType::kRadial, center_x, center_y, std::move(stops), mode),
      radius_(radius) {}

// Delegates to the constructor that takes stops, so both ways of building one share the same
// initialisation.
RadialGradientShader::RadialGradientShader(double center_x, double center_y, double radius,
                                           Color from, Color to, TileMode mode)
    : RadialGradientShader(center_x, center_y, radius, TwoStops(from, to), mode) {}

Variant RadialGradientShader::ToVariant() const {
  Variant form = CenterBasedGradientShader::ToVariant();
  // Set after the centre, on the form that already holds type, stops, mode, "cx" and "cy".
  form.Set("r", radius_);
  return form;
}

SweepGradientShader::SweepGradientShader(double center_x, double center_y,
                                         std::vector<ColorStop> stops, TileMode mode)
    : CenterBasedGradientShader(ShaderType::kSweep, center_x, center_y, std::move(stops), mode) {}

SweepGradientShader::SweepGradientShader(double center_x, double center_y, Color from, Color to,
                                         TileMode mode)
    : SweepGradientShader(center_x, center_y, TwoStops(from, to), mode) {}

}  // namespace zxui
