/*
 * Turns pointer, hover, click and key callbacks into modifier elements. The pointer event
 * overloads meet in MakeEventFilter, which picks out the pass and type and consumes what the
 * handler accepts. MakeClickable builds pointer clicking, semantics and indication first, then
 * adds confirm keys and focus if the view configuration asks for them. The key route ends in
 * MakeConfirm, which acts while a focus event has last reported focus.
 */
#include <optional>
#include <utility>

#include "framework/zxui/foundation/focus/zx_key_input_modifier_element.h"
#include "framework/zxui/foundation/interaction/zx_clickable_modifier.h"
#include "framework/zxui/foundation/interaction/zx_hoverable_modifier.h"
#include "framework/zxui/foundation/interaction/zx_interaction_source.h"
#include "framework/zxui/foundation/modifier/drawing/zx_indication.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui::internal {
namespace {

bool IsConfirmKey(KeyCode key) {
  return key == KeyCode::kEnter || key == KeyCode::kSpace || key == KeyCode::kDirectionCenter;
}

}  // namespace

ElementPtr MakePointerInput(std::string name, std::shared_ptr<PointerInputFilter> filter) {
  return std::make_unique<PointerInputModifierElement>(std::move(name), std::move(filter));
}

// There is no handler here: the filter is there for its hit test behaviour, not to receive events.
ElementPtr MakeAcceptOutOfBoundsHits() {
  constexpr HitTestBehavior kBehavior{HitTestBehavior::OutOfBounds::PassThrough,
                                      HitTestBehavior::InBounds::Speculative};
  return MakePointerInput("accept_out_of_bounds_hits",
                          PointerInputFilter::Of(nullptr, true, {kBehavior}));
}

namespace {

// An empty `type` lets events of any type through. The handler runs in the one pass asked for, so
// an event that travels through several passes does not reach it repeatedly.
ElementPtr MakeEventFilter(std::string name, std::optional<PointerEventType> type,
                           PointerEventHandler handler, PointerEventPass pass) {
  auto filter = [type, handler = std::move(handler), pass](
                    PointerEvent& event, PointerEventPass current_pass, const ZXPSize& size) {
    if (current_pass != pass || (type && event.type != *type)) return;
    // An event with a pointer already consumed is skipped, and a handler that returns false leaves
    // the event for others. The order matters: the handler must not run before the consumption
    // check.
    if (handler && !event.AnyPointersConsumed() && handler(event, size)) event.ConsumeAllChanges();
  };
  return MakePointerInput(std::move(name), PointerInputFilter::Of(std::move(filter)));
}

}  // namespace

ElementPtr MakePointerEvent(std::string name, PointerEventHandler handler, PointerEventPass pass) {
  return MakeEventFilter(std::move(name), std::nullopt, std::move(handler), pass);
}

ElementPtr MakePointerEvent(std::string name, PointerEventType type, PointerEventHandler handler,
                            PointerEventPass pass) {
  return MakeEventFilter(std::move(name), type, std::move(handler), pass);
}

ElementPtr MakeHoverable(std::function<void()> on_enter, std::function<void()> on_exit,
                         const ZXValue<bool>& enabled,
                         std::shared_ptr<MutableInteractionSource> source) {
  return std::make_unique<HoverableModifierElement>(enabled, std::move(on_enter),
                                                    std::move(on_exit), std::move(source));
}

ModifierObject MakeClickable(const std::function<void()>& on_click, const ZXValue<bool>& enabled,
                             const std::shared_ptr<MutableInteractionSource>& source) {
  Modifier chain = Modifier()
                       .Then(std::make_unique<ClickableModifierElement>(enabled, on_click, source))
                       .SemanticsClickable(enabled)
                       .Indication(source, Indication::Current());
  if (!Runtime::SharedInstance()->GetViewConfiguration().clickable_focusable) return chain;

  // Reads `enabled` at the moment of the key press, not at build time. Returning false when
  // disabled or without a callback leaves the key unhandled, so it may still serve someone else.
  const auto click = [enabled, on_click] {
    if (!on_click || !enabled.SnapshotValue()) return false;
    on_click();
    return true;
  };
  // The confirm part goes in ahead of the focus target, and relies on that target's focus events
  // to know when keys are meant for it.
  return chain.OnConfirm(click).FocusableInNonTouchMode(enabled, source);
}

ModifierObject MakeClickable(const std::function<void()>& on_click) {
  return MakeClickable(on_click, ZXValue<bool>(true), nullptr);
}

ElementPtr MakeKeyInput(KeyEventHandler on_preview, KeyEventHandler on_key) {
  return std::make_unique<KeyInputEventModifierElement>(std::move(on_preview), std::move(on_key));
}

// Leaves the preview handler null and reports false for other event types, so a key-down handler
// does not claim the matching key-up.
ElementPtr MakeKeyInput(KeyEventType type, KeyEventHandler on_key) {
  return MakeKeyInput(nullptr, [type, on_key = std::move(on_key)](const KeyEvent& event) {
    return event.type == type && on_key && on_key(event);
  });
}

ModifierObject MakeConfirm(std::function<bool()> on_confirm) {
  // Shared by the two callbacks below: the focus callback writes it and the key callback reads it.
  // It starts false, so a confirm key that arrives before any focus event does nothing.
  const auto focused = std::make_shared<bool>(false);
  return Modifier()
      .OnFocusEvent([focused](const FocusState& state) { *focused = state.IsFocused(); })
      .OnKeyDown([focused, on_confirm = std::move(on_confirm)](const KeyEvent& event) {
        return *focused && IsConfirmKey(event.key_code) && on_confirm && on_confirm();
      });
}

}  // namespace zxui::internal
