/*
 * Makes the parts of a window's content that behave like its frame. A draggable area with an
 * on_drag callback is a virtual view, whose detector reports drags to the application. Without one
 * it is a native view that leaves the moving to the platform; its filters take drags away from the
 * rest of the tree and swallow the click that would follow a window drag. A caption area is native
 * too, with the same drag sink and a filter that only logs. ZXNonClientArea and the short
 * overloads end in the native views.
 */
#include "framework/zxui/ui/window/zx_window_areas.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/render/zx_layout_coordinates.h"
#include "framework/zxui/foundation/interaction/zx_general_gesture_detector.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/layout/zx_virtual_view.h"

namespace zxui {
namespace {

// A window that has moved this far on the screen was dragged, not clicked.
constexpr double kMinWindowDrag = 4;

// Gives a default Offset while the filter has no layout coordinates.
Offset OriginOnScreen(const PointerInputFilter& filter) {
  const auto& coordinates = filter.layout_coordinates();
  return coordinates ? coordinates->LocalToScreen({}) : Offset();
}

// The pointer rests on a window that it drags, so to the content the drag looks like a click.
class PreventClickOnWindowDrag final : public PointerInputFilter {
 public:
  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize&) override {
    if (pass != PointerEventPass::Initial) return;
    if (event.type == PointerEventType::Press) {
      press_origin_ = OriginOnScreen(*this);
    } else if (EndsPress(event) && HasMovedSincePress()) {
      // Consumed in the initial pass, so the click handlers of the content find the release
      // already taken.
      event.ConsumeAllChanges();
    }
  }

 private:
  // A window manager that moves the window keeps the release; the next event shows the button up.
  static bool EndsPress(const PointerEvent& event) {
    return event.type == PointerEventType::Release || event.AllPointersChangedToReleased();
  }

  // Each axis counts alone. From (100, 50) to (103, 53) is 3 and 3, still a click; to (104, 50)
  // reaches 4 and is a drag.
  bool HasMovedSincePress() const {
    const Offset distance = OriginOnScreen(*this) - press_origin_;
    return std::abs(distance.x) >= kMinWindowDrag || std::abs(distance.y) >= kMinWindowDrag;
  }

  // The area's origin on the screen at the last press, not the pointer's place within the window,
  // which hardly changes as the window follows it.
  Offset press_origin_;
};

// Only traces where the area is when it is pressed and released.
class PreventClickOnWindowCaptionArea final : public PointerInputFilter {
 public:
  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize&) override {
    if (pass != PointerEventPass::Initial) return;
    if (event.type == PointerEventType::Press) {
      KLOG(kTrace) << "[caption area] press position, " << PositionText();
    } else if (event.type == PointerEventType::Release) {
      KLOG(kTrace) << "[caption area] release position, " << PositionText();
    }
  }

 private:
  std::string PositionText() const {
    const Offset origin = OriginOnScreen(*this);
    char text[64];
    // snprintf cuts off what does not fit and still ends the text with a null.
    std::snprintf(text, sizeof(text), "x = %0.2lf, y = %0.2lf", origin.x, origin.y);
    return text;
  }
};

// Lets a constructor or a Create call get its options in one expression.
GeneralGestureDetector::Options ActingIn(GeneralGestureDetector::PassMode pass_mode) {
  GeneralGestureDetector::Options options;
  options.pass_mode = pass_mode;
  return options;
}

// Reports the drags that did not begin on a child that took the press.
class WindowDragGestureDetector final : public GeneralGestureDetector {
 public:
  explicit WindowDragGestureDetector(std::function<void(Offset)> on_drag)
      : GeneralGestureDetector(ActingIn(PassMode::kMain)) {
    OnDrag([this, on_drag = std::move(on_drag)](const DragEvent& event) {
      // A press that a child took stays the child's for the whole drag, which is left unhandled
      // here.
      if (press_consumed_) return false;
      on_drag(event.delta);
      return true;
    });
  }

