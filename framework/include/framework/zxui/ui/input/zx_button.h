#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/zxui/ui/input/zx_interaction_view.h"

namespace zxui {

enum class ButtonState : int64_t { Normal = 0, Hovered = 1, Pressed = 2, Disabled = 3 };

// The modifier of `ZXButton`; `Enabled(false)` gives the state `Disabled`.
class ButtonModifier : public ModifierT<ButtonModifier>, public EnableModifierT<ButtonModifier> {
 public:
  KELMAR_MODIFIER_HOST(ButtonModifier);

  // A release under the mouse leads back to `Hovered` instead of `Normal`.
  ButtonModifier KeepHoverStateOnPressed(const ZXValue<bool>& keep) &&;
};

// Follows the presses and hovers of an interaction source, which keeps it alive.
class InteractionButtonState {
 public:
  static std::shared_ptr<InteractionButtonState> Of(InteractionSource& source,
                                                    ZXValue<bool> keep_hover);

  // Never `Disabled`.
  ZXValue<ButtonState> state() const { return state_; }

 private:
  explicit InteractionButtonState(ZXValue<bool> keep_hover);

  void OnInteraction(const Interaction& interaction);

  const ZXMutableValue<ButtonState> state_{ButtonState::Normal};
  bool hovered_ = false;
  const ZXValue<bool> keep_hover_;
};

}  // namespace zxui

// Makes a button, which has no look of its own: `content` runs once and binds what it draws to the
// state. Give a `source` to watch the interactions too; a call without one reaches a form of its
// own, so that the caller's file does not build and destroy a null one.
//
//   ZXButton([](ZXValue<ButtonState> state) {
//     ZXText("Save", TextModifier().Background(state.Map(FillFor)).Padding(8));
//   }, [](View*) { Save(); });
using ZXButtonContent = std::function<void(ZXValue<zxui::ButtonState>)>;
zxui::View& ZXButton(zxui::ButtonModifier modifier, ZXButtonContent content,
                     std::function<void(zxui::View*)> on_click);
zxui::View& ZXButton(zxui::ButtonModifier modifier, ZXButtonContent content,
                     std::function<void(zxui::View*)> on_click,
                     std::shared_ptr<zxui::MutableInteractionSource> source,
                     ZXEnvironmentObject environment = {});
zxui::View& ZXButton(zxui::InteractionViewModifier modifier, ZXButtonContent content,
                     std::function<void(zxui::View*)> on_click);
zxui::View& ZXButton(zxui::InteractionViewModifier modifier, ZXButtonContent content,
                     std::function<void(zxui::View*)> on_click,
                     std::shared_ptr<zxui::MutableInteractionSource> source,
                     ZXEnvironmentObject environment = {});
zxui::View& ZXButton(ZXButtonContent content, std::function<void(zxui::View*)> on_click);
zxui::View& ZXButton(ZXButtonContent content, std::function<void(zxui::View*)> on_click,
                     std::shared_ptr<zxui::MutableInteractionSource> source,
                     ZXEnvironmentObject environment = {});
