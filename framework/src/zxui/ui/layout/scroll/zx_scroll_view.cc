/*
 * Builds the vertical and horizontal scroll views and connects gestures to scrolling. Their
 * overloads all lead to ZXScrollView, which makes a ScrollArea with the position, range and
 * scrollbar, and hands its callbacks to ZXScrollDetectorView. There, events go to a dispatcher or
 * straight to a controller, which is initialised with those callbacks. Content, scrollbar and
 * callbacks share one position, so a change made through one is seen by the others.
 */
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"

#include <utility>

#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "framework/zxui/foundation/scroll/zx_scroll_dispatcher.h"
#include "framework/zxui/ui/input/zx_gesture_detector_view.h"
#include "framework/zxui/ui/layout/scroll/zx_scrollbar.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_virtual_view.h"

namespace zxui {
namespace {

// Written by ScrollViewModifier::ScrollbarMode and taken out again by ZXScrollView.
constexpr char kScrollbarModeKey[] = "zx_scroll_bar_mode";

// The position of one scroll view, and its scrollbar.
class ScrollArea {
 public:
  // The scrollbar works on the same position_ and range_ as the content. The order of the members
  // matters: those two must be declared before scrollbar_, and scrollbar_ before thumb_offset_ and
  // visibility_, which are initialised from it.
  ScrollArea(ScrollOrientation orientation, const ZXValue<ScrollbarMode>& mode)
      : orientation_(orientation),
        scrollbar_(std::make_shared<ScrollbarControllerImpl>(orientation, position_, range_,
                                                             mode != ScrollbarMode::kNever)),
        visibility_(scrollbar_, mode) {}

  static ScrollCallbacks CallbacksOf(const std::shared_ptr<ScrollArea>& area) {
    // Each callback holds the area by shared pointer, so the area lives as long as one of them can
    // still be called.
    return {
        .on_scroll = [area](Density*, double delta,
                            ScrollByType type) { return area->Scroll(delta, type); },
        .on_down = [area](Offset position) { area->Press(position); },
        .on_up = [area] { area->Release(); },
        .on_hover_enter = [area] { area->visibility_.OnHoverEnter(); },
        .on_hover_exit = [area] { area->visibility_.OnHoverExit(); },
        .is_thumb_drag = [area] { return area->scrollbar_->IsDragging(); },
    };
  }

  void ScrollableContent(const std::function<void()>& content) const {
    // This callback and the next capture the handles they need instead of `this`, so they do not
    // depend on the area's lifetime.
    const auto on_size = [scrollbar = scrollbar_](ZXPSize size) {
      scrollbar->OnViewportSizeChanged(size);
    };
    const auto on_range = [position = position_, range = range_](double largest) {
      range.SetIfNotEqual(largest);
      // When the content shrinks, the position is pulled back with it: at 900, a new largest value
      // of 600 sets it to 600.
      if (position.SnapshotValue().value > largest) position.Set({largest});
    };
    ZXBox(BoxModifier().OnSizeChanged(on_size), [&] {
      ZXVirtualView(VirtualViewModifier().Scrollable(orientation_, position_, on_range), content);
      scrollbar_->Scrollbar(thumb_offset_);
    });
  }

 private:
  double Scroll(double delta, ScrollByType type) {
    // A thumb drag is reported as fully consumed, even where the content could not follow. Other
    // kinds of scrolling still move the content while the thumb is held.
    double consumed = delta;
    if (type == ScrollByType::kDrag && scrollbar_->IsDragging()) {
      scrollbar_->DragBy(delta);
    } else {
      // ScrollBy changes this local copy; the content and the scrollbar see the move only after
      // Set.
      ScrollableState state = position_.SnapshotValue();
      consumed = state.ScrollBy(delta, range_.SnapshotValue());
      position_.Set(state);
    }
    visibility_.OnScroll(consumed, type == ScrollByType::kDrag);
    return consumed;
  }

  void Press(Offset position) {
    // PressAt decides whether the gesture is a thumb drag, so it has to run before the first
    // Scroll that follows.
    scrollbar_->PressAt(position, thumb_offset_);
    visibility_.OnPress();
  }

  void Release() {
    scrollbar_->Release();
    visibility_.OnRelease();
  }

