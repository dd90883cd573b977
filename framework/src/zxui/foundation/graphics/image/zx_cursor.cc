/*
 * Builds a cursor from a named shape or a drawable, and carries it to and from a Variant map. The
 * drawable and hotspot are optional, and their keys are written only when set, so an absent key
 * reads back as unset.
 */
#include "framework/zxui/foundation/graphics/image/zx_cursor.h"

#include "framework/zxui/foundation/reactive/zx_value.h"

namespace zxui {

ZXValue<Cursor> Cursor::Of(ZXValue<Drawable> drawable) {
  // The cursor is derived through Map, with the hotspot passed as Unspecified instead of a made-up
  // point.
  return drawable.Map<Cursor>(
      [](const Drawable& image) { return Cursor(image, Offset::Unspecified()); });
}

Cursor Cursor::From(const Variant& variant) {
  Cursor cursor(variant.Get("shape").AsEnum<Shape>());
  if (variant.Has("drawable")) cursor.drawable = Drawable::From(variant.Get("drawable"));
  if (variant.Has("hotspot")) cursor.hotspot = Offset::From(variant.Get("hotspot"));
  return cursor;
}

Variant Cursor::ToVariant() const {
  Variant form = VariantMap{{"shape", shape}};
  if (drawable) form.Set("drawable", drawable->ToVariant());
  if (hotspot) form.Set("hotspot", hotspot->ToVariant());
  return form;
}

std::string Cursor::ToString() const { return ToVariant().ToString(); }

}  // namespace zxui
