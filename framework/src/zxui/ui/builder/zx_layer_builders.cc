#include <optional>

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

// Converts the lengths of a bound value. That may change outside every density scope, in a timer
// for example, and the density last seen then still holds.
class PixelConverter {
 public:
  PixelConverter() { NoteDensity(); }

  double operator()(Dp length) {
    NoteDensity();
    return density_ ? *density_ * length.value : length.ToPx();
  }

 private:
  void NoteDensity() {
    const Density* current = Scope<Density>::Current();
    if (!current) current = DensityOfCurrentView();
    if (current) density_ = current->density();
  }

  std::optional<double> density_;
};

RenderLayerProperties Faded(double alpha, bool has_overlapping_rendering) {
  return {.alpha = alpha, .has_overlapping_rendering = has_overlapping_rendering};
}

RenderLayerProperties Rotated(double degrees) { return {.rotation_z = degrees}; }

RenderLayerProperties Scaled(double x, double y) { return {.scale_x = x, .scale_y = y}; }

RenderLayerProperties ScaledAbout(double x, double y, double pivot_x, double pivot_y) {
  return {.scale_x = x, .scale_y = y, .pivot_x_factor = pivot_x, .pivot_y_factor = pivot_y};
}

RenderLayerProperties ClippedTo(const Shape& shape) { return {.shape = shape, .clip = true}; }

RenderLayerProperties ClippedIf(bool clip) { return {.clip = clip}; }

}  // namespace

ElementPtr MakeLayer(const ZXValue<RenderLayerProperties>& properties, LayerPropertyFlags flags) {
  return std::make_unique<SimpleLayerModifierElement>(ZXValue(properties), flags);
}

ElementPtr MakeOffset(const ZXValue<DOffset>& offset) {
  auto translated = [to_px = PixelConverter()](const DOffset& by) mutable {
    return RenderLayerProperties{.translation_x = to_px(by.x), .translation_y = to_px(by.y)};
  };
  return MakeLayer(offset.Map(translated), kTranslation);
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
  auto raised = [to_px = PixelConverter()](Dp height, const Shape& outline, bool clips,
                                           Color tint) mutable {
    return RenderLayerProperties{.shape = outline,
                                 .clip = clips,
                                 .shadow_elevation = to_px(height),
                                 .spot_shadow_color = tint};
  };
  return MakeLayer(ZXOperators::Zip(elevation, shape, clip, color, raised),
                   kShape | kClip | kShadowElevation | kSpotShadowColor);
}

}  // namespace zxui::internal
