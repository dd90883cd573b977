/*
 * Builds the popover element and the anchors that tell it where to point. An anchor reports either
 * the placed bounds or one point derived from them, and both kinds go through MakeOnPlaced.
 */
#include "framework/zxui/ui/builder/zx_popover_builder.h"

#include "framework/zxui/foundation/modifier/zx_popover_modifier_element.h"
#include "framework/zxui/ui/builder/zx_on_placed_builder.h"

namespace zxui::internal {

ElementPtr MakePopover(const ZXValue<bool>& value, const ZXValue<Point>& anchor_point,
                       const ZXValue<Edge>& arrow_edge,
                       std::function<void(double, double)> on_position,
                       std::function<Variant()> variant_provider,
                       std::function<void(PopoverParams)> on_params,
                       const ZXValue<Rect>& anchor_rect, const ZXValue<double>& ratio,
                       const ZXValue<bool>& has_arrow, const ZXValue<bool>& adjust,
                       const ZXValue<Rect>& screen_rect, const ZXValue<Dp>& fixed_x,
                       const ZXValue<Dp>& second_length) {
  // The element takes its arguments in another order than this function. Neighbours such as
  // has_arrow and adjust share a type, so a swap would still compile.
  return std::make_unique<PopoverModifierElement>(value, anchor_point, arrow_edge, has_arrow, ratio,
                                                  adjust, std::move(on_position),
                                                  std::move(variant_provider), std::move(on_params),
                                                  anchor_rect, screen_rect, fixed_x, second_length);
}

ElementPtr MakePopoverAnchor(const ZXValue<bool>& follow_moves, const ZXValue<Alignment>& alignment,
                             std::function<void(double, double)> on_anchor) {
  // Checked before wrapping, because the lambda below is never empty and would pass the check in
  // the other overload. Callers get a null element.
  if (!on_anchor) return nullptr;
  const auto on_bounds = [alignment, on_anchor = std::move(on_anchor)](const Rect& bounds) {
    constexpr ZXPSize kOnePixel(1, 1);
    // The alignment is read afresh on each report. With a left edge of 20 and an aligned x of -50,
    // on_anchor receives 20 - (-50) = 70.
    const Offset point =
        bounds.TopLeft() - alignment.SnapshotValue().Align(bounds.Size(), kOnePixel);
    on_anchor(point.x, point.y);
  };
  return MakePopoverAnchor(on_bounds, follow_moves);
}

ElementPtr MakePopoverAnchor(std::function<void(const Rect&)> on_bounds,
                             const ZXValue<bool>& follow_moves) {
  return on_bounds ? MakeOnPlaced(std::move(on_bounds), follow_moves) : nullptr;
}

}  // namespace zxui::internal
