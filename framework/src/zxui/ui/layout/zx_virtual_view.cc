/*
 * Creates virtual views from a content function and an environment, with the caller's modifier or,
 * when none is given, a default-constructed one.
 */
#include "framework/zxui/ui/layout/zx_virtual_view.h"

#include <utility>

namespace zxui {

KELMAR_DEFINE_MODIFIER_HOST(VirtualViewModifier);

}  // namespace zxui

using namespace zxui;

View& ZXVirtualView(VirtualViewModifier&& modifier, std::function<void()> content,
                    ZXEnvironmentObject environment) {
  return ZXMake<VirtualView>(std::move(modifier), std::move(content), std::move(environment));
}

View& ZXVirtualView(std::function<void()> content, ZXEnvironmentObject environment) {
  return ZXMake<VirtualView>(ModifierObject(), std::move(content), std::move(environment));
}
