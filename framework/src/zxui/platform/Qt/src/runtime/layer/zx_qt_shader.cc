#include "zxui/platform/Qt/src/runtime/layer/zx_qt_shader.h"

#include <algorithm>

#include "framework/zxui/foundation/graphics/paint/zx_shader.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

namespace zxui {
namespace {

QGradient GeometryOf(const Shader* shader) {
  if (const auto* linear = dynamic_cast<const LinearGradientShader*>(shader)) {
    return QLinearGradient(ToQPointF(linear->from()), ToQPointF(linear->to()));
  }
  if (const auto* radial = dynamic_cast<const RadialGradientShader*>(shader)) {
    return QRadialGradient(radial->center_x(), radial->center_y(), radial->radius());
  }
  if (const auto* sweep = dynamic_cast<const SweepGradientShader*>(shader)) {
    return QConicalGradient(sweep->center_x(), sweep->center_y(), 0);
  }
  return {};
}

QGradient::Spread SpreadOf(Shader::TileMode mode) {
  if (mode == Shader::TileMode::kReflect) return QGradient::ReflectSpread;
  if (mode == Shader::TileMode::kRepeat) return QGradient::RepeatSpread;
  return QGradient::PadSpread;
}

}  // namespace

QGradient ZXQtShader::BuildShader(const Shader* shader) {
  QGradient gradient = GeometryOf(shader);
  if (gradient.type() == QGradient::NoGradient) return gradient;

  const auto& colors = static_cast<const BaseGradientShader&>(*shader);
  // A sweep turns clockwise, Qt's cone anticlockwise.
  const bool reversed = gradient.type() == QGradient::ConicalGradient;
  QGradientStops stops;
  for (const Shader::ColorStop& stop : colors.color_stops()) {
    const double position = std::clamp(stop.offset, 0.0, 1.0);
    stops.append({reversed ? 1 - position : position, ToQColor(stop.color)});
  }
  gradient.setStops(stops);
  gradient.setSpread(SpreadOf(colors.tile_mode()));
  return gradient;
}

}  // namespace zxui
