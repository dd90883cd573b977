#pragma once

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/paint/zx_blend_mode.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"

template <typename T>
class ZXValue;

namespace zxui {

// Recolours an image.
class ColorFilter {
 public:
  static ColorFilter None();
  // The default mode colours the opaque pixels and keeps the image's transparency.
  static ColorFilter Tint(Color color, BlendMode mode = BlendMode::kSourceAtop);
  // A tint that follows its inputs.
  static ZXValue<ColorFilter> Of(ZXValue<Color> color, ZXValue<BlendMode> mode);

  // The variant form is {"type": "none"} or {"type": "tint", "color", "blend_mode"}.
  static ColorFilter From(const Variant& variant) { return ColorFilter(variant); }
  static ColorFilter FromVariant(const Variant& variant) { return From(variant); }
  Variant ToVariant() const { return data_; }

 private:
  explicit ColorFilter(Variant data) : data_(std::move(data)) {}

  Variant data_;
};

}  // namespace zxui
