#include "framework/zxui/ui/drawing/zx_shadow.h"

#include <memory>
#include <utility>

#include "framework/zxui/foundation/graphics/shape/zx_outline.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_owner.h"

namespace zxui {
namespace {

constexpr char kShadowShape[] = "shadow_shape";

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(ShadowModifier);

ShadowModifier ShadowModifier::ShadowShape(const ZXValue<Shape>& shape) && {
  return ThenProperty(kShadowShape, shape);
}

ShadowModifier ShadowModifier::SpotShadowColor(const ZXValue<Color>& color) && {
  return ThenProperty("spot_shadow_color", color);
}

Shadow::Shadow(const ZXValue<Dp>& elevation, const ZXValue<Shape>& shape, ShadowModifier&& modifier,
               std::function<void()> content, ZXEnvironmentObject environment)
    : ContentableConcreteView("system.shadow", modifier.OnSizeChanged([this](ZXPSize size) {
        size_.SetIfNotEqual(size);
      }),
                              std::move(content), std::move(environment)) {
  const auto outline = [this](const Shape& current, const ZXPSize& size) {
    // The shape can change at any time, and its corners are in dp.
    const Scope<Density> density(owner() ? owner() : Scope<Density>::Current());
    return std::make_shared<OutlineData>(
        current.CreateOutline(Rect::FromSize(size))->ToOutlineData());
  };
  SetPropertyWithFlags("shadow_elevation", elevation,
                       PropertyFlags::kNotifyNow | PropertyFlags::kRedraw);
  SetPropertyWithFlags("shadow_outline", shape.Zip(size_.AsValue(), outline),
                       PropertyFlags::kRedraw);
}

}  // namespace zxui

using namespace zxui;

View& ZXShadow(const ZXValue<Dp>& elevation, ShadowModifier modifier, std::function<void()> content,
               ZXEnvironmentObject environment) {
  const ZXValue<Shape> shape =
      modifier.RemovePropertyInternal(kShadowShape, Shape::Rectangle().ToVariant());
  return ZXMake<Shadow>(elevation, shape, std::move(modifier), std::move(content),
                        std::move(environment));
}

View& ZXShadow(const ZXValue<Dp>& elevation, std::function<void()> content,
               ZXEnvironmentObject environment) {
  return ZXShadow(elevation, ShadowModifier(), std::move(content), std::move(environment));
}
