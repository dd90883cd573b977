#pragma once

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_dp.h"
#include "framework/zxui/foundation/graphics/paint/zx_brush.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/shape/zx_shape.h"

template <typename T>
class ZXValue;

namespace zxui {

// A line along the edge of a shape, in a colour or with a brush.
class Border {
 public:
  Border(Color color, Dp width, const Shape& shape = Shape::Rectangle());
  Border(const Brush& brush, Dp width, const Shape& shape = Shape::Rectangle());
  Border(Dp width, const Brush& brush, const Shape& shape = Shape::Rectangle());
  // Reads the variant form. Given both a colour and a brush, it keeps the colour.
  explicit Border(const Variant& variant);

  // A border that follows its inputs.
  static ZXValue<Border> Of(ZXValue<Color> color, ZXValue<Dp> width, ZXValue<Shape> shape);
  static ZXValue<Border> Of(ZXValue<Brush> brush, ZXValue<Dp> width, ZXValue<Shape> shape);

  Border& SetColor(const Color& color);
  Border& SetBrush(const Brush& brush);
  Border& SetWidth(Dp width);
  Border& SetShape(const Shape& shape);

  bool HasColor() const;
  bool HasBrush() const;
  Color GetColor() const;
  Brush GetBrush() const;
  Dp GetWidth() const;
  Shape GetShape() const;

  // The variant form is {"color" or "brush", "width", "shape"}.
  static Border From(const Variant& variant) { return Border(variant); }
  Variant ToVariant() const { return data_; }

 private:
  Variant data_;
};

// A line of some width, drawn with a brush.
struct BorderStroke {
  // The variant form is {"brush", "width"}.
  static BorderStroke From(const Variant& variant);
  Variant ToVariant() const;

  Brush brush;
  Dp width;
};

}  // namespace zxui
