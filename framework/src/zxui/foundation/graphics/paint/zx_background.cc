/*
 * Gathers a colour, shape, border and brush into one background, and carries it to and from a
 * Variant map. The Of functions zip reactive inputs into a reactive background, and differ in
 * whether the ink is a colour or a brush and whether there is a border. The colour is a plain
 * member and is always written, while the other three are optional and appear in the map only when
 * set.
 */
#include "framework/zxui/foundation/graphics/paint/zx_background.h"

#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

// The optionals come in by value and are moved into place, so a caller's temporary is not copied
// again.
Background::Background(Color color, std::optional<Shape> shape, std::optional<Border> border,
                       std::optional<Brush> brush)
    : color(color), shape(std::move(shape)), border(std::move(border)), brush(std::move(brush)) {}

ZXValue<Background> Background::Of(ZXValue<Color> color, ZXValue<Shape> shape) {
  return ZXOperators::Zip<Background>(
      std::move(color), std::move(shape),
      [](Color color, const Shape& shape) { return Background(color, shape); });
}

ZXValue<Background> Background::Of(ZXValue<Color> color, ZXValue<Shape> shape,
                                   ZXValue<Border> border) {
  return ZXOperators::Zip<Background>(std::move(color), std::move(shape), std::move(border),
                                      [](Color color, const Shape& shape, const Border& border) {
                                        return Background(color, shape, border);
                                      });
}

ZXValue<Background> Background::Of(ZXValue<Brush> brush, ZXValue<Shape> shape) {
  return ZXOperators::Zip<Background>(std::move(brush), std::move(shape),
                                      [](const Brush& brush, const Shape& shape) {
                                        // The constructor takes the border before the brush, so
                                        // nullopt holds the border's place. The colour stays at
                                        // its default because it can't be left out.
                                        return Background(Color(), shape, std::nullopt, brush);
                                      });
}

ZXValue<Background> Background::Of(ZXValue<Brush> brush, ZXValue<Shape> shape,
                                   ZXValue<Border> border) {
  return ZXOperators::Zip<Background>(
      std::move(brush), std::move(shape), std::move(border),
      [](const Brush& brush, const Shape& shape, const Border& border) {
        // The brush comes first among the inputs but last in the constructor; the lambda does the
        // reordering.
        return Background(Color(), shape, border, brush);
      });
}

// Starts from the colour alone and fills in the parts whose keys are present. Without the Has
// checks, a missing part would turn into a set optional holding whatever an absent value reads as.
Background Background::From(const Variant& variant) {
  Background background(Color::From(variant.Get("color")));
  if (variant.Has("shape")) background.shape = Shape::From(variant.Get("shape"));
  if (variant.Has("border")) background.border = Border::From(variant.Get("border"));
  if (variant.Has("brush")) background.brush = Brush::From(variant.Get("brush"));
  return background;
}

// Mirrors From key for key; a part added to one must be added to the other.
Variant Background::ToVariant() const {
  Variant form = VariantMap{{"color", color.ToVariant()}};
  if (shape) form.Set("shape", shape->ToVariant());
  if (border) form.Set("border", border->ToVariant());
  if (brush) form.Set("brush", brush->ToVariant());
  return form;
}

}  // namespace zxui
