#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/zxui/foundation/interaction/zx_general_gesture_detector.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

class GestureDetectorView;

// The modifier of `ZXGestureDetectorView`.
class GestureDetectorViewModifier : public ModifierT<GestureDetectorViewModifier> {
 public:
  KELMAR_MODIFIER_HOST(GestureDetectorViewModifier);
};

// A detector's event, with the view that it happened on.
template <typename Event>
struct GestureViewEvent : Event {
  GestureDetectorView* view = nullptr;
};

using DownViewEvent = GestureViewEvent<DownEvent>;
using UpViewEvent = GestureViewEvent<UpEvent>;
using TapViewEvent = GestureViewEvent<TapEvent>;
using DoubleTapViewEvent = GestureViewEvent<DoubleTapEvent>;
using LongPressViewEvent = GestureViewEvent<LongPressEvent>;
using DragViewEvent = GestureViewEvent<DragEvent>;
using DragEndViewEvent = GestureViewEvent<DragEndEvent>;
using HoverViewEvent = GestureViewEvent<HoverEvent>;
using MouseScrollViewEvent = GestureViewEvent<MouseScrollEvent>;

// Reports the gestures over its content, whose layout it leaves alone. A handler returns true to
// consume the event and may be set or replaced at any time; GeneralGestureDetector::Options says
// when each is called.
class GestureDetectorView : public VirtualView {
 public:
  // `name` labels the detector in the pointer trace.
  GestureDetectorView(std::string name, std::shared_ptr<GeneralGestureDetector> detector,
                      GestureDetectorViewModifier&& modifier, std::function<void()> content,
                      ZXEnvironmentObject environment = {});

  GestureDetectorView& OnDown(GestureCallback<DownViewEvent> handler);
  GestureDetectorView& OnUp(GestureCallback<UpViewEvent> handler);
  GestureDetectorView& OnTap(GestureCallback<TapViewEvent> handler);
  GestureDetectorView& OnDoubleTap(GestureCallback<DoubleTapViewEvent> handler);
  GestureDetectorView& OnLongPress(GestureCallback<LongPressViewEvent> handler);
  GestureDetectorView& OnDrag(GestureCallback<DragViewEvent> handler);
  GestureDetectorView& OnDragEnd(GestureCallback<DragEndViewEvent> handler);
  GestureDetectorView& OnHoverEnter(GestureCallback<HoverViewEvent> handler);
  GestureDetectorView& OnHoverExit(GestureCallback<HoverViewEvent> handler);
  GestureDetectorView& OnMouseScroll(GestureCallback<MouseScrollViewEvent> handler);

 private:
  const std::shared_ptr<GeneralGestureDetector> detector_;
};

}  // namespace zxui

//   ZXGestureDetectorView(content).OnDoubleTap([](const auto&) { Zoom(); return true; });
zxui::GestureDetectorView& ZXGestureDetectorView(std::string name,
                                                 zxui::GestureDetectorViewModifier&& modifier,
                                                 std::function<void()> content,
                                                 ZXEnvironmentObject environment = {});
zxui::GestureDetectorView& ZXGestureDetectorView(zxui::GestureDetectorViewModifier&& modifier,
                                                 std::function<void()> content,
                                                 ZXEnvironmentObject environment = {});
zxui::GestureDetectorView& ZXGestureDetectorView(std::function<void()> content,
                                                 ZXEnvironmentObject environment = {});
