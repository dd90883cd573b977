#pragma once

#include <cstdint>
#include <memory>

#include "framework/zxui/foundation/scroll/zx_scrollbar_visibility_controller.h"

namespace zxui {

// Where a drag of the thumb takes a list: an item, and the position of its leading edge in the
// viewport.
struct ScrollbarDragTarget {
  int32_t index = 0;
  double offset = 0;

  bool operator==(const ScrollbarDragTarget&) const = default;
};

// The scrollbar of a scroll view or a lazy view. Lengths are in pixels. GUI thread only.
class ScrollbarController {
 public:
  virtual ~ScrollbarController() = default;

  // The position of the thumb along its track.
  virtual ZXValue<double> ComputeScrollBarState() const = 0;
  // Builds the scrollbar as the last child of the box that holds the content.
  virtual void Scrollbar(ZXValue<double> thumb_offset) = 0;
  // Shows it at once, or hides it in a second.
  virtual void SetVisible(bool visible) = 0;
  virtual void OnViewportSizeChanged(const ZXPSize& size) = 0;

  // Returns whether the press lies in the band along the edge. One on the thumb begins a drag.
  virtual bool PressAt(const Offset& position, const ZXValue<double>& thumb_offset) = 0;
  virtual void Release() = 0;
  virtual bool IsDragging() = 0;
  // Both take the delta of a drag step, as if it were to scroll the content.
  virtual double DragBy(double delta) = 0;
  virtual ScrollbarDragTarget DragTarget(double delta) = 0;
};

// Shows and hides a `ScrollbarController` by the rules of a `ScrollbarMode`.
class LegacyScrollbarVisibilityControllerImpl : public ScrollbarVisibilityControllerImpl {
 public:
  LegacyScrollbarVisibilityControllerImpl(std::shared_ptr<ScrollbarController> controller,
                                          ZXValue<ScrollbarMode> mode);

  void Show() override { controller_->SetVisible(true); }

 protected:
  void DismissDelayed() override { controller_->SetVisible(false); }

 private:
  const std::shared_ptr<ScrollbarController> controller_;
};

}  // namespace zxui
