#pragma once

#include <memory>

#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/ui/layout/scroll/zx_scrollbar_controller.h"

namespace zxui {

// What the scrollbars of scroll views and lazy views share: the view, its fading and the press.
class BaseScrollbarController : public ScrollbarController {
 public:
  void Scrollbar(ZXValue<double> thumb_offset) override;
  void SetVisible(bool visible) override;
  void OnViewportSizeChanged(const ZXPSize& size) override;
  bool PressAt(const Offset& position, const ZXValue<double>& thumb_offset) override;
  void Release() override { dragging_ = false; }
  bool IsDragging() override { return dragging_; }

 protected:
  BaseScrollbarController(ScrollOrientation orientation, ZXValue<bool> enabled);

  virtual ZXValue<Color> ThumbColor() const = 0;
  // How far the content must scroll for the thumb to follow a drag step.
  double ContentDeltaOf(double drag_delta) const;

  const ZXValue<bool> enabled_;
  const ZXMutableValue<bool> visible_{false};
  const ZXMutableValue<double> viewport_length_{0.0};
  // The derived constructor sets these two.
  ZXValue<double> thumb_length_;
  ZXValue<double> scroll_range_;

 private:
  void PostDelayFadeRunnable();

  const ScrollOrientation orientation_;
  // The thumb with its margin, across the axis. The view, which measures it, may live longer.
  const std::shared_ptr<double> thumb_band_ = std::make_shared<double>(0);
  double cross_extent_ = 0;
  bool dragging_ = false;
  PendingTask fade_task_;
};

// The scrollbar of content whose length is known.
class ScrollbarControllerImpl : public BaseScrollbarController {
 public:
  ScrollbarControllerImpl(ScrollOrientation orientation, ZXMutableValue<ScrollableState> state,
                          ZXValue<double> scroll_range, ZXValue<bool> enabled);

  ZXValue<double> ComputeScrollBarState() const override;
  void SetVisible(bool visible) override;
  // Only while the scrollbar shows.
  bool IsDragging() override;
  // Moves the state, and returns its old value less the new one.
  double DragBy(double delta) override;
  ScrollbarDragTarget DragTarget(double /*delta*/) override { return {}; }

 private:
  ZXValue<Color> ThumbColor() const override;

  const ZXMutableValue<ScrollableState> state_;
};

}  // namespace zxui
