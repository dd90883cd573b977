#include "framework/zxui/ui/input/zx_button.h"

#include <typeinfo>
#include <utility>

#include "framework/zxui/foundation/interaction/zx_interaction.h"

namespace zxui {
namespace {

constexpr char kKeepHover[] = "keep_hover_state_on_pressed";

ButtonState UnlessDisabled(ButtonState state, bool enabled) {
  return enabled ? state : ButtonState::Disabled;
}

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(ButtonModifier);

ButtonModifier ButtonModifier::KeepHoverStateOnPressed(const ZXValue<bool>& keep) && {
  return ThenProperty(kKeepHover, keep);
}

InteractionButtonState::InteractionButtonState(ZXValue<bool> keep_hover)
    : keep_hover_(std::move(keep_hover)) {}

std::shared_ptr<InteractionButtonState> InteractionButtonState::Of(InteractionSource& source,
                                                                   ZXValue<bool> keep_hover) {
  std::shared_ptr<InteractionButtonState> tracker(
      new InteractionButtonState(std::move(keep_hover)));
  source.Subscribe(
      [tracker](const Interaction& interaction) { tracker->OnInteraction(interaction); });
  return tracker;
}

// The kinds are final, so their type alone tells them apart, without a walk of the hierarchy.
void InteractionButtonState::OnInteraction(const Interaction& interaction) {
  using enum ButtonState;
  const std::type_info& kind = typeid(interaction);
  if (kind == typeid(HoverInteraction)) {
    hovered_ =
        static_cast<const HoverInteraction&>(interaction).type() == HoverInteraction::Type::Enter;
    state_.SetIfNotEqual(hovered_ ? Hovered : Normal);
  } else if (kind == typeid(PressInteraction)) {
    const auto& press = static_cast<const PressInteraction&>(interaction);
    const ButtonState released = hovered_ && keep_hover_.SnapshotValue() ? Hovered : Normal;
    state_.SetIfNotEqual(press.type() == PressInteraction::Type::Press ? Pressed : released);
  }
}

}  // namespace zxui

using namespace zxui;

View& ZXButton(ButtonModifier modifier, ZXButtonContent content,
               std::function<void(View*)> on_click) {
  return ZXButton(std::move(modifier), std::move(content), std::move(on_click), nullptr);
}

View& ZXButton(ButtonModifier modifier, ZXButtonContent content,
               std::function<void(View*)> on_click,
               std::shared_ptr<MutableInteractionSource> source, ZXEnvironmentObject environment) {
  if (!source) source = MutableInteractionSource::Create();
  const ZXValue<bool> enabled = modifier.GetPropertyInternal("enabled", Variant(true));
  const ZXValue<bool> keep_hover = modifier.RemovePropertyInternal(kKeepHover, Variant(false));
  auto build = [source, enabled, keep_hover, content = std::move(content)] {
    if (!content) return;
    const ZXValue<ButtonState> state = InteractionButtonState::Of(*source, keep_hover)->state();
    // A switch that never changes leaves the state alone or stands for it: each hover then takes
    // one step less on its way to what the content draws.
    if (enabled.IsStateless()) {
      content(enabled.SnapshotValue() ? state : ZXValue<ButtonState>(ButtonState::Disabled));
      return;
    }
    content(state.Zip(enabled, UnlessDisabled));
  };
  return ZXClickable(std::move(build),
                     InteractionViewModifier()
                         .CopyWith(std::move(modifier))
                         .SemanticsRole(SemanticsRole::kButton)
                         .SemanticsName("ZXButton"),
                     std::move(on_click), std::move(source), std::move(environment));
}

View& ZXButton(InteractionViewModifier modifier, ZXButtonContent content,
               std::function<void(View*)> on_click) {
  return ZXButton(std::move(modifier), std::move(content), std::move(on_click), nullptr);
}

View& ZXButton(InteractionViewModifier modifier, ZXButtonContent content,
               std::function<void(View*)> on_click,
               std::shared_ptr<MutableInteractionSource> source, ZXEnvironmentObject environment) {
  return ZXButton(ButtonModifier().CopyWith(std::move(modifier)), std::move(content),
                  std::move(on_click), std::move(source), std::move(environment));
}

View& ZXButton(ZXButtonContent content, std::function<void(View*)> on_click) {
  return ZXButton(std::move(content), std::move(on_click), nullptr);
}

View& ZXButton(ZXButtonContent content, std::function<void(View*)> on_click,
               std::shared_ptr<MutableInteractionSource> source, ZXEnvironmentObject environment) {
  return ZXButton(ButtonModifier(), std::move(content), std::move(on_click), std::move(source),
                  std::move(environment));
}
