/*
 * Shows what a box can paint: backgrounds, borders and free drawing on a canvas. Two helpers frame
 * the samples: one adds a fixed size to a decorated modifier, the other hooks a drawing function
 * in behind a box. The drawing functions work from the area they are given and not from fixed
 * positions, and take their paints from the fill and stroke helpers.
 */
#include "framework/zxui/foundation/graphics/paint/zx_shader.h"
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/shape/zx_path.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

Paint Fill(Color color) { return Paint().SetAntiAlias(true).SetFillColor(color); }

// A stroke is centred on its line, so half the width, 4, falls on either side. The figures below
// keep a distance of 4 from the edge for this reason, and a change of width has to change both.
Paint Stroke(Color color) {
  return Paint()
      .SetAntiAlias(true)
      .SetStyle(Paint::Style::kStroke)
      .SetStrokeColor(color)
      .SetStrokeWidth(8)
      .SetCap(Paint::Cap::kRound);
}

void Swatch(const char* caption, BoxModifier modifier) {
  // The modifier is moved out of the parameter, so the content can run just once per call.
  Sample(caption, [&] { ZXBox(std::move(modifier).Size(130, 80)); });
}

void Drawing(const char* caption, std::function<void(Canvas&, Rect)> draw) {
  Sample(caption,
         [&] { ZXBox(BoxModifier().Padding(15, 0).Size(100).DrawBehind(std::move(draw))); });
}

void Backgrounds() {
  const Shape rounded = Shape::RoundedRectShape(14);
  Swatch("Colour", BoxModifier().Background(kBlue));
  Swatch("Shape", BoxModifier().Background(kTeal, Shape::RoundedRectShape(32, 4, 32, 4)));
  Swatch("Gradient", BoxModifier().Background(Brush::HorizontalGradient({kRose, kAmber}), rounded));
  Swatch("Border", BoxModifier().Background(Surface(), rounded).Border(kBlue, 2, rounded));
}

void Lines() {
  const Shape rounded = Shape::RoundedRectShape(14);
  // The path is built from the area passed in, so the oval follows the size of its box.
  const Shape oval = Shape::GenericShape([](Path& path, const Rect& area) { path.AddOval(area); });
  const Brush gradient = Brush::HorizontalGradient({kRose, kAmber});
  Swatch("Gradient border",
         BoxModifier().Background(Surface(), rounded, Border(gradient, 6, rounded)));
  Swatch("Around a gradient",
         BoxModifier().Background(gradient, rounded, Border(kBlue, 3, rounded)));
  Swatch("Dashes", BoxModifier().Border(Border(Brush::Dashed(kBlue, {6, 4}), 2, rounded)));
  Swatch("Along a path", BoxModifier().Background(Surface(), oval, 6, kTeal));
  Swatch("Indicator line", BoxModifier().Background(Surface()).IndicatorLine(kBlue, 2));
}

void Figures() {
  Drawing("Slices", [](Canvas& canvas, Rect area) {
    // Angles count clockwise from the right, so -90 is the top. Each slice starts where the one
    // before ends: -90 + 200 = 110, 110 + 100 = 210, and 210 + 60 = 270 is the top again.
    canvas.DrawArc(Fill(kBlue), area, -90, 200, /*use_center=*/true);
    canvas.DrawArc(Fill(kTeal), area, 110, 100, /*use_center=*/true);
    canvas.DrawArc(Fill(kAmber), area, 210, 60, /*use_center=*/true);
  });
  Drawing("Arc", [](Canvas& canvas, Rect area) {
    canvas.DrawOval(Stroke(kOutline), area.Deflate(4));
    // Drawn after the full oval and on the same line, so it covers 250 of its 360 degrees.
    canvas.DrawArc(Stroke(kTeal), area.Deflate(4), -90, 250);
  });
  Drawing("Path", [](Canvas& canvas, Rect area) {
    Path wave;
    wave.MoveTo(area.left + 4, area.bottom - 10);
    // The control points lie 80 outside the area to bend the curve strongly, yet the curve stays
    // inside: in a square of 100 it turns at about 30 and 70.
    wave.CubicTo(area.CenterX(), area.top - 80, area.CenterX(), area.bottom + 80, area.right - 4,
                 area.top + 10);
    canvas.DrawPath(Stroke(kRose), area, std::move(wave));
  });
  Drawing("Radial shader", [](Canvas& canvas, Rect area) {
    // The radius is half the width, so the gradient ends at the rim of the oval drawn below.
    const auto glow = std::make_shared<RadialGradientShader>(area.CenterX(), area.CenterY(),
                                                             area.Width() / 2, kAmber, kRose);
    canvas.DrawOval(Fill(kRose).SetShader(glow), area);
  });
}

}  // namespace

void DrawingPage() {
  Section("Background and border", Backgrounds);
  Section("Lines", Lines);
  Section("Canvas", Figures);
}

}  // namespace gallery