  const ScrollOrientation orientation_;
  const ZXMutableValue<ScrollableState> position_;
  const ZXMutableValue<double> range_{0.0};
  const std::shared_ptr<ScrollbarController> scrollbar_;
  // One value serves both drawing and hit testing, so a press is measured against the thumb as it
  // is laid out.
  const ZXValue<double> thumb_offset_ = scrollbar_->ComputeScrollBarState();
  LegacyScrollbarVisibilityControllerImpl visibility_;
};

View& ZXScrollView(std::string name, ScrollOrientation orientation, ScrollViewModifier&& modifier,
                   std::function<void()> content, std::unique_ptr<FlingBehaviour> fling,
                   ZXEnvironmentObject environment) {
  // The mode has to be taken out here, before the modifier is moved into the detector view below.
  const auto area = std::make_shared<ScrollArea>(
      orientation,
      modifier.RemovePropertyInternal(kScrollbarModeKey, Variant(ScrollbarMode::kAuto)));
  return ZXScrollDetectorView(
      std::move(name), orientation, std::move(modifier),
      [area, content = std::move(content)] { area->ScrollableContent(content); }, std::move(fling),
      ScrollArea::CallbacksOf(area), std::move(environment));
}

void RouteGestures(GestureDetectorView& view, ScrollOrientation orientation,
                   const std::shared_ptr<ScrollController>& controller,
                   const std::shared_ptr<ScrollDispatcher>& dispatcher) {
  // Presses, releases and drags go through the dispatcher, while hover and the mouse wheel reach
  // the controller directly. The handlers copy both shared pointers.
  view.OnDown([=](const DownEvent& event) { return dispatcher->OnDown(event.position); })
      .OnUp([=](const UpEvent&) { return dispatcher->OnUp(); })
      .OnDrag([=](const DragEvent& event) { return dispatcher->OnDrag(event.delta); })
      .OnDragEnd([=](const DragEndEvent& event) {
        return dispatcher->OnDragEnd(event.velocity.x, event.velocity.y);
      })
      .OnHoverEnter([=](const HoverEvent&) {
        controller->OnHoverEnter();
        return false;
      })
      .OnHoverExit([=](const HoverEvent&) {
        controller->OnHoverExit();
        return false;
      })
      .OnMouseScroll([=](const MouseScrollEvent& event) {
        const auto [dx, dy] = event.delta;
        // Only the movement along the scroll axis is compared with what was consumed, so sideways
        // wheel movement does not enter the answer.
        return IsFullyConsumed(Along(orientation, event.delta),
                               controller->Scroll(dx, dy, ScrollByType::kMouseWheel));
      });
}

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(ScrollViewModifier);

// The enum needs its `zxui::` here, because inside the class the plain name means this method.
ScrollViewModifier ScrollViewModifier::ScrollbarMode(const ZXValue<zxui::ScrollbarMode>& mode) && {
  return ThenProperty(kScrollbarModeKey, mode, ModifierElement::kPropertyAffectsDraw);
}

}  // namespace zxui

using namespace zxui;

View& ZXVerticalScrollView(ScrollViewModifier&& modifier, std::function<void()> content) {
  // The nullptr also selects the longer overload; with two arguments the call would resolve to
  // this same function and never return.
  return ZXVerticalScrollView(std::move(modifier), std::move(content), nullptr);
}

View& ZXVerticalScrollView(ScrollViewModifier&& modifier, std::function<void()> content,
                           std::unique_ptr<FlingBehaviour> fling, ZXEnvironmentObject environment) {
  return ZXScrollView("vertical_scroll", ScrollOrientation::kVertical,
                      std::move(modifier).SemanticsName("ZXVerticalScrollView"), std::move(content),
                      std::move(fling), std::move(environment));
}

View& ZXVerticalScrollView(std::function<void()> content) {
  return ZXVerticalScrollView({}, std::move(content), nullptr);
}

View& ZXVerticalScrollView(std::function<void()> content, std::unique_ptr<FlingBehaviour> fling,
                           ZXEnvironmentObject environment) {
  return ZXVerticalScrollView({}, std::move(content), std::move(fling), std::move(environment));
}

View& ZXHorizontalScrollView(ScrollViewModifier&& modifier, std::function<void()> content) {
  // As in the vertical case, the third argument keeps this from calling itself.
  return ZXHorizontalScrollView(std::move(modifier), std::move(content), nullptr);
}

View& ZXHorizontalScrollView(ScrollViewModifier&& modifier, std::function<void()> content,
                             std::unique_ptr<FlingBehaviour> fling,
                             ZXEnvironmentObject environment) {
  return ZXScrollView("horizontal_scroll", ScrollOrientation::kHorizontal,
                      std::move(modifier).SemanticsName("ZXHorizontalScrollView"),
                      std::move(content), std::move(fling), std::move(environment));
}

View& ZXHorizontalScrollView(std::function<void()> content) {
  return ZXHorizontalScrollView({}, std::move(content), nullptr);
}

View& ZXHorizontalScrollView(std::function<void()> content, std::unique_ptr<FlingBehaviour> fling,
                             ZXEnvironmentObject environment) {
  return ZXHorizontalScrollView({}, std::move(content), std::move(fling), std::move(environment));
}

View& ZXScrollDetectorView(std::string name, ScrollOrientation orientation,
                           ScrollViewModifier&& modifier, std::function<void()> content,
                           std::unique_ptr<FlingBehaviour> fling, ScrollCallbacks callbacks,
                           ZXEnvironmentObject environment) {
  // No member or global keeps this controller; the copies captured by the handlers and by
  // bring_into_view do.
  const auto controller = std::make_shared<ScrollController>();
  const auto dispatcher = ScrollDispatcher::Create(controller, orientation);
  const auto bring_into_view = [controller](const Offset& delta) {
    return controller->Scroll(delta.x, delta.y, ScrollByType::kBringIntoView);
  };
  // The caller's modifier is merged after the clipping and semantics set here, and before the
  // nested scroll source and the bring-into-view handling.
  GestureDetectorView& view = ZXGestureDetectorView(
      std::move(name),
      GestureDetectorViewModifier()
          .ClipToBounds()
          .Then(std::make_unique<SemanticsModifierElement>("scrollable", Variant(true)))
          .CopyWith(std::move(modifier))
          .NestedScrollSource(dispatcher)
          .ContentInView(orientation, bring_into_view),
      std::move(content), std::move(environment));

  RouteGestures(view, orientation, controller, dispatcher);
  // Init comes last because it needs the finished view. The reference is weak, since the view's
  // own handlers hold the controller and a strong one would close a cycle. Once the view is gone,
  // the owner is null.
  controller->Init([weak = view.AsWeak()] { return weak ? weak->owner() : nullptr; }, orientation,
                   std::move(callbacks), std::move(fling));
  return view;
}
