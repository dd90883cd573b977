/*
 * Turns builder arguments into drawing elements for backgrounds, borders, indicator lines, custom
 * drawing and indications. Separate arguments are first combined into one value of the type the
 * element takes, which is a constant if all of them are constants and otherwise follows their
 * changes. A changing color with at most a constant shape goes through
 * BackgroundModifierElement::Following instead.
 */
#include "framework/zxui/foundation/modifier/drawing/zx_background_elements.h"
#include "framework/zxui/foundation/modifier/drawing/zx_indication.h"
#include "framework/zxui/ui/builder/zx_background_builder.h"
#include "framework/zxui/ui/builder/zx_border_builder.h"
#include "framework/zxui/ui/builder/zx_draw_builder.h"
#include "framework/zxui/ui/builder/zx_indication_builder.h"
#include "framework/zxui/ui/builder/zx_indicator_line_builder.h"
#include "zxui/ui/builder/zx_combine.h"

namespace zxui::internal {
namespace {

// The overloads pick the field by the type of the part, so BackgroundOf can take its parts in any
// order, but a second part of the same type would overwrite the first.
void SetPart(Background& background, Color color) { background.color = color; }
void SetPart(Background& background, const Brush& brush) { background.brush = brush; }
void SetPart(Background& background, const Shape& shape) { background.shape = shape; }
void SetPart(Background& background, const Border& border) { background.border = border; }

// Takes the value over, where MakeBackground has to share it.
ElementPtr MakeBackgroundElement(ZXValue<Background>&& background) {
  return std::make_unique<BackgroundModifierElement>(std::move(background));
}

// A background that has the given parts and no others.
template <typename... Part>
ElementPtr BackgroundOf(const ZXValue<Part>&... parts) {
  const auto assemble = [](const Part&... values) {
    // Parts that are not given keep their defaults over a transparent color, so a background made
    // from a brush alone has no color fill of its own.
    Background background(Color::Transparent());
    (SetPart(background, values), ...);
    return background;
  };
  return MakeBackgroundElement(Combine(assemble, parts...));
}

}  // namespace

ElementPtr MakeBackground(const ZXValue<Background>& background) {
  return std::make_unique<BackgroundModifierElement>(background);
}

ElementPtr MakeBackground(const ZXValue<Color>& color) {
  // Only the color changes here, so the element follows it directly and no Background value is
  // combined. A constant color is read once.
  if (!color.IsStateless()) return BackgroundModifierElement::Following(color);
  return std::make_unique<BackgroundModifierElement>(color.SnapshotValue());
}

ElementPtr MakeBackground(const ZXValue<Color>& color, const ZXValue<Shape>& shape) {
  // This path takes the shape as a plain value, so it is open only while the shape is constant. If
  // the shape changes too, both are combined below.
  if (!color.IsStateless() && shape.IsStateless()) {
    return BackgroundModifierElement::Following(color, shape.SnapshotValue());
  }
  return BackgroundOf(color, shape);
}

ElementPtr MakeBackground(const ZXValue<Color>& color, const ZXValue<Border>& border) {
  return BackgroundOf(color, border);
}

ElementPtr MakeBackground(const ZXValue<Color>& color, const ZXValue<Shape>& shape,
                          const ZXValue<Border>& border) {
  return BackgroundOf(color, shape, border);
}

ElementPtr MakeBackground(const ZXValue<Color>& color, const ZXValue<Shape>& shape,
                          const ZXValue<Dp>& border_width, const ZXValue<Color>& border_color) {
  const auto outlined = [](Color fill, const Shape& outline, Dp width, Color stroke) {
    // The outline serves both the fill and the border, so the two stay aligned when the shape
    // changes.
    return Background(fill, outline, Border(stroke, width, outline));
  };
  return MakeBackgroundElement(Combine(outlined, color, shape, border_width, border_color));
}

ElementPtr MakeBackground(const ZXValue<Brush>& brush) { return BackgroundOf(brush); }

ElementPtr MakeBackground(const ZXValue<Brush>& brush, const ZXValue<Shape>& shape) {
  return BackgroundOf(brush, shape);
}

ElementPtr MakeBackground(const ZXValue<Brush>& brush, const ZXValue<Border>& border) {
  return BackgroundOf(brush, border);
}

ElementPtr MakeBackground(const ZXValue<Brush>& brush, const ZXValue<Shape>& shape,
                          const ZXValue<Border>& border) {
  return BackgroundOf(brush, shape, border);
}

ElementPtr MakeBorder(const ZXValue<Border>& border) {
  return std::make_unique<BorderModifierElement>(border);
}

ElementPtr MakeBorder(const ZXValue<Color>& color, const ZXValue<Dp>& width,
                      const ZXValue<Shape>& shape) {
  // The values go to the Border constructor in this order, so it must match the parameters there.
  return MakeBorder(CombineInto<Border>(color, width, shape));
}

ElementPtr MakeIndicatorLine(const ZXValue<BorderStroke>& stroke) {
  return std::make_unique<IndicatorLineModifierElement>(stroke);
}

ElementPtr MakeIndicatorLine(const ZXValue<Color>& color, const ZXValue<Dp>& width) {
  // An indicator line is drawn with a brush, so a plain color is wrapped in a solid one first.
  const auto solid = [](Color ink, Dp thickness) {
    return BorderStroke{Brush::SolidColor(ink), thickness};
  };
  return MakeIndicatorLine(Combine(solid, color, width));
}

ElementPtr MakeIndicatorLine(const ZXValue<Brush>& brush, const ZXValue<Dp>& width) {
  return MakeIndicatorLine(CombineInto<BorderStroke>(brush, width));
}

ElementPtr MakeDrawBehind(std::function<void(Canvas&, Rect)> draw) {
  return std::make_unique<SimpleDrawBehindModifierElement>(
      "draw_behind", Variant(),
      [draw = std::move(draw)](Canvas& canvas, Rect bounds, const Variant&) {
        // Calling an empty std::function would throw, so without a callback nothing is drawn.
        if (draw) draw(canvas, bounds);
      });
}

ElementPtr MakeIndication(std::shared_ptr<InteractionSource> source, Indication& indication) {
  // The element owns the instance created for this source, not the indication, which is only
  // borrowed for the call.
  return std::make_unique<IndicationModifierElement>(indication.CreateInstance(std::move(source)));
}

}  // namespace zxui::internal
