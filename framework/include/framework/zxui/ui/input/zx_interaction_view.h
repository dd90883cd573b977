#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/interaction/zx_interaction_source.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/ui/builder/zx_enable_builder.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/builder/zx_tooltip_builder.h"

namespace zxui {

// The modifier of `ZXInteractionView` and `ZXClickable`; it also has `Enabled` and `Tooltip`.
class InteractionViewModifier : public ModifierT<InteractionViewModifier>,
                                public EnableModifierT<InteractionViewModifier>,
                                public TooltipModifierT<InteractionViewModifier> {
 public:
  KELMAR_MODIFIER_HOST(InteractionViewModifier);
};

}  // namespace zxui

// Makes content interactive without changing its layout. `on_pointer_input`, if given, sees every
// pointer event while the view is enabled. A view with a tool tip is backed by a platform widget.
zxui::View& ZXInteractionView(zxui::InteractionViewModifier&& modifier,
                              std::function<void()> content,
                              zxui::PointerInputHandler on_pointer_input = nullptr,
                              ZXEnvironmentObject environment = {});

// An interaction view that calls `on_click` with itself; see Modifier::Clickable().
zxui::View& ZXClickable(std::function<void()> content, zxui::InteractionViewModifier modifier,
                        std::function<void(zxui::View*)> on_click,
                        std::shared_ptr<zxui::MutableInteractionSource> source = nullptr,
                        ZXEnvironmentObject environment = {});