  void OnPointerInput(PointerEvent& event, PointerEventPass pass, const ZXPSize& size) override {
    if (event.InitialPointerChangedToPressed(PointerEvent::Require::Any)) {
      // Noted before the base class sees the event, as that may run the drag callback, which tests
      // the flag. The flag then outlasts the press event, for the moves that follow.
      press_consumed_ = event.AnyPointersConsumed();
    }
    GeneralGestureDetector::OnPointerInput(event, pass, size);
  }

 private:
  bool press_consumed_ = false;
};

// Drags are the platform's to act on, so nothing else in the tree may take them.
std::shared_ptr<PointerInputFilter> MakeDragSink() {
  // The initial pass puts the sink ahead of detectors that act in the main pass, such as
  // WindowDragGestureDetector.
  auto detector =
      GeneralGestureDetector::Create(ActingIn(GeneralGestureDetector::PassMode::kInitial));
  detector->OnDrag([](const DragEvent&) { return true; });
  return detector;
}

class DraggableArea final : public ContentableConcreteView {
 public:
  DraggableArea(ZXWindowDraggableAreaArgs&& args, std::function<void()> content)
      : ContentableConcreteView("system.draggable_area",
                                std::move(args.modifier)
                                    .OnPointerInput("non_client_area_other_drag", MakeDragSink())
                                    .OnPointerInput("window_draggable_area",
                                                    std::make_shared<PreventClickOnWindowDrag>()),
                                std::move(content), std::move(args.environment)) {
    // Only the modifier and the environment have been moved out of args by now, so its other
    // fields can still be read.
    SetPropertyWithFlags("ignore_pointer_consumed", args.ignore_pointer_consumed,
                         PropertyFlags::kNotifyNow);
    SetPropertyWithFlags("titlebar_like", args.titlebar_like, PropertyFlags::kNotifyNow);
  }
};

// Unlike DraggableArea, it does not swallow the release after the window has been dragged.
class WindowCaptionArea final : public ContentableConcreteView {
 public:
  WindowCaptionArea(ZXWindowCaptionAreaArgs&& args, std::function<void()> content)
      : ContentableConcreteView(
            "system.caption_area",
            std::move(args.modifier)
                .OnPointerInput("window_caption_gesture_detector", MakeDragSink())
                .OnPointerInput("window_caption_area",
                                std::make_shared<PreventClickOnWindowCaptionArea>()),
            std::move(content), std::move(args.environment)) {}
};

}  // namespace
}  // namespace zxui

using namespace zxui;

View& ZXWindowDraggableArea(ZXWindowDraggableAreaArgs args, std::function<void()> content) {
  // Tested before args is moved. ignore_pointer_consumed and titlebar_like reach the native view
  // alone.
  if (!args.on_drag) return ZXMake<DraggableArea>(std::move(args), std::move(content));
  return ZXVirtualView(
      VirtualViewModifier()
          .CopyWith(std::move(args.modifier))
          .SemanticsName("ZXWindowDraggableArea")
          .OnPointerInput("window_draggable_area",
                          std::make_shared<WindowDragGestureDetector>(std::move(args.on_drag))),
      std::move(content), std::move(args.environment));
}

void ZXWindowDraggableArea(std::function<void()> content, ZXEnvironmentObject environment) {
  ZXNonClientArea(Modifier(), std::move(content), std::move(environment));
}

View& ZXNonClientArea(Modifier modifier, std::function<void()> content,
                      ZXEnvironmentObject environment) {
  // on_drag stays empty, so this ends in the native area.
  return ZXWindowDraggableArea(
      {.modifier = std::move(modifier), .environment = std::move(environment)}, std::move(content));
}

View& ZXWindowCaptionArea(ZXWindowCaptionAreaArgs args, std::function<void()> content) {
  return ZXMake<WindowCaptionArea>(std::move(args), std::move(content));
}

void ZXWindowCaptionArea(std::function<void()> content, ZXEnvironmentObject environment) {
  ZXWindowCaptionArea({.environment = std::move(environment)}, std::move(content));
}
