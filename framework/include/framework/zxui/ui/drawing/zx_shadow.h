#pragma once

#include <functional>

#include "framework/zxui/foundation/graphics/shape/zx_shape.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of `ZXShadow`.
class ShadowModifier : public ModifierT<ShadowModifier> {
 public:
  KELMAR_MODIFIER_HOST(ShadowModifier);

  // A rectangle by default.
  ShadowModifier ShadowShape(const ZXValue<Shape>& shape) &&;
  ShadowModifier SpotShadowColor(const ZXValue<Color>& color) &&;
};

// A container whose shadow the platform draws.
class Shadow : public ContentableConcreteView {
 public:
  Shadow(const ZXValue<Dp>& elevation, const ZXValue<Shape>& shape, ShadowModifier&& modifier,
         std::function<void()> content, ZXEnvironmentObject environment);

 private:
  const ZXMutableValue<ZXPSize> size_;
};

}  // namespace zxui

// Makes a shadow container. It is meant for the content of a transparent window: Qt casts the
// shadow from all that the view root paints. For a card within a page use `Modifier::Shadow`.
zxui::View& ZXShadow(const ZXValue<zxui::Dp>& elevation, zxui::ShadowModifier modifier,
                     std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::View& ZXShadow(const ZXValue<zxui::Dp>& elevation, std::function<void()> content,
                     ZXEnvironmentObject environment = {});
