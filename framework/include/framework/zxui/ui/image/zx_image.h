#pragma once

#include "framework/zxui/foundation/graphics/image/zx_drawable.h"
#include "framework/zxui/foundation/graphics/image/zx_image_display.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/image/zx_picture_builder.h"

namespace zxui {

// The modifier of `ZXImage`.
class ImageModifier : public ModifierT<ImageModifier>, public PictureModifierT<ImageModifier> {
 public:
  KELMAR_MODIFIER_HOST(ImageModifier);

  ImageModifier AntiAlias(const ZXValue<bool>& anti_alias) &&;
  ImageModifier SamplingStrategy(const ZXValue<zxui::SamplingStrategy>& strategy) &&;
  // Keeps the old picture up while a new one loads.
  ImageModifier LoadWithoutClearPrevious(const ZXValue<bool>& keep) &&;
};

// Shows a picture, which the platform loads, measures and draws.
class Image : public LeafConcreteView {
 public:
  Image(ZXValue<Drawable> drawable, ImageModifier modifier, ZXEnvironmentObject environment);

 protected:
  void OnCreate() override;

 private:
  ZXValue<Drawable> drawable_;  // Until it is bound.
};

}  // namespace zxui

// Makes an image view. Unless its modifier sizes it, it is as large as the picture: an SVG document
// has the size that it states, and any other picture takes one screen pixel for each of its own.
zxui::Image& ZXImage(ZXValue<zxui::Drawable> drawable, zxui::ImageModifier&& modifier = {},
                     ZXEnvironmentObject environment = {});
