/*
 * Builds the focus parts of a modifier chain: focusable views, bare targets, groups, restorers,
 * and single elements for focus events, properties and bringing into view. MakeFocusable joins
 * several of them around one FocusableState, held by both its focus callback and its pinnable
 * fetcher. A focus event passes from the interaction source to the pin, then to the
 * bring-into-view request, and last to the observable flag that semantics reads. Whether the
 * target takes focus at all is a separate question, answered by RefusesFocus.
 */
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/zxui/foundation/focus/zx_focus_event_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_properties_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_requester_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_target_modifier_element.h"
#include "framework/zxui/foundation/interaction/zx_interaction_source.h"
#include "framework/zxui/foundation/modifier/zx_bring_into_view_elements.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_input_mode.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/builder/zx_pinnable_container_modifier.h"
#include "framework/zxui/ui/builder/zx_reset_focus_target_modifier.h"

namespace zxui::internal {
namespace {

// What a focusable view does as it gains and loses focus. The source hears first, so that its
// subscribers still see the view as it was.
struct FocusableState : std::enable_shared_from_this<FocusableState> {
  void OnFocusEvent(const FocusState& state) {
    // A subscriber may free the view, and with it the callback that holds this.
    const auto alive = shared_from_this();
    // Copied out before Emit, so that nothing below reads `state` once subscribers have run.
    const bool is_focused = state.IsFocused();
    // Numbers this event so that a nested one can be noticed. If event 1 emits and a subscriber
    // causes event 2, the inner call finishes with deliveries at 2; the outer one then compares 1
    // with 2 and leaves the newer pin and flag alone.
    const uint64_t delivery = ++deliveries;
    if (source) source->Emit(is_focused ? FocusInteraction::Focus() : FocusInteraction::UnFocus());
    // A subscriber that moved the focus on has brought a newer state, which is done with.
    if (delivery != deliveries) return;
    // Losing focus drops the pin. Gaining it while no container is attached leaves `pin` as it
    // was, and this method does not try again until the next event.
    if (!is_focused) {
      pin.reset();
    } else if (container.IsAttached()) {
      pin = container.Pin();
    }
    if (is_focused) requester->BringIntoView();
    focused.SetIfNotEqual(is_focused);
  }

  std::shared_ptr<MutableInteractionSource> source;
  std::shared_ptr<BringIntoViewRequester> requester = BringIntoViewRequester::Create();
  ZXMutableValue<bool> focused{false};
  PinnableContainer container;
  std::shared_ptr<PinnedHandle> pin;
  uint64_t deliveries = 0;
};

// True means that focus is refused. The configuration switch is read once per call and overrides
// the rest; otherwise the result follows all three inputs. An enabled view with
// focusable_in_touch_mode false gives true in touch mode and false in any other mode.
ZXValue<bool> RefusesFocus(View* view, const ZXValue<bool>& enabled,
                           const ZXValue<bool>& focusable_in_touch_mode) {
  if (!Runtime::SharedInstance()->GetViewConfiguration().focusable_enabled) return true;
  // The deactivation callback runs later than the build, so the view is put back in scope while
  // the input mode is looked up. It may be null here.
  const Scope<View> scope(view);
  return ZXOperators::Zip(enabled, focusable_in_touch_mode, InputModeManager::CurrentInputMode(),
                          [](bool is_enabled, bool also_by_touch, InputMode mode) {
                            return !is_enabled || (mode == InputMode::Touch && !also_by_touch);
                          });
}

}  // namespace

ModifierObject MakeFocusable(const ZXValue<bool>& enabled,
                             std::shared_ptr<MutableInteractionSource> source,
                             const ZXValue<bool>& focusable_in_touch_mode) {
  // Has to be owned by a shared_ptr, since OnFocusEvent calls shared_from_this, which throws on an
  // object that is not.
  const auto state = std::make_shared<FocusableState>();
  state->source = std::move(source);
  // Taken while the view being built is still in scope. The callback below keeps it weakly, so the
  // chain does not hold its own view alive.
  View* const view = Scope<View>::Current();
  return Modifier()
      .BringIntoViewRequester(state->requester)
      .SemanticsFocused(state->focused)
      .OnFocusEvent(std::bind_front(&FocusableState::OnFocusEvent, state))
      .FocusTarget([view = view ? view->AsWeak() : base::WeakRef<View>(), enabled,
                    focusable_in_touch_mode]() -> ZXObservableObject {
        return RefusesFocus(view.get(), enabled, focusable_in_touch_mode);
      })
      .Then(PinnableContainerModifier().PinnableContainerFetcher(
          [state](std::shared_ptr<Pinnable> item) { state->container.Attach(std::move(item)); }));
}

ModifierObject MakeFocusTarget(std::function<ZXObservableObject()> deactivation) {
  ModifierObject elements;
  elements.Then(std::make_unique<FocusTargetModifierElement>(std::move(deactivation)));
  elements.Then(ResetFocusTargetModifier());
  return elements;
}

ModifierObject MakeFocusGroup() {
  return Modifier().FocusProperties(FocusProperties().SetCanFocus(false)).FocusTarget();
}

// One requester serves the chain and both callbacks: what exit saves through it, enter restores.
// With separate requesters, enter would have nothing of this group's to go back to.
ModifierObject MakeFocusRestorer() {
  const auto requester = FocusRequester::Create();
  FocusProperties properties;
  properties.SetExit([requester](FocusDirection) {
    requester->SaveFocusedChild();
    return FocusRequester::Default();
  });
  properties.SetEnter([requester](FocusDirection) {
    // Once focus is back where it was, the ordinary entry must not move it on.
    return requester->RestoreFocusedChild() ? FocusRequester::Cancel() : FocusRequester::Default();
  });
  return Modifier().FocusRequester(requester).FocusProperties(properties);
}

ElementPtr MakeFocusEvent(std::function<void(const FocusState&)> callback) {
  return std::make_unique<FocusEventModifierElement>(std::move(callback));
}

ElementPtr MakeFocusProperties(const ZXValue<FocusProperties>& properties) {
  return std::make_unique<FocusPropertiesModifierElement>(properties.observable());
}

ElementPtr MakeFocusRequester(std::shared_ptr<FocusRequester> requester) {
  return std::make_unique<FocusRequesterModifierElement>(std::move(requester));
}

ElementPtr MakeBringIntoViewRequester(const std::shared_ptr<BringIntoViewRequester>& requester) {
  return std::make_unique<BringIntoViewRequestModifierElement>(requester);
}

ElementPtr MakeBringIntoViewResponder(std::shared_ptr<BringIntoViewResponder> responder) {
  return std::make_unique<BringIntoViewResponderModifierElement>(std::move(responder));
}

}  // namespace zxui::internal
