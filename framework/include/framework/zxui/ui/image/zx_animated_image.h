#pragma once

#include <functional>

#include "framework/zxui/foundation/graphics/image/zx_drawable.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/image/zx_picture_builder.h"

namespace zxui {

// The modifier of `ZXAnimatedImage`.
class AnimatedImageModifier : public ModifierT<AnimatedImageModifier>,
                              public PictureModifierT<AnimatedImageModifier> {
 public:
  KELMAR_MODIFIER_HOST(AnimatedImageModifier);

  // How often the animation plays: once by default, and without end for 0 or less.
  AnimatedImageModifier AnimationRepeatCount(const ZXValue<int>& count) &&;
};

// Plays an animated picture.
class AnimatedImage : public LeafConcreteView {
 public:
  AnimatedImage(ZXValue<Drawable> drawable, AnimatedImageModifier modifier,
                ZXEnvironmentObject environment);

  // Each replaces the earlier callback.
  AnimatedImage& OnAnimationStart(std::function<void()>&& callback);
  AnimatedImage& OnAnimationStop(std::function<void()>&& callback);

 protected:
  void OnCreate() override;

 private:
  void OnAnimatedImageEvent(const Variant& params);

  std::function<void()> on_start_;
  std::function<void()> on_stop_;
};

}  // namespace zxui

// Makes a view that plays `drawable` as soon as it has loaded.
zxui::AnimatedImage& ZXAnimatedImage(ZXValue<zxui::Drawable> drawable,
                                     zxui::AnimatedImageModifier&& modifier = {},
                                     ZXEnvironmentObject environment = {});
