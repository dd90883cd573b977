#include "framework/zxui/ui/image/zx_animated_image.h"

#include <utility>

#include "zxui/ui/image/zx_image_protocol.h"

namespace zxui {

KELMAR_DEFINE_MODIFIER_HOST(AnimatedImageModifier);

AnimatedImageModifier AnimatedImageModifier::AnimationRepeatCount(const ZXValue<int>& count) && {
  return ThenProperty("animation_repeat_count", count);
}

AnimatedImage::AnimatedImage(ZXValue<Drawable> drawable, AnimatedImageModifier modifier,
                             ZXEnvironmentObject environment)
    : LeafConcreteView(kImageViewKind, std::move(modifier), std::move(environment)) {
  SetProperty(kDrawableProperty, std::move(drawable), /*notify_now=*/true);
}

AnimatedImage& AnimatedImage::OnAnimationStart(std::function<void()>&& callback) {
  on_start_ = std::move(callback);
  return *this;
}

AnimatedImage& AnimatedImage::OnAnimationStop(std::function<void()>&& callback) {
  on_stop_ = std::move(callback);
  return *this;
}

void AnimatedImage::OnCreate() {
  LeafConcreteView::OnCreate();
  OnEvent(ViewEvent::kImageAnimation, [this](View*, const Variant* params, Variant*) {
    if (params) OnAnimatedImageEvent(*params);
  });
}

void AnimatedImage::OnAnimatedImageEvent(const Variant& params) {
  if (params.GetInteger("event_type") != kImageAnimationStateChanged) return;
  const auto state = ZXFromVariant<AnimatedImageState>(params["state"]);
  // A copy, because the callback may replace itself or free this view.
  std::function<void()> callback;
  if (state == AnimatedImageState::kStarted) callback = on_start_;
  if (state == AnimatedImageState::kStopped) callback = on_stop_;
  if (callback) callback();
}

}  // namespace zxui

using namespace zxui;

AnimatedImage& ZXAnimatedImage(ZXValue<Drawable> drawable, AnimatedImageModifier&& modifier,
                               ZXEnvironmentObject environment) {
  return ZXMake<AnimatedImage>(
      std::move(drawable),
      std::move(modifier).SemanticsRole(SemanticsRole::kImage).NativeSemanticsNode(false),
      std::move(environment));
}
