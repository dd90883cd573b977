#include "framework/zxui/ui/drawing/zx_progress_indicator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/graphics/paint/zx_paint.h"
#include "framework/zxui/foundation/graphics/paint/zx_shader.h"
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "zxui/foundation/modifier/sizing/zx_measure_steps.h"

namespace zxui {
namespace {

constexpr char kProgress[] = "progress";
constexpr char kMax[] = "max";
constexpr char kStartColor[] = "start_color";
constexpr char kEndColor[] = "end_color";
constexpr char kBackgroundColor[] = "background_color";
constexpr char kProgressWidth[] = "progress_width";
constexpr char kProgressHeight[] = "progress_height";

constexpr Color kDefaultStartColor = 0xFF17ACFF;
constexpr Color kDefaultEndColor = 0xFF006FFF;
constexpr Color kDefaultTrackColor = 0xFFEBEEF2;
constexpr Dp kDefaultRingWidth = 20;
constexpr double kFullTurnDegrees = 360;

Paint Filling(Color color) { return Paint().SetAntiAlias(true).SetFillColor(color); }

Paint Stroking(Color color, double width) {
  return Paint()
      .SetAntiAlias(true)
      .SetStyle(Paint::Style::kStroke)
      .SetStrokeColor(color)
      .SetStrokeWidth(width);
}

ProgressIndicatorModifier Described(const ZXValue<unsigned>& progress, const ZXValue<unsigned>& max,
                                    ProgressIndicatorModifier&& modifier) {
  namespace key = semantics_key;
  const ZXValue<Variant> range = progress.Zip(max, [](unsigned value, unsigned most) {
    return Variant(VariantMap{{key::kRangeValue, double(value)}, {key::kRangeMax, double(most)}});
  });
  return std::move(modifier)
      .SemanticsRole(SemanticsRole::kProgressBar)
      .SemanticsProperty(key::kRange, range);
}

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(ProgressIndicatorModifier);

ProgressIndicatorModifier ProgressIndicatorModifier::StartColor(const ZXValue<Color>& color) && {
  return ThenProperty(kStartColor, color, ModifierElement::kPropertyAffectsDraw);
}

ProgressIndicatorModifier ProgressIndicatorModifier::EndColor(const ZXValue<Color>& color) && {
  return ThenProperty(kEndColor, color, ModifierElement::kPropertyAffectsDraw);
}

ProgressIndicatorModifier ProgressIndicatorModifier::BackgroundColor(
    const ZXValue<Color>& color) && {
  return ThenProperty(kBackgroundColor, color, ModifierElement::kPropertyAffectsDraw);
}

ProgressIndicatorModifier ProgressIndicatorModifier::ProgressWidth(const ZXValue<Dp>& width) && {
  return ThenProperty(kProgressWidth, width, ModifierElement::kPropertyAffectsDraw);
}

ProgressIndicator::ProgressIndicator(const ZXValue<unsigned>& progress,
                                     const ZXValue<unsigned>& max,
                                     ProgressIndicatorModifier&& modifier)
    : LeafNaturalView(Described(progress, max, std::move(modifier)), ViewTraits::kSelfDrawing, {}) {
  SetPropertyWithFlags(kProgress, progress, PropertyFlags::kRedraw);
  SetPropertyWithFlags(kMax, max, PropertyFlags::kRedraw);
}

double ProgressIndicator::PerformMeasureNegotiation(NegotiationMode mode, double size) {
  return NegotiateByMeasuring(
      mode, size, [this](const Constraints& constraints) { return PerformMeasure(constraints); });
}

bool ProgressIndicator::HasRange() const { return GetProperty(kMax).Value().AsUint32() != 0; }

double ProgressIndicator::Fraction() const {
  const double progress = GetProperty(kProgress).Value().AsUint32();
  return HasRange() ? std::min(progress / GetProperty(kMax).Value().AsUint32(), 1.0) : 0;
}

Color ProgressIndicator::start_color() const { return ColorOr(kStartColor, kDefaultStartColor); }

Color ProgressIndicator::end_color() const { return ColorOr(kEndColor, kDefaultEndColor); }

Color ProgressIndicator::track_color() const {
  return ColorOr(kBackgroundColor, kDefaultTrackColor);
}

Color ProgressIndicator::ColorOr(const char* name, Color fallback) const {
  return HasProperty(name) ? Color::From(GetProperty(name).Value()) : fallback;
}

double ProgressIndicator::PixelsOr(const char* name, double fallback) const {
  return HasProperty(name) ? Dp::From(GetProperty(name).Value()).RoundToPx() : fallback;
}

MeasureResult LinearProgressIndicator::PerformMeasure(const Constraints& constraints) {
  const ZXPSize size = Coerce(
      {constraints.max_width, PixelsOr(kProgressHeight, constraints.max_height)}, constraints);
  return Layout(size.width, size.height);
}

void LinearProgressIndicator::PerformDraw(Canvas& canvas, Rect rect) {
  const double corner = rect.Height() / 2;
  canvas.DrawRoundRect(Filling(track_color()), RoundRect::FromRectAndRadius(rect, corner));
  const double fraction = Fraction();
  if (fraction == 0) return;

  const Rect bar = Rect::FromLTWH(rect.left, rect.top, fraction * rect.Width(), rect.Height());
  const auto gradient = std::make_shared<RadialGradientShader>(bar.left, bar.top, bar.Width(),
                                                               start_color(), end_color());
  canvas.DrawRoundRect(Filling(end_color()).SetShader(gradient),
                       RoundRect::FromRectAndRadius(bar, corner));
}

MeasureResult CircleProgressIndicator::PerformMeasure(const Constraints& constraints) {
  // The ring is drawn in the middle of whatever the constraints make of the square.
  const double side = std::min(constraints.max_width, constraints.max_height);
  const ZXPSize size = Coerce({side, side}, constraints);
  return Layout(size.width, size.height);
}

void CircleProgressIndicator::PerformDraw(Canvas& canvas, Rect rect) {
  if (!HasRange()) return;
  const double stroke = PixelsOr(kProgressWidth, kDefaultRingWidth.RoundToPx());
  const double radius = (std::min(rect.Width(), rect.Height()) - stroke) / 2;
  const double x = rect.CenterX();
  const double y = rect.CenterY();
  const double fraction = Fraction();
  const auto draw_cap = [&](Color color, double turns) {
    const double angle = 2 * std::numbers::pi * turns;
    canvas.DrawCircle(Filling(color), x + radius * std::cos(angle), y + radius * std::sin(angle),
                      stroke / 2);
  };
  const auto gradient = std::make_shared<SweepGradientShader>(
      x, y, std::vector<Shader::ColorStop>{{0, start_color()}, {fraction, end_color()}});

  // Angles start at the top; what a modifier draws over the ring must not turn with it.
  const int upright = canvas.Save();
  canvas.Rotate(-kFullTurnDegrees / 4, x, y);
  canvas.DrawCircle(Stroking(track_color(), stroke), x, y, radius);
  draw_cap(end_color(), fraction);
  canvas.DrawArc(Stroking(end_color(), stroke).SetShader(gradient),
                 {x - radius, y - radius, x + radius, y + radius}, 0, fraction * kFullTurnDegrees);
  draw_cap(start_color(), 0);
  canvas.RestoreToCount(upright);
}

}  // namespace zxui

using namespace zxui;

LinearProgressIndicator& ZXLinearProgressIndicator(const ZXValue<unsigned>& progress,
                                                   const ZXValue<unsigned>& max,
                                                   ProgressIndicatorModifier&& modifier) {
  return ZXMake<LinearProgressIndicator>(progress, max, std::move(modifier));
}

CircleProgressIndicator& ZXCircleProgressIndicator(const ZXValue<unsigned>& progress,
                                                   const ZXValue<unsigned>& max,
                                                   ProgressIndicatorModifier&& modifier) {
  return ZXMake<CircleProgressIndicator>(progress, max, std::move(modifier));
}
