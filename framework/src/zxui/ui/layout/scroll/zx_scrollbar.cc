/*
 * Draws a scrollbar thumb, shows and fades it, and turns presses and drags on it into content
 * movement. The base controller works from a viewport length, a scroll range and a thumb length;
 * the last two are filled in by the subclass constructor. Sizes arrive from layout, through
 * OnViewportSizeChanged and the bar's own size callback, and PressAt tests against them. PressAt
 * must come first in a gesture, as IsDragging relies on what it recorded.
 */
#include "framework/zxui/ui/layout/scroll/zx_scrollbar.h"

#include <utility>

#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_spacer.h"
#include "framework/zxui/ui/layout/zx_visibility.h"
#include "zxui/foundation/scroll/zx_scrollbar_thumb.h"

namespace zxui {
namespace {

// At the density of the tree being built.
ZXValue<Dp> InDp(const ZXValue<double>& pixels) {
  // Zipping with the density converts the length again when either changes: 120 pixels at a
  // density of 2 give Dp(60).
  return pixels.Zip(
      ZXGetConfiguration().Map([](const Configuration& now) { return now.density(); }),
      [](double length, double density) { return Dp(length / density); });
}

}  // namespace

LegacyScrollbarVisibilityControllerImpl::LegacyScrollbarVisibilityControllerImpl(
    std::shared_ptr<ScrollbarController> controller, ZXValue<ScrollbarMode> mode)
    : ScrollbarVisibilityControllerImpl(std::move(mode)), controller_(std::move(controller)) {
  // `this->` is needed, as the plain name is the constructor's parameter, which has been moved
  // from by now.
  if (this->mode() == ScrollbarMode::kAlways) controller_->SetVisible(true);
}

BaseScrollbarController::BaseScrollbarController(ScrollOrientation orientation,
                                                 ZXValue<bool> enabled)
    : enabled_(std::move(enabled)), orientation_(orientation) {}

void BaseScrollbarController::Scrollbar(ZXValue<double> thumb_offset) {
  const ZXValue<bool> shown = ZXOperators::Zip(
      visible_.AsValue(), scroll_range_, enabled_, [](bool visible, double range, bool enabled) {
        // A range estimated from an empty or unmeasured list may not be finite, and a range of
        // zero leaves nothing to scroll; neither gets a bar.
        return visible && enabled && std::isfinite(range) && range != 0;
      });
  const bool vertical = IsVertical(orientation_);
  const Alignment corner = vertical ? Alignment::TopEnd() : Alignment::BottomStart();

  // The builder captures values and the shared band, not `this`. The bar's size callback fills in
  // the band, and PressAt reads it.
  const auto build_thumb = [vertical, axis = orientation_, band = thumb_band_, color = ThumbColor(),
                            offset = InDp(thumb_offset), length = InDp(thumb_length_)] {
    SpacerModifier bar =
        SpacerModifier().OnSizeChanged([axis, band](ZXPSize size) { *band = Across(axis, size); });
    bar = vertical ? std::move(bar)
                         .OffsetY(offset)
                         .PaddingEnd(thumb::kMargin)
                         .Height(length)
                         .Width(thumb::kThickness)
                   : std::move(bar)
                         .OffsetX(offset)
                         .PaddingBottom(thumb::kMargin)
                         .Width(length)
                         .Height(thumb::kThickness);
    ZXSpacer(std::move(bar).Background(color, Shape::RoundedRectShape(thumb::kRadius)));
  };
  ZXVisibility(shown, VisibilityModifier().SemanticsName("Scrollbar").Then(ZXBoxAlignment(corner)),
               build_thumb);
}

void BaseScrollbarController::SetVisible(bool visible) {
  // Hiding only starts the delay. Showing has to cancel that task, or it would hide the bar again
  // shortly after.
  if (!visible) return PostDelayFadeRunnable();
  fade_task_.Cancel();
  visible_.Set(true);
}

void BaseScrollbarController::OnViewportSizeChanged(const ZXPSize& size) {
  cross_extent_ = Across(orientation_, size);
  viewport_length_.Set(Along(orientation_, size));
}

bool BaseScrollbarController::PressAt(const Offset& position, const ZXValue<double>& thumb_offset) {
  const double from_edge = cross_extent_ - Across(orientation_, position);
  const double along_thumb = Along(orientation_, position) - thumb_offset.SnapshotValue();
  // In a vertical bar with a cross extent of 300, a press at x = 295 is 5 from the edge, within a
  // band of 8. With the thumb at 100 and 40 long, y = 120 starts a drag, while y = 200 returns
  // true but drags nothing.
  const bool in_band = from_edge >= 0 && from_edge <= *thumb_band_;
  dragging_ = in_band && along_thumb >= 0 && along_thumb <= thumb_length_.SnapshotValue();
  return in_band;
}

double BaseScrollbarController::ContentDeltaOf(double drag_delta) const {
  return thumb::ContentDelta(drag_delta, scroll_range_.SnapshotValue(),
                             viewport_length_.SnapshotValue(), thumb_length_.SnapshotValue());
}

void BaseScrollbarController::PostDelayFadeRunnable() {
  // The task holds the shared value and not the controller, so it does not need the controller
  // when it runs.
  fade_task_.Post([visible = visible_] { visible.Set(false); },
                  ScrollbarVisibilityController::kDismissDelayMs);
}

ScrollbarControllerImpl::ScrollbarControllerImpl(ScrollOrientation orientation,
                                                 ZXMutableValue<ScrollableState> state,
                                                 ZXValue<double> scroll_range,
                                                 ZXValue<bool> enabled)
    : BaseScrollbarController(orientation, std::move(enabled)), state_(std::move(state)) {
  // This must come before the next line, which derives the thumb length from it. Both are members
  // of the base class, so they cannot go into the initialiser list.
  scroll_range_ = std::move(scroll_range);
  thumb_length_ = viewport_length_.Zip(scroll_range_, thumb::Length);
}

// On purpose the thumb follows a change of range or viewport too, not only of the position.
ZXValue<double> ScrollbarControllerImpl::ComputeScrollBarState() const {
  return ZXOperators::Zip(state_.AsValue(), scroll_range_, viewport_length_.AsValue(),
                          [](const ScrollableState& state, double range, double viewport) {
                            // The length is worked out from the same range and viewport as the
                            // position, so the two belong together.
                            return thumb::Position(state.value, range, viewport,
                                                   thumb::Length(viewport, range));
                          });
}

void ScrollbarControllerImpl::SetVisible(bool visible) {
  // While disabled, even a request to show hides the bar, at once and without the delay.
  enabled_.SnapshotValue() ? BaseScrollbarController::SetVisible(visible) : visible_.Set(false);
}

bool ScrollbarControllerImpl::IsDragging() {
  // The base records a press whether or not the bar can be seen, so a hidden or disabled thumb is
  // ruled out here, each time it is asked.
  return BaseScrollbarController::IsDragging() && enabled_.SnapshotValue() &&
         visible_.SnapshotValue();
}

double ScrollbarControllerImpl::DragBy(double delta) {
  const double range = scroll_range_.SnapshotValue();
  // The step counts as far as it would have moved the content; from an end, it is taken unscaled.
  const double step = state_.SnapshotValue().ScrollBy(delta, range);
  // The trial step above ran on a temporary copy, so state_ changes just once, through Set.
  ScrollableState state = state_.SnapshotValue();
  const double distance = state.ScrollBy(step != 0 ? ContentDeltaOf(step) : -delta, range);
  state_.Set(state);
  return -distance;
}

ZXValue<Color> ScrollbarControllerImpl::ThumbColor() const { return thumb::kColor; }

}  // namespace zxui
