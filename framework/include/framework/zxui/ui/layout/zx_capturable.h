#pragma once

#include <functional>

#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// `modifier`, followed by an element that gives the view's layer a global key.
class CapturableModifier : public ModifierObject {
 public:
  CapturableModifier(LayerGlobalKey key, ModifierObject&& modifier);
};

// A virtual view whose layer the platform can find by its key.
class CapturableView : public VirtualView {
 public:
  CapturableView(LayerGlobalKey key, Modifier&& modifier, std::function<void()> content,
                 ZXEnvironmentObject environment);
};

}  // namespace zxui

// Wraps content so that `ZXGetCapture` can render it into an image under `key`.
zxui::View& ZXCapturable(zxui::LayerGlobalKey key, zxui::Modifier&& modifier,
                         std::function<void()> content, ZXEnvironmentObject environment = {});
zxui::View& ZXCapturable(zxui::LayerGlobalKey key, std::function<void()> content,
                         ZXEnvironmentObject environment = {});
