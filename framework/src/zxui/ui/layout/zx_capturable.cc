/*
 * Wraps content in a view whose modifier puts a global key on its render layer, so that the layer
 * can be referred to by that key. The caller's modifier is taken over first and the key is added
 * to it.
 */
#include "framework/zxui/ui/layout/zx_capturable.h"

#include <memory>
#include <utility>

#include "framework/zxui/foundation/modifier/zx_layer_modifier_element.h"

namespace zxui {

CapturableModifier::CapturableModifier(LayerGlobalKey key, ModifierObject&& modifier)
    : ModifierObject(std::move(modifier)) {
  // This runs after the base has taken over the caller's chain, so the key is added to those
  // modifiers and does not replace them. The second argument names the one layer property that
  // this element sets.
  Then(std::make_unique<SimpleLayerModifierElement>(RenderLayerProperties{.global_key = key.value},
                                                    LayerProperty::kGlobalKey));
}

CapturableView::CapturableView(LayerGlobalKey key, Modifier&& modifier,
                               std::function<void()> content, ZXEnvironmentObject environment)
    : VirtualView(CapturableModifier(key, std::move(modifier)), std::move(content),
                  std::move(environment)) {}

}  // namespace zxui

using namespace zxui;

View& ZXCapturable(LayerGlobalKey key, Modifier&& modifier, std::function<void()> content,
                   ZXEnvironmentObject environment) {
  return ZXMake<CapturableView>(key, std::move(modifier), std::move(content),
                                std::move(environment));
}

View& ZXCapturable(LayerGlobalKey key, std::function<void()> content,
                   ZXEnvironmentObject environment) {
  return ZXCapturable(key, Modifier(), std::move(content), std::move(environment));
}
