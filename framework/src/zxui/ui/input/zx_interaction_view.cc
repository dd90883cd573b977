#include "framework/zxui/ui/input/zx_interaction_view.h"

#include <utility>

#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"

namespace zxui {

KELMAR_DEFINE_MODIFIER_HOST(InteractionViewModifier);

class InteractionView final : public VirtualView {
 public:
  using VirtualView::VirtualView;
};

class TooltipInteractionView final : public ContentableConcreteView {
 public:
  TooltipInteractionView(ModifierObject&& modifier, std::function<void()> content,
                         ZXEnvironmentObject environment)
      : ContentableConcreteView("system.hover_tip", std::move(modifier), std::move(content),
                                std::move(environment)) {}
};

}  // namespace zxui

using namespace zxui;

View& ZXInteractionView(InteractionViewModifier&& modifier, std::function<void()> content,
                        PointerInputHandler on_pointer_input, ZXEnvironmentObject environment) {
  const ZXValue<bool> enabled = modifier.RemovePropertyInternal("enabled", Variant(true));
  if (on_pointer_input) {
    modifier =
        std::move(modifier).OnPointerInput("interaction", enabled, std::move(on_pointer_input));
  }
  ModifierObject chain = std::move(modifier);
  ZXObservableObject tooltip = chain.RemoveProperty("tooltip", Variant(""));
  if (tooltip.IsStateless() && tooltip.ValueAsStr().empty()) {
    return ZXMake<InteractionView>(std::move(chain), std::move(content), std::move(environment));
  }
  chain.Then(internal::MakeProperty("content", std::move(tooltip),
                                    ModifierElement::kPropertyAffectsMeasure));
  return ZXMake<TooltipInteractionView>(std::move(chain), std::move(content),
                                        std::move(environment));
}

View& ZXClickable(std::function<void()> content, InteractionViewModifier modifier,
                  std::function<void(View*)> on_click,
                  std::shared_ptr<MutableInteractionSource> source,
                  ZXEnvironmentObject environment) {
  const ZXValue<bool> enabled = modifier.GetPropertyInternal("enabled", Variant(true));
  const auto self = std::make_shared<base::WeakRef<View>>();
  auto click = [self, on_click = std::move(on_click)] {
    if (on_click && *self) on_click(self->get());
  };
  View& view = ZXInteractionView(std::move(modifier)
                                     .SemanticsName("ZXClickable")
                                     .Clickable(std::move(click), enabled, std::move(source)),
                                 std::move(content), nullptr, std::move(environment));
  *self = view.AsWeak();
  return view;
}
