/*
 * Compares, merges and resolves the properties of a render layer, and writes them to variants and
 * reads them back. RenderLayerProperties keeps the pivot as factors and the outline as a shape, so
 * they hold for any size; Scalarized turns them into concrete values once the bounds are known.
 * Update holds the only field by field comparison, and operator== runs it on a copy. The fields
 * are listed by hand in Update, Scalarized, From and the variant writers, so a new property has to
 * be added to each that should carry it.
 */
#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"

#include <atomic>

namespace zxui {
namespace {

// Atomic, so that keys drawn on different threads still differ. Counting starts at 1, so the
// counter does not hand out 0 first.
std::atomic<int64_t> next_global_key = 1;

// The entries that the two kinds of properties write alike.
template <typename Properties>
Variant CommonEntries(const Properties& properties) {
  return VariantMap{{"alpha", properties.alpha},
                    {"clip", properties.clip},
                    {"global_key", properties.global_key},
                    {"rotation_x", properties.rotation_x},
                    {"rotation_y", properties.rotation_y},
                    {"rotation_z", properties.rotation_z},
                    {"scale_x", properties.scale_x},
                    {"scale_y", properties.scale_y},
                    {"shadow_elevation", properties.shadow_elevation},
                    {"spot_shadow_color", properties.spot_shadow_color.argb()},
                    {"translation_x", properties.translation_x},
                    {"translation_y", properties.translation_y}};
}

}  // namespace

// The postfix increment yields the old value: the first key is 1, the next 2. Two keys built by
// default therefore differ.
LayerGlobalKey::LayerGlobalKey() : value(next_global_key++) {}

Variant ScalarizedLayerProperties::ToVariant() const {
  Variant form = CommonEntries(*this);
  form.Set("pivot_x", pivot_x);
  form.Set("pivot_y", pivot_y);
  form.Set("outline", outline.ToVariant());
  return form;
}

// Takes over from other what the mask admits and returns only the properties whose values really
// differed. With scale_x 1 against 2, alpha 0.5 on both sides and both in the mask, scale_x
// becomes 2 and the result holds kScaleX alone.
LayerPropertyFlags RenderLayerProperties::Update(const RenderLayerProperties& other,
                                                 LayerPropertyFlags mask) {
  using enum LayerProperty;
  LayerPropertyFlags changed;
  const auto take = [&](LayerProperty property, auto& own, const auto& offered) {
    // The comparison uses plain ==, so a NaN counts as changed every time, even against another
    // NaN.
    if (!mask.Has(property) || own == offered) return;
    own = offered;
    changed |= property;
  };
  take(kScaleX, scale_x, other.scale_x);
  take(kScaleY, scale_y, other.scale_y);
  take(kAlpha, alpha, other.alpha);
  take(kTranslationX, translation_x, other.translation_x);
  take(kTranslationY, translation_y, other.translation_y);
  take(kRotationX, rotation_x, other.rotation_x);
  take(kRotationY, rotation_y, other.rotation_y);
  take(kRotationZ, rotation_z, other.rotation_z);
  take(kPivotXFactor, pivot_x_factor, other.pivot_x_factor);
  take(kPivotYFactor, pivot_y_factor, other.pivot_y_factor);
  take(kShape, shape, other.shape);
  take(kClip, clip, other.clip);
  take(kShadowElevation, shadow_elevation, other.shadow_elevation);
  take(kSpotShadowColor, spot_shadow_color, other.spot_shadow_color);
  take(kGlobalKey, global_key, other.global_key);
  take(kHasOverlappingRendering, has_overlapping_rendering, other.has_overlapping_rendering);
  return changed;
}

ScalarizedLayerProperties RenderLayerProperties::Scalarized(Rect bounds) const {
  // Bounds of 200 by 100 with both factors at 0.5 give the pivot (100, 50). The outline is built
  // from the size alone, so moving the layer within its parent leaves it as it was. CreateOutline
  // has to return an object, as the result is dereferenced at once.
  return {.bounds = bounds,
          .scale_x = scale_x,
          .scale_y = scale_y,
          .alpha = alpha,
          .translation_x = translation_x,
          .translation_y = translation_y,
          .rotation_x = rotation_x,
          .rotation_y = rotation_y,
          .rotation_z = rotation_z,
          .pivot_x = bounds.Width() * pivot_x_factor,
          .pivot_y = bounds.Height() * pivot_y_factor,
          .outline = std::move(*shape.CreateOutline(Rect::FromSize(bounds.Size()))).ToOutlineData(),
          .clip = clip,
          .has_overlapping_rendering = has_overlapping_rendering,
          .shadow_elevation = shadow_elevation,
          .spot_shadow_color = spot_shadow_color,
          .global_key = global_key};
}

// Reads the keys that ToVariant writes. The form from ToVariantWithRect does not serve here, since
// it has resolved pivots and an outline in place of the factors and the shape.
RenderLayerProperties RenderLayerProperties::From(const Variant& variant) {
  return {.scale_x = variant.GetDouble("scale_x"),
          .scale_y = variant.GetDouble("scale_y"),
          .alpha = variant.GetDouble("alpha"),
          .translation_x = variant.GetDouble("translation_x"),
          .translation_y = variant.GetDouble("translation_y"),
          .rotation_x = variant.GetDouble("rotation_x"),
          .rotation_y = variant.GetDouble("rotation_y"),
          .rotation_z = variant.GetDouble("rotation_z"),
          .pivot_x_factor = variant.GetDouble("pivot_x_factor"),
          .pivot_y_factor = variant.GetDouble("pivot_y_factor"),
          .shape = Shape::From(variant.Get("shape")),
          .clip = variant.GetBoolean("clip"),
          .has_overlapping_rendering = variant.GetBoolean("has_overlapping_rendering"),
          .shadow_elevation = variant.GetDouble("shadow_elevation"),
          .spot_shadow_color = Color::From(variant.Get("spot_shadow_color")),
          .global_key = variant.GetInteger("global_key")};
}

Variant RenderLayerProperties::ToVariant() const {
  Variant form = CommonEntries(*this);
  form.Set("pivot_x_factor", pivot_x_factor);
  form.Set("pivot_y_factor", pivot_y_factor);
  form.Set("shape", shape.ToVariant());
  form.Set("has_overlapping_rendering", has_overlapping_rendering);
  return form;
}

// Unlike Scalarized, this hands the rect to the shape with its position, while the pivot still
// depends on the size alone. A plain rectangle gets an empty variant as its outline.
Variant RenderLayerProperties::ToVariantWithRect(const Rect& rect) const {
  Variant form = CommonEntries(*this);
  form.Set("pivot_x", rect.Width() * pivot_x_factor);
  form.Set("pivot_y", rect.Height() * pivot_y_factor);
  form.Set("outline",
           shape == Shape::Rectangle() ? Variant() : shape.CreateOutline(rect)->ToVariant());
  return form;
}

bool RenderLayerProperties::operator==(const RenderLayerProperties& other) const {
  using enum LayerProperty;
  // Sets that differ only in these excluded properties compare equal, though Update with a full
  // mask would report them. The global key does count, so sets with different keys are unequal.
  constexpr auto kCompared = LayerPropertyFlags(kAll).Without(kPivot | kHasOverlappingRendering);
  // Update writes to the object it is called on, so it runs on a temporary copy; no change
  // reported means equal.
  return RenderLayerProperties(*this).Update(other, kCompared).empty();
}

}  // namespace zxui
