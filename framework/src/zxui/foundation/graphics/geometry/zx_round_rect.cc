/*
 * Resolves a corner radius given either as a share of a reference length or as a fixed dp size,
 * and carries corners and rounded rectangles to and from Variant maps.
 */
#include "framework/zxui/foundation/graphics/geometry/zx_round_rect.h"

namespace zxui {

double CornerSize::ToPx(double reference) const {
  // The percentage wins unless it is kPercentageNone: 50 with a reference of 80 gives 40 pixels.
  // The fixed size needs a density, the percentage doesn't.
  return percentage == kPercentageNone ? size.ToPx() : percentage * reference / 100.0;
}

CornerSize CornerSize::From(const Variant& variant) {
  return {variant.GetInt32("percentage"), Dp::From(variant.Get("fixed_size"))};
}

Variant CornerSize::ToVariant() const {
  return VariantMap{{"percentage", percentage}, {"fixed_size", size.value}};
}

// The radii are plain doubles here, read without the dp conversion a CornerSize goes through.
RoundRect RoundRect::From(const Variant& variant) {
  return {Rect::From(variant.Get("rect")), variant.GetDouble("top_start_radius"),
          variant.GetDouble("top_end_radius"), variant.GetDouble("bottom_end_radius"),
          variant.GetDouble("bottom_start_radius")};
}

Variant RoundRect::ToVariant() const {
  return VariantMap{{"rect", rect.ToVariant()},
                    {"top_start_radius", top_start_radius},
                    {"top_end_radius", top_end_radius},
                    {"bottom_end_radius", bottom_end_radius},
                    {"bottom_start_radius", bottom_start_radius}};
}

}  // namespace zxui
