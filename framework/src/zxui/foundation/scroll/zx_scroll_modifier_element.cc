/*
 * Wires a gesture detector to the scroll logic. Presses and drags go through the dispatcher, the
 * wheel goes straight to the controller, and hovering only concerns the scrollbar. The controller
 * answers through on_scroll, which calls the scroll_by function; ScrollBy builds one that moves a
 * copy of the state and passes it to on_change.
 */
#include "framework/zxui/foundation/scroll/zx_scroll_modifier_element.h"

#include <cmath>
#include <utility>

#include "framework/zxui/foundation/interaction/zx_general_gesture_detector.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"

namespace zxui {

ScrollByFunction ScrollBy(const ZXValue<ScrollState>& state,
                          const std::shared_ptr<ScrollbarState>& scrollbar_state,
                          const std::function<void(ScrollState)>& on_change) {
  return [=](Density*, double delta, bool drag) {
    ScrollState moved = state.SnapshotValue();
    const double distance = moved.ScrollBy(delta);
    if (on_change) on_change(moved);
    // The scrollbar hears the requested delta and not the distance, so it is also told of a scroll
    // at an end. At 90 of 100, a delta of 30 returns 10 but reports 30.
    if (scrollbar_state) scrollbar_state->OnScroll(delta, drag);
    return distance;
  };
}

ScrollModifierElement::ScrollModifierElement(ScrollOrientation orientation,
                                             ZXValue<ScrollState> state,
                                             std::shared_ptr<ScrollbarState> scrollbar_state,
                                             ScrollByFunction scroll_by, ZXValue<bool> enabled,
                                             std::shared_ptr<ScrollController> controller,
                                             std::shared_ptr<ScrollDispatcher> dispatcher)
    : PointerInputModifierElement(kModifierTreeNode, "scroll", Variant()),
      state_(std::move(state)) {
  GeneralGestureDetector::Options options{.enabled = std::move(enabled)};
  options.on_down = [=](const DownEvent& event) { return dispatcher->OnDown(event.position); };
  options.on_up = [=](const UpEvent&) { return dispatcher->OnUp(); };
  options.on_drag = [=](const DragEvent& event) { return dispatcher->OnDrag(event.delta); };
  options.on_drag_end = [=](const DragEndEvent& event) {
    return dispatcher->OnDragEnd(event.velocity.x, event.velocity.y);
  };
  options.on_drag_pointer_down = [](const DragPointerDownEvent&) { return true; };
  options.on_hover_enter = [=](const HoverEvent&) {
    scrollbar_state->OnHoverEnter();
    return false;
  };
  options.on_hover_exit = [=](const HoverEvent&) {
    scrollbar_state->OnHoverExit();
    return false;
  };
  // At an end the wheel passes on to whatever lies around this view.
  options.on_mouse_scroll = [=](const MouseScrollEvent& event) {
    return std::abs(controller->Scroll(event.delta.x, event.delta.y, ScrollByType::kMouseWheel)) >
           0;
  };
  SetFilter("scroll", GeneralGestureDetector::Create(std::move(options)));

  // The controller keeps this function, so it holds the node weakly and looks up the owner on each
  // call; the result is null while the node has no layout node.
  auto get_owner = [weak_node = std::weak_ptr(GetModifierTreeNode())]() -> Owner* {
    const auto node = weak_node.lock();
    const LayoutNode* layout_node = node ? node->layout_node() : nullptr;
    return layout_node ? layout_node->GetOwner() : nullptr;
  };
  auto on_scroll = [scroll_by = std::move(scroll_by)](Density* density, double delta,
                                                      ScrollByType type) {
    // The steps of a controller's fling arrive as kDrag too, so the flag does not mean that a
    // pointer is down.
    return scroll_by ? scroll_by(density, delta, type == ScrollByType::kDrag) : 0;
  };
  // Init replaces the whole set of callbacks, so any others have to be set on the controller after
  // this.
  controller->Init(std::move(get_owner), orientation, {.on_scroll = std::move(on_scroll)});
}

}  // namespace zxui
