/*
 * Works out where the scrollbar thumb lies and how long it is from the scroll state, the viewport
 * size, the thickness and the margin. The results are observable values that follow their inputs,
 * so the viewport size has to be reported through SetViewportSize before they mean anything.
 * Presses, hovering and scrolling are passed on to the visibility controller, and a press is also
 * tested against the thumb.
 */
#include "framework/zxui/foundation/scroll/zx_scrollbar_state.h"

#include <utility>

#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/foundation/scroll/zx_scrollbar_visibility_controller.h"
#include "zxui/foundation/scroll/zx_scrollbar_thumb.h"

namespace zxui {
namespace {

ScrollbarValue ThumbOf(const ScrollState& state, double viewport, bool visible) {
  // For a viewport of 400 and a range of 600 the length is 160, and a value of 300 gives the
  // position 120. With a range of 0 the thumb fills the track; the division by the range is then
  // not finite, and thumb::Position turns that into 0.
  const double length = thumb::Length(viewport, state.scroll_range);
  return {visible, thumb::Position(state.value, state.scroll_range, viewport, length), length};
}

class ScrollbarStateImpl : public ScrollbarState {
 public:
  ScrollbarStateImpl(ScrollOrientation orientation, ZXValue<ScrollState> state,
                     ZXValue<ScrollbarMode> mode, ZXValue<Dp> thickness, ZXValue<Dp> margin)
      : orientation_(orientation),
        state_(std::move(state)),
        thickness_(InPixels(thickness)),
        margin_(InPixels(margin)),
        visibility_controller_(std::move(mode)) {}

  ZXValue<ScrollbarValue> value() const override {
    return ZXOperators::Zip(
        state_, viewport_size_.AsValue(), visible(),
        [axis = orientation_](const ScrollState& state, ZXPSize size, bool shown) {
          return ThumbOf(state, Along(axis, size), shown);
        });
  }

  ZXValue<Rect> bounds() const override {
    return ZXOperators::Zip(
        state_, viewport_size_.AsValue(), thickness_, margin_,
        [axis = orientation_](const ScrollState& state, ZXPSize size, double thickness,
                              double margin) {
          const ScrollbarValue thumb = ThumbOf(state, Along(axis, size), true);
          // The thumb keeps the margin to the far edge: 300 across, a thickness of 4 and a margin
          // of 4 give 292.
          const double across = Across(axis, size) - thickness - margin;
          return IsVertical(axis) ? Rect::FromLTWH(across, thumb.offset, thickness, thumb.length)
                                  : Rect::FromLTWH(thumb.offset, across, thumb.length, thickness);
        });
  }

  ZXValue<bool> visible() const override { return visibility_controller_.Visible(); }
  bool thumb_pressed() const override { return thumb_pressed_; }

  double ContentDeltaOf(const Offset& drag_delta) const override {
    const double viewport = Along(orientation_, viewport_size_.SnapshotValue());
    const double range = state_.SnapshotValue().scroll_range;
    // For a viewport of 400 and a range of 600, moving the thumb 24 forward is a drag delta of -24
    // and scrolls the content by 24 * 600 / 240 = 60.
    return thumb::ContentDelta(Along(orientation_, drag_delta), range, viewport,
                               thumb::Length(viewport, range));
  }

  void OnPointerDown(const Offset& position) override {
    visibility_controller_.OnPress();
    thumb_pressed_ = bounds().SnapshotValue().Contains(position);
  }

  void OnPointerUp() override {
    visibility_controller_.OnRelease();
    thumb_pressed_ = false;
  }

  void OnHoverEnter() override { visibility_controller_.OnHoverEnter(); }
  void OnHoverExit() override { visibility_controller_.OnHoverExit(); }
  void OnScroll(double delta, bool drag) override { visibility_controller_.OnScroll(delta, drag); }

  void SetViewportSize(const ZXPSize& size) override {
    // Without a density in scope the last known one stays in use, at first 1.
    if (const Density* density = Scope<Density>::Current()) {
      density_.SetIfNotEqual(density->density());
    }
    viewport_size_.SetIfNotEqual(size);
  }

 private:
  // The position may be set from anywhere, also where no density is in scope.
  ZXValue<double> InPixels(const ZXValue<Dp>& length) const {
    return length.Zip(density_.AsValue(), [](Dp dp, double density) { return dp.value * density; });
  }

  const ScrollOrientation orientation_;
  const ZXValue<ScrollState> state_;
  const ZXMutableValue<ZXPSize> viewport_size_;
  // Has to be declared before thickness_ and margin_, whose initializers read it through InPixels.
  const ZXMutableValue<double> density_{1.0};
  const ZXValue<double> thickness_;
  const ZXValue<double> margin_;
  ScrollbarVisibilityControllerImpl visibility_controller_;
  bool thumb_pressed_ = false;
};

}  // namespace

ScrollbarValue ScrollbarValue::From(const Variant& variant) {
  return {variant.GetBoolean("visible"), variant.GetDouble("offset"), variant.GetDouble("length")};
}

Variant ScrollbarValue::ToVariant() const {
  return VariantMap{{"visible", visible}, {"offset", offset}, {"length", length}};
}

std::shared_ptr<ScrollbarState> ScrollbarState::Create(ScrollOrientation orientation,
                                                       ZXValue<ScrollState> state,
                                                       ZXValue<ScrollbarMode> mode,
                                                       ZXValue<Dp> thickness, ZXValue<Dp> margin) {
  return std::make_shared<ScrollbarStateImpl>(orientation, std::move(state), std::move(mode),
                                              std::move(thickness), std::move(margin));
}

}  // namespace zxui
