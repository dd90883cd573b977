#pragma once

#include <cstdint>

#include "base/flags.h"
#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/foundation/graphics/shape/zx_outline.h"
#include "framework/zxui/foundation/graphics/shape/zx_shape.h"

namespace zxui {

// The fields of RenderLayerProperties, and some common sets of them.
enum class LayerProperty : uint64_t {
  kScaleX = 1 << 1,
  kScaleY = 1 << 2,
  kAlpha = 1 << 3,
  kTranslationX = 1 << 4,
  kTranslationY = 1 << 5,
  kRotationX = 1 << 6,
  kRotationY = 1 << 7,
  kRotationZ = 1 << 8,
  kPivotXFactor = 1 << 9,
  kPivotYFactor = 1 << 10,
  kShape = 1 << 11,
  kClip = 1 << 12,
  kShadowElevation = 1 << 13,
  kSpotShadowColor = 1 << 14,
  kGlobalKey = 1 << 15,
  kHasOverlappingRendering = 1 << 16,

  kScale = kScaleX | kScaleY,
  kTranslation = kTranslationX | kTranslationY,
  kPivot = kPivotXFactor | kPivotYFactor,
  kAll = (1 << 17) - 2,
};
KELMAR_FLAGS(LayerProperty)
using LayerPropertyFlags = base::Flags<LayerProperty>;

// Names one layer across all layer trees, so that it can be captured. Each new key is different,
// and none is 0.
struct LayerGlobalKey {
  LayerGlobalKey();

  int64_t value;
};

// A layer's properties resolved against its bounds, as the platform composes it.
struct ScalarizedLayerProperties {
  // A description for the inspector.
  Variant ToVariant() const;

  Rect bounds;  // In the parent layer.
  double scale_x = 1;
  double scale_y = 1;
  double alpha = 1;
  double translation_x = 0;
  double translation_y = 0;
  double rotation_x = 0;
  double rotation_y = 0;
  double rotation_z = 0;
  // The pivot and the outline are in pixels from the layer's own top-left corner.
  double pivot_x = 0;
  double pivot_y = 0;
  OutlineData outline;
  bool clip = false;
  bool has_overlapping_rendering = false;
  double shadow_elevation = 0;
  Color spot_shadow_color = Color::Black();
  int64_t global_key = 0;
};

// How a layer is composed into its parent. Changing these needs no new measuring or drawing.
struct RenderLayerProperties {
  // Copies the fields in `mask` from `other`, and returns those that changed.
  LayerPropertyFlags Update(const RenderLayerProperties& other, LayerPropertyFlags mask);
  ScalarizedLayerProperties Scalarized(Rect bounds) const;

  // The variant form has every field under its name. From() expects all of them.
  static RenderLayerProperties From(const Variant& variant);
  Variant ToVariant() const;
  // A description for the inspector, of a layer with these bounds.
  Variant ToVariantWithRect(const Rect& rect) const;

  // Ignores the pivot and `has_overlapping_rendering`.
  bool operator==(const RenderLayerProperties& other) const;

  double scale_x = 1;
  double scale_y = 1;
  double alpha = 1;
  // In pixels.
  double translation_x = 0;
  double translation_y = 0;
  // In degrees.
  double rotation_x = 0;
  double rotation_y = 0;
  double rotation_z = 0;
  // The point to scale and rotate about, as fractions of the layer's size.
  double pivot_x_factor = 0.5;
  double pivot_y_factor = 0.5;
  // Casts the shadow and, with `clip`, clips the content.
  Shape shape = Shape::Rectangle();
  bool clip = false;
  // Fades the content as a whole, through an intermediate image, and not piece by piece.
  bool has_overlapping_rendering = false;
  double shadow_elevation = 0;
  Color spot_shadow_color = Color::Black();
  int64_t global_key = 0;  // The value of a LayerGlobalKey, or 0.
};

}  // namespace zxui
