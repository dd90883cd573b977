#include "framework/zxui/ui/input/zx_gesture_detector_view.h"

#include <utility>

namespace zxui {
namespace {

// The detector may outlive the view for the rest of an event, and then calls nothing.
template <typename Event>
GestureCallback<Event> WithView(GestureDetectorView& view,
                                GestureCallback<GestureViewEvent<Event>> handler) {
  if (!handler) return nullptr;
  return [&view, alive = view.AsWeak(), handler = std::move(handler)](const Event& event) {
    return alive && handler({event, &view});
  };
}

}  // namespace

KELMAR_DEFINE_MODIFIER_HOST(GestureDetectorViewModifier);

GestureDetectorView::GestureDetectorView(std::string name,
                                         std::shared_ptr<GeneralGestureDetector> detector,
                                         GestureDetectorViewModifier&& modifier,
                                         std::function<void()> content,
                                         ZXEnvironmentObject environment)
    : VirtualView(std::move(modifier).OnPointerInput(std::move(name), detector), std::move(content),
                  std::move(environment)),
      detector_(std::move(detector)) {}

GestureDetectorView& GestureDetectorView::OnDown(GestureCallback<DownViewEvent> handler) {
  detector_->OnDown(WithView(*this, std::move(handler)));
  return *this;
}

GestureDetectorView& GestureDetectorView::OnUp(GestureCallback<UpViewEvent> handler) {
  detector_->OnUp(WithView(*this, std::move(handler)));
  return *this;
}

GestureDetectorView& GestureDetectorView::OnTap(GestureCallback<TapViewEvent> handler) {
  detector_->OnTap(WithView(*this, std::move(handler)));
  return *this;
}

GestureDetectorView& GestureDetectorView::OnDoubleTap(GestureCallback<DoubleTapViewEvent> handler) {
  detector_->OnDoubleTap(WithView(*this, std::move(handler)));
  return *this;
}

GestureDetectorView& GestureDetectorView::OnLongPress(GestureCallback<LongPressViewEvent> handler) {
  detector_->OnLongPress(WithView(*this, std::move(handler)));
  return *this;
}

GestureDetectorView& GestureDetectorView::OnDrag(GestureCallback<DragViewEvent> handler) {
  detector_->OnDrag(WithView(*this, std::move(handler)));
  return *this;
}

GestureDetectorView& GestureDetectorView::OnDragEnd(GestureCallback<DragEndViewEvent> handler) {
  detector_->OnDragEnd(WithView(*this, std::move(handler)));
  return *this;
}

GestureDetectorView& GestureDetectorView::OnHoverEnter(GestureCallback<HoverViewEvent> handler) {
  detector_->OnHoverEnter(WithView(*this, std::move(handler)));
  return *this;
}

GestureDetectorView& GestureDetectorView::OnHoverExit(GestureCallback<HoverViewEvent> handler) {
  detector_->OnHoverExit(WithView(*this, std::move(handler)));
  return *this;
}

GestureDetectorView& GestureDetectorView::OnMouseScroll(
    GestureCallback<MouseScrollViewEvent> handler) {
  detector_->OnMouseScroll(WithView(*this, std::move(handler)));
  return *this;
}

}  // namespace zxui

using namespace zxui;

GestureDetectorView& ZXGestureDetectorView(std::string name, GestureDetectorViewModifier&& modifier,
                                           std::function<void()> content,
                                           ZXEnvironmentObject environment) {
  // A second finger belongs to the gesture under way, not to the view that it lands on.
  auto detector = GeneralGestureDetector::Create(
      {.on_drag_pointer_down = [](const DragPointerDownEvent&) { return true; }});
  return ZXMake<GestureDetectorView>(std::move(name), std::move(detector), std::move(modifier),
                                     std::move(content), std::move(environment));
}

GestureDetectorView& ZXGestureDetectorView(GestureDetectorViewModifier&& modifier,
                                           std::function<void()> content,
                                           ZXEnvironmentObject environment) {
  return ZXGestureDetectorView("gesture_detector", std::move(modifier), std::move(content),
                               std::move(environment));
}

GestureDetectorView& ZXGestureDetectorView(std::function<void()> content,
                                           ZXEnvironmentObject environment) {
  return ZXGestureDetectorView(GestureDetectorViewModifier(), std::move(content),
                               std::move(environment));
}
