#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/zxui/foundation/pointer/zx_pointer_input_filter.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

class MutableInteractionSource;

// Returns true to consume the event.
using PointerEventHandler = std::function<bool(PointerEvent&, const ZXPSize&)>;

namespace internal {
ElementPtr MakePointerInput(std::string name, std::shared_ptr<PointerInputFilter> filter);
ElementPtr MakeAcceptOutOfBoundsHits();
// Of every type, or of `type` alone.
ElementPtr MakePointerEvent(std::string name, PointerEventHandler handler, PointerEventPass pass);
ElementPtr MakePointerEvent(std::string name, PointerEventType type, PointerEventHandler handler,
                            PointerEventPass pass);
ElementPtr MakeHoverable(std::function<void()> on_enter, std::function<void()> on_exit,
                         const ZXValue<bool>& enabled,
                         std::shared_ptr<MutableInteractionSource> source);
ModifierObject MakeClickable(const std::function<void()>& on_click, const ZXValue<bool>& enabled,
                             const std::shared_ptr<MutableInteractionSource>& source);
// Always enabled, without a source: the common case, so that a client's call builds neither.
ModifierObject MakeClickable(const std::function<void()>& on_click);
}  // namespace internal

// Handles the pointer events over a view, within the bounds that it has at this place in the chain.
// A `name` only labels the handler in the trace. While an `enabled` value is false, neither the
// handler nor anything inside it gets pointer events.
template <typename Host>
class PointerInputModifierT : public virtual ModifierBaseT<Host> {
 public:
  // Calls `on_click` on a tap, and shows the current Indication for what it emits into `source`.
  // With ViewConfiguration::clickable_focusable the view also takes focus and the confirm keys.
  Host Clickable(std::function<void()> on_click, const ZXValue<bool>& enabled,
                 std::shared_ptr<MutableInteractionSource> source = nullptr) {
    return std::move(*this).Then(internal::MakeClickable(on_click, enabled, source));
  }
  Host Clickable(std::function<void()> on_click) {
    return std::move(*this).Then(internal::MakeClickable(on_click));
  }
  Host Clickable(std::function<void()> on_click, std::shared_ptr<MutableInteractionSource> source) {
    return Clickable(std::move(on_click), ZXValue<bool>(true), std::move(source));
  }

  // Reports that the pointer came over the view or left it: to the source first.
  Host Hoverable(std::function<void()> on_enter, std::function<void()> on_exit,
                 const ZXValue<bool>& enabled = true,
                 std::shared_ptr<MutableInteractionSource> source = nullptr) {
    return this->Then(internal::MakeHoverable(std::move(on_enter), std::move(on_exit), enabled,
                                              std::move(source)));
  }
  Host Hoverable(std::shared_ptr<MutableInteractionSource> source,
                 const ZXValue<bool>& enabled = true) {
    return Hoverable(nullptr, nullptr, enabled, std::move(source));
  }

  // Sees, in one pass, the events that nothing has consumed yet: all of them, or those of one type.
  Host OnPointerEvent(std::string name, PointerEventHandler handler,
                      PointerEventPass pass = PointerEventPass::Main) {
    return this->Then(internal::MakePointerEvent(std::move(name), std::move(handler), pass));
  }
  Host OnPointerEvent(std::string name, PointerEventType type, PointerEventHandler handler,
                      PointerEventPass pass = PointerEventPass::Main) {
    return this->Then(internal::MakePointerEvent(std::move(name), type, std::move(handler), pass));
  }

  // Sees every event in every pass. A gesture detector is such a filter.
  Host OnPointerInput(std::string name, std::shared_ptr<PointerInputFilter> filter) && {
    return this->Then(internal::MakePointerInput(std::move(name), std::move(filter)));
  }
  Host OnPointerInput(std::string name, const ZXValue<bool>& enabled,
                      PointerInputHandler handler) && {
    return std::move(*this).OnPointerInput(std::move(name),
                                           PointerInputFilter::Of(std::move(handler), enabled));
  }
  Host OnPointerInput(std::string name, PointerInputHandler handler) && {
    return std::move(*this).OnPointerInput(std::move(name), true, std::move(handler));
  }

  // Lets the pointer reach children that overhang the view, unless it clips them. It must be the
  // view's first pointer handler.
  Host AcceptOutOfBoundsHits() && { return this->Then(internal::MakeAcceptOutOfBoundsHits()); }
};

}  // namespace zxui
