/*
 * Keeps a border as its Variant map instead of as separate fields, so handing it over needs no
 * rebuilding. The constructors write an ink, which is a colour or a brush, plus a width and a
 * shape; the setters replace one key and the getters decode one key on each call. BorderStroke is
 * the plainer case, with real fields for a brush and a width.
 */
#include "framework/zxui/foundation/graphics/paint/zx_border.h"

#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

Border::Border(Color color, Dp width, const Shape& shape)
    : data_(VariantMap{
          {"color", color.ToVariant()}, {"shape", shape.ToVariant()}, {"width", width.value}}) {}

Border::Border(const Brush& brush, Dp width, const Shape& shape)
    : data_(VariantMap{
          {"brush", brush.ToVariant()}, {"shape", shape.ToVariant()}, {"width", width.value}}) {}

// Takes the same parts with the width first and hands them on in the usual order.
Border::Border(Dp width, const Brush& brush, const Shape& shape) : Border(brush, width, shape) {}

namespace {

// Whether `variant` holds just what a border keeps: a colour or a brush, a width and a shape, as
// its own variant form does.
bool IsBorderForm(const Variant& variant) {
  if (!variant.IsMap()) return false;
  const VariantMap& map = variant.AsMap();
  // The exact count turns away maps with extra keys, such as one holding both a colour and a
  // brush, which has four.
  constexpr size_t kKeys = 3;
  // Either ink will do, since the count leaves room for just one next to the shape and width.
  return map.size() == kKeys && map.Find("shape") && map.Find("width") &&
         (map.Find("color") || map.Find("brush"));
}

}  // namespace

// A modifier reads its border back from the variant form at every draw, which then keeps its map.
Border::Border(const Variant& variant) {
  if (IsBorderForm(variant)) {
    // The form is adopted as it is, without taking its parts out and packing them again.
    data_ = variant;
    return;
  }
  // Other forms are cut down to three keys. The colour wins when both inks are present, and the
  // brush is then dropped.
  const char* ink = variant.Has("color") ? "color" : "brush";
  data_ = VariantMap{
      {ink, variant.Get(ink)}, {"shape", variant.Get("shape")}, {"width", variant.Get("width")}};
}

ZXValue<Border> Border::Of(ZXValue<Color> color, ZXValue<Dp> width, ZXValue<Shape> shape) {
  return ZXOperators::Zip<Border>(
      std::move(color), std::move(width), std::move(shape),
      [](Color color, Dp width, const Shape& shape) { return Border(color, width, shape); });
}

ZXValue<Border> Border::Of(ZXValue<Brush> brush, ZXValue<Dp> width, ZXValue<Shape> shape) {
  return ZXOperators::Zip<Border>(
      std::move(brush), std::move(width), std::move(shape),
      [](const Brush& brush, Dp width, const Shape& shape) { return Border(brush, width, shape); });
}

// Replaces only its own key and returns the border, so that calls can be chained. A brush already
// set stays in the map.
Border& Border::SetColor(const Color& color) {
  data_.Set("color", color.ToVariant());
  return *this;
}

Border& Border::SetBrush(const Brush& brush) {
  data_.Set("brush", brush.ToVariant());
  return *this;
}

Border& Border::SetWidth(Dp width) {
  // A Dp's variant form is its bare number, the same as the constructors store.
  data_.Set("width", width.ToVariant());
  return *this;
}

Border& Border::SetShape(const Shape& shape) {
  data_.Set("shape", shape.ToVariant());
  return *this;
}

bool Border::HasColor() const { return data_.Has("color"); }

bool Border::HasBrush() const { return data_.Has("brush"); }

// Decodes afresh on each call. HasColor tells whether the key is there, as a border made from a
// brush has none.
Color Border::GetColor() const { return Color::From(data_.Get("color")); }

Brush Border::GetBrush() const { return Brush::From(data_.Get("brush")); }

// Reading through Dp::From accepts a width given as a number or as a map, which matters because an
// adopted form keeps whatever it came with.
Dp Border::GetWidth() const { return Dp::From(data_.Get("width")); }

Shape Border::GetShape() const { return Shape::From(data_.Get("shape")); }

BorderStroke BorderStroke::From(const Variant& variant) {
  return {Brush::From(variant.Get("brush")), Dp::From(variant.Get("width"))};
}

Variant BorderStroke::ToVariant() const {
  return VariantMap{{"brush", brush.ToVariant()}, {"width", width.value}};
}

}  // namespace zxui
