/*
 * Maps offset, opacity, rotation, scale, clip and shadow onto layer elements. Small pure functions
 * turn plain values into RenderLayerProperties, and each builder combines its bound values through
 * one of them, with flags naming the properties it means to set. Lengths in Dp also depend on
 * density, so offset and shadow use DensityLayerElement, whose density value feeds the properties
 * and is refreshed through UpdateDensity.
 */
#include <utility>

#include "framework/zxui/foundation/modifier/zx_layer_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/ui/builder/zx_clip_builder.h"
#include "framework/zxui/ui/builder/zx_clip_to_bounds_builder.h"
#include "framework/zxui/ui/builder/zx_layer_builder.h"
#include "framework/zxui/ui/builder/zx_shadow_builder.h"
#include "framework/zxui/ui/builder/zx_transform_builder.h"
#include "zxui/ui/builder/zx_combine.h"

namespace zxui::internal {
namespace {

using enum LayerProperty;

// Of a chain that was built outside every tree and has not been placed yet.
constexpr double kUnknownDensity = 0;

// An explicit density in scope wins over that of the current view. With neither, the result is the
// marker 0 and not a usable scale.
double DensityInScope() {
  const Density* current = Scope<Density>::Current();
  if (!current) current = DensityOfCurrentView();
  return current ? current->density() : kUnknownDensity;
}

// A length of 8 at density 2 gives 16 pixels. At the marker 0 a plain product would collapse each
// length to 0, so the conversion is left to ToPx instead.
double ToPixels(Dp length, double density) {
  return density == kUnknownDensity ? length.ToPx() : density * length.value;
}

// A layer element whose properties derive from `density`, which it keeps equal to that of its tree.
// The scope will not do: a bound length may change in a timer, or on input to another window.
// Offset and Shadow follow their own tree's density on purpose, rather than the density in scope.
class DensityLayerElement final : public SimpleLayerModifierElement {
 public:
  DensityLayerElement(ZXValue<RenderLayerProperties>&& properties, LayerPropertyFlags flags,
                      ZXMutableValue<double> density)
      : SimpleLayerModifierElement(std::move(properties), flags), density_(std::move(density)) {}

  // Writing the density makes the zipped properties recompute; an equal value is not written,
  // which spares that work.
  void UpdateDensity() override { density_.SetIfNotEqual(DensityInScope()); }

 private:
  // Has to be the same observable that the properties were zipped with. An element given a
  // separate one would update a density that nothing reads.
  const ZXMutableValue<double> density_;
};

RenderLayerProperties Translated(const DOffset& by, double density) {
  return {.translation_x = ToPixels(by.x, density), .translation_y = ToPixels(by.y, density)};
}

RenderLayerProperties Raised(double elevation, const Shape& shape, bool clip, Color color) {
  return {.shape = shape, .clip = clip, .shadow_elevation = elevation, .spot_shadow_color = color};
}

RenderLayerProperties Faded(double alpha, bool has_overlapping_rendering) {
  return {.alpha = alpha, .has_overlapping_rendering = has_overlapping_rendering};
}

RenderLayerProperties Rotated(double degrees) { return {.rotation_z = degrees}; }

RenderLayerProperties Scaled(double x, double y) { return {.scale_x = x, .scale_y = y}; }

RenderLayerProperties ScaledAbout(double x, double y, double pivot_x, double pivot_y) {
  return {.scale_x = x, .scale_y = y, .pivot_x_factor = pivot_x, .pivot_y_factor = pivot_y};
}

RenderLayerProperties ClippedTo(const Shape& shape) { return {.shape = shape, .clip = true}; }

// Leaves the shape at its default, which is why MakeClipToBounds passes kClip without kShape,
// while MakeClip passes both.
RenderLayerProperties ClippedIf(bool clip) { return {.clip = clip}; }

}  // namespace

// The flags must match the fields that the combining function fills in: Faded sets alpha and
// has_overlapping_rendering, so MakeOpacity passes exactly those two. A field set without its flag
// is not announced to the element.
ElementPtr MakeLayer(const ZXValue<RenderLayerProperties>& properties, LayerPropertyFlags flags) {
  return std::make_unique<SimpleLayerModifierElement>(ZXValue(properties), flags);
}

ElementPtr MakeOffset(const ZXValue<DOffset>& offset) {
  // A starting value, possibly 0 if the chain is built outside a tree. The zip and the element
  // both receive it, so that a later UpdateDensity reaches the translation.
  const ZXMutableValue<double> density(DensityInScope());
  return std::make_unique<DensityLayerElement>(offset.Zip(density, Translated), kTranslation,
                                               density);
}

ElementPtr MakeOffset(const ZXValue<Dp>& x, const ZXValue<Dp>& y) {
  return MakeOffset(CombineAxes<DOffset>(x, y));
}

ElementPtr MakeOpacity(const ZXValue<double>& alpha,
                       const ZXValue<bool>& has_overlapping_rendering) {
  return MakeLayer(Combine(Faded, alpha, has_overlapping_rendering),
                   kAlpha | kHasOverlappingRendering);
}

ElementPtr MakeRotation(const ZXValue<double>& degrees) {
  return MakeLayer(Combine(Rotated, degrees), kRotationZ);
}

ElementPtr MakeScale(const ZXValue<double>& x, const ZXValue<double>& y) {
  return MakeLayer(Combine(Scaled, x, y), kScale);
}

ElementPtr MakeScale(const ZXValue<double>& x, const ZXValue<double>& y,
                     const ZXValue<double>& pivot_x, const ZXValue<double>& pivot_y) {
  return MakeLayer(Combine(ScaledAbout, x, y, pivot_x, pivot_y), kScale | kPivot);
}

ElementPtr MakeClip(const ZXValue<Shape>& shape) {
  return MakeLayer(Combine(ClippedTo, shape), kShape | kClip);
}

ElementPtr MakeClipToBounds(const ZXValue<bool>& clip) {
  return MakeLayer(Combine(ClippedIf, clip), kClip);
}

ElementPtr MakeShadow(const ZXValue<Dp>& elevation, const ZXValue<Shape>& shape,
                      const ZXValue<bool>& clip, const ZXValue<Color>& color) {
  const ZXMutableValue<double> density(DensityInScope());
  // Elevation is turned into pixels before the other values join, because Raised takes a plain
  // number: an elevation of 4 at density 3 arrives there as 12. A change of density thus
  // recomputes the shadow too.
  return std::make_unique<DensityLayerElement>(
      ZXOperators::Zip(elevation.Zip(density, ToPixels), shape, clip, color, Raised),
      kShadowProperties, density);
}

}  // namespace zxui::internal
