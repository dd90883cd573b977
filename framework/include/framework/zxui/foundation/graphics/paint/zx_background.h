#pragma once

#include <optional>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/paint/zx_border.h"
#include "framework/zxui/foundation/graphics/paint/zx_brush.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/shape/zx_shape.h"

template <typename T>
class ZXValue;

namespace zxui {

// What is painted behind a view: its bounds or a shape, filled with the brush if there is one and
// with the colour otherwise, and perhaps a border.
struct Background {
  explicit Background(Color color, std::optional<Shape> shape = {},
                      std::optional<Border> border = {}, std::optional<Brush> brush = {});

  // A background that follows its inputs.
  static ZXValue<Background> Of(ZXValue<Color> color, ZXValue<Shape> shape);
  static ZXValue<Background> Of(ZXValue<Color> color, ZXValue<Shape> shape, ZXValue<Border> border);
  static ZXValue<Background> Of(ZXValue<Brush> brush, ZXValue<Shape> shape);
  static ZXValue<Background> Of(ZXValue<Brush> brush, ZXValue<Shape> shape, ZXValue<Border> border);

  // The variant form is {"color"}, with "shape", "border" and "brush" where they are present.
  static Background From(const Variant& variant);
  Variant ToVariant() const;

  Color color;
  std::optional<Shape> shape;
  std::optional<Border> border;
  std::optional<Brush> brush;
};

}  // namespace zxui
