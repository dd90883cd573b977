#include "framework/zxui/ui/image/zx_image.h"

#include <utility>

#include "zxui/ui/image/zx_image_protocol.h"

namespace zxui {

KELMAR_DEFINE_MODIFIER_HOST(ImageModifier);

ImageModifier ImageModifier::AntiAlias(const ZXValue<bool>& anti_alias) && {
  return ThenProperty(kAntiAliasProperty, anti_alias);
}

ImageModifier ImageModifier::SamplingStrategy(const ZXValue<zxui::SamplingStrategy>& strategy) && {
  return ThenProperty("sampling_strategy", strategy, ModifierElement::kPropertyAffectsMeasure);
}

ImageModifier ImageModifier::LoadWithoutClearPrevious(const ZXValue<bool>& keep) && {
  return ThenProperty("load_without_clear_previous", keep,
                      ModifierElement::kPropertyAffectsMeasure);
}

Image::Image(ZXValue<Drawable> drawable, ImageModifier modifier, ZXEnvironmentObject environment)
    : LeafConcreteView(kImageViewKind, std::move(modifier), std::move(environment)),
      drawable_(std::move(drawable)) {}

void Image::OnCreate() {
  LeafConcreteView::OnCreate();
  // Only now, so that the widget has all its settings when it is told what to load.
  SetPropertyWithFlags(kDrawableProperty, std::move(drawable_), PropertyFlags::kNotifyNow);
}

}  // namespace zxui

using namespace zxui;

Image& ZXImage(ZXValue<Drawable> drawable, ImageModifier&& modifier,
               ZXEnvironmentObject environment) {
  return ZXMake<Image>(
      std::move(drawable),
      std::move(modifier).SemanticsRole(SemanticsRole::kImage).NativeSemanticsNode(false),
      std::move(environment));
}
