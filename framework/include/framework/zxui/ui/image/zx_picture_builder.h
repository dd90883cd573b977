#pragma once

#include <utility>

#include "framework/zxui/foundation/graphics/image/zx_image_display.h"
#include "framework/zxui/foundation/graphics/paint/zx_color_filter.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

// What the modifiers of still and animated images share.
template <typename Host>
class PictureModifierT : public virtual ModifierBaseT<Host> {
 public:
  Host ColorFilter(const ZXValue<zxui::ColorFilter>& filter) && {
    return this->ThenProperty("color_filter", filter);
  }
  // Tints the opaque pixels and keeps the transparency.
  Host ColorFilter(const ZXValue<Color>& tint) && {
    return std::move(*this).ColorFilter(zxui::ColorFilter::Of(tint, BlendMode::kSourceAtop));
  }
  // `Fit` by default.
  Host ContentScale(const ZXValue<zxui::ContentScale>& scale) && {
    return this->ThenProperty("content_scale", scale, ModifierElement::kPropertyAffectsMeasure);
  }
};

}  // namespace zxui
