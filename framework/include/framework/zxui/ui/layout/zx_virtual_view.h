#pragma once

#include <functional>

#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// The modifier of `ZXVirtualView`.
class VirtualViewModifier : public ModifierT<VirtualViewModifier> {
 public:
  KELMAR_MODIFIER_HOST(VirtualViewModifier);
};

}  // namespace zxui

// Gives content a modifier or an environment without changing its size or position.
zxui::View& ZXVirtualView(zxui::VirtualViewModifier&& modifier, std::function<void()> content,
                          ZXEnvironmentObject environment = {});
zxui::View& ZXVirtualView(std::function<void()> content, ZXEnvironmentObject environment = {});
