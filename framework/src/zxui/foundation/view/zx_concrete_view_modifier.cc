/*
 * Builds the modifier chain of a concrete view. ConcreteViewModifier appends to the caller's chain
 * a semantics id, then pointer input and focus elements if the flags ask for them, so a view with
 * neither flag gains only the id. Append makes each element in place and adds it at the end, so
 * the order of calls is the order of the chain. The handlers reach the view through its context's
 * lifetime, since elements can outlive it.
 */
#include "zxui/foundation/view/zx_concrete_view_modifier.h"

#include <memory>
#include <utility>

#include "framework/zxui/foundation/focus/concrete_view_focus_target.h"
#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/focus/focus_state.h"
#include "framework/zxui/foundation/focus/zx_focus_event_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_requester_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_target_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_key_input_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_reset_focus_elements.h"
#include "framework/zxui/foundation/modifier/zx_bring_into_view_elements.h"
#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/pointer/zx_pointer_input_modifier.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/foundation/view/zx_view_context.h"

namespace zxui {
namespace {

template <typename Element, typename... Args>
void Append(ModifierObject& modifier, Args&&... args) {
  modifier.Then(std::make_unique<Element>(std::forward<Args>(args)...));
}

ZXObservableObject Constant(Variant value) { return ZXObservableObject(std::move(value)); }

// Returns the manager that holds the same requester and target as the appended elements, so
// whoever keeps it can act on the focus that those elements serve.
std::unique_ptr<ConcreteViewFocusManager> AppendFocusElements(
    ModifierObject& modifier, std::function<void(const FocusState&)> on_focus,
    KeyEventHandler on_key) {
  auto focus = std::make_unique<ConcreteViewFocusManager>();
  focus->requester = FocusRequester::Create();
  focus->target = std::make_shared<ConcreteViewFocusTarget>(Constant(false));
  // The focus callback writes this through its captured copy and the "focused" semantics element
  // reads it, so the semantics follow the focus without asking the view.
  const ZXMutableValue<bool> focused(false);

  Append<FocusEventModifierElement>(
      modifier, [on_focus = std::move(on_focus), focused](const FocusState& state) {
        on_focus(state);
        focused.SetIfNotEqual(state.IsFocused());
      });
  // The first handler stays empty; the view's key handler goes in the second place.
  Append<KeyInputEventModifierElement>(modifier, KeyEventHandler(), std::move(on_key));
  Append<BringIntoViewRequestModifierElement>(modifier, BringIntoViewRequester::Create());
  Append<FocusRequesterModifierElement>(modifier, focus->requester);
  Append<FocusTargetModifierElement>(modifier, focus->target);
  // The focus properties and callbacks of outer modifiers end at this view.
  Append<ResetPropertiesElement>(modifier);
  Append<ResetFocusEventElement>(modifier);
  Append<SemanticsModifierElement>(modifier, "focused", focused.AsValue());
  return focus;
}

}  // namespace

ModifierObject WithNativeSemanticsDefault(ModifierObject modifier, bool native) {
  // The type is checked first, so an element of another type that happens to share the name does
  // not count.
  const auto says_so = [](const ModifierElement* element) {
    return element->type() == ModifierElement::kPropertyElement &&
           element->name() == kNativeSemanticsNodeProperty;
  };
  // Only the presence of the property matters, not its value: with `native` true, a chain that
  // already says false stays false.
  if (!modifier.FirstOf(says_so)) {
    Append<PropertyModifierElement>(modifier, kNativeSemanticsNodeProperty, Constant(native));
  }
  return modifier;
}

ModifierObject ConcreteView::ConcreteViewModifier(ModifierObject modifier, ConcreteView* view,
                                                  ConcreteViewContext& context, unsigned flags,
                                                  int32_t semantics_id) {
  Append<SemanticsModifierElement>(modifier, "id", Constant(semantics_id));

  // A dispatch that is under way keeps the handlers' nodes alive beyond the view.
  if (flags & ConcreteViewFlags::kPointerInput) {
    Append<PointerInputModifierElement>(
        modifier, "concrete_view",
        context.lifetime.Guard(
            [view](PointerEvent& event, PointerEventPass pass, const ZXPSize& size) {
              view->OnPointerInput(event, pass, size);
            }));
  }
  if (flags & ConcreteViewFlags::kFocusable) {
    // A key handler must return a result, so it tests a weak reference itself: once the view is
    // gone, the event counts as not handled.
    const base::WeakRef<ConcreteView> weak(view, context.lifetime);
    context.focus_manager = AppendFocusElements(
        modifier,
        context.lifetime.Guard([view](const FocusState& state) { view->OnFocusEvent(state); }),
        [weak](const KeyEvent& event) { return weak && weak->HandleKeyEvent(event); });
  }
  return modifier;
}

}  // namespace zxui
