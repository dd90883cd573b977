/*
 * Ties a text field to the focus system: it takes focus on a press, reports focus changes, and
 * moves or clears focus on Enter and IME actions. SetupModifier prepares the chain before the view
 * exists, OnCreate supplies the view, and OnMount attaches the focus target to its native view.
 */
#include "zxui/ui/text/zx_text_field_focus_manager.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/focus/concrete_view_focus_target.h"
#include "framework/zxui/foundation/focus/focus_manager.h"
#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/focus/zx_focus_event_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_requester_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_target_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_reset_focus_elements.h"
#include "framework/zxui/foundation/interaction/zx_interaction_source.h"
#include "framework/zxui/foundation/modifier/zx_bring_into_view_elements.h"
#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/foundation/view/zx_key_event.h"

namespace zxui {

TextFieldFocusManager::TextFieldFocusManager(
    std::shared_ptr<MutableInteractionSource> interaction_source)
    : requester_(FocusRequester::Create()), interaction_source_(std::move(interaction_source)) {}

void TextFieldFocusManager::SetupModifier(ModifierObject& chain) {
  // Every field without limits of its own shares one map of the default limits.
  static const Variant default_line_limits = TextLineLimits().ToVariant();
  // Kept as a value and read at each Enter press, so the decision uses the limits current at that
  // time.
  line_limits_ = chain.GetProperty("line_limits", default_line_limits);
  // A field that is always enabled, or never, needs no observable of its own to say so.
  const ZXValue<bool> enabled = chain.GetProperty("enabled", Variant(true));
  // The target is told when the field is disabled, hence the negation. A constant is negated once
  // here; only a changing value needs the derived observable.
  target_ = std::make_shared<ConcreteViewFocusTarget>(
      enabled.IsStateless() ? ZXValue<bool>(!enabled.SnapshotValue()) : ZXOperators::Not(enabled));
  // Written by the focus handler below and read by the semantics element at the end of the chain.
  const ZXMutableValue<bool> focused(false);
  const auto bring_into_view = BringIntoViewRequester::Create();

  chain.Then(std::make_unique<FocusEventModifierElement>(
      [focused, bring_into_view, source = interaction_source_](const FocusState& state) {
        const bool is_focused = state.IsFocused();
        if (is_focused) bring_into_view->BringIntoView();
        // The interaction source is used without a check, so it must not be null; BuildDecorated
        // makes one where the caller gave none.
        source->Emit(is_focused ? FocusInteraction::Focus() : FocusInteraction::UnFocus());
        focused.SetIfNotEqual(is_focused);
      }));
  chain.Then(std::make_unique<BringIntoViewRequestModifierElement>(bring_into_view));
  chain.Then(std::make_unique<FocusRequesterModifierElement>(requester_));
  chain.Then(std::make_unique<FocusTargetModifierElement>(target_));
  chain.Then(std::make_unique<ResetPropertiesElement>());
  chain.Then(std::make_unique<ResetFocusEventElement>());
  chain.Then(std::make_unique<SemanticsModifierElement>(semantics_key::kFocused, focused));
}

void TextFieldFocusManager::OnCreate(base::WeakRef<ConcreteView> field) {
  field_ = std::move(field);
  // Captures the requester rather than `this`, so the handler does not depend on the manager's
  // lifetime.
  field_->OnEvent(ViewEvent::kTextFieldPressed,
                  [requester = requester_](auto...) { requester->RequestFocus(); });
}

void TextFieldFocusManager::OnMount() {
  NativeView* native_view = field_ ? field_->GetNativeView() : nullptr;
  // A target that already has a native view is left alone, so mounting again does not attach it
  // twice.
  if (target_ && native_view && !target_->native_view()) target_->Attach(native_view);
}

bool TextFieldFocusManager::OnKeyEvent(const KeyEvent& event) {
  if (!field_) return false;
  const bool enter_pressed =
      event.type == KeyEventType::kKeyDown &&
      (event.key_code == KeyCode::kEnter || event.key_code == KeyCode::kKeypadEnter);
  // Enter leaves a single-line field, and the result of the move is returned without offering the
  // key to the field. With several lines it reaches the field like any other key.
  if (enter_pressed && TextLineLimits::From(line_limits_.Value()).IsSingleLine()) {
    return MoveFocus(FocusDirection::Next);
  }
  return field_->HandleKeyEvent(event);
}

bool TextFieldFocusManager::OnImeAction(ImeAction action) {
  if (!field_) {
    KLOG(kWarning) << "view is null";
    return false;
  }
  if (action == ImeAction::kNext) return MoveFocus(FocusDirection::Next);
  if (action == ImeAction::kPrevious) return MoveFocus(FocusDirection::Previous);
  // Every action other than next and previous gives up the focus and counts as handled.
  FocusManager::Of(field_.get()).ClearFocus(/*force=*/true);
  KLOG(kTrace) << "clear focus";
  return true;
}

// Callers check `field_` first. False means that the focus did not move, which leaves the event
// unhandled.
bool TextFieldFocusManager::MoveFocus(FocusDirection direction) {
  const bool moved = FocusManager::Of(field_.get()).MoveFocus(direction);
  KLOG(kTrace) << "move focus to " << direction << ": " << (moved ? "true" : "false");
  return moved;
}

}  // namespace zxui
