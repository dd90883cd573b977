#pragma once

#include <functional>
#include <utility>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/modifier/zx_popover_params.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/ui/builder/zx_modifier_base_t.h"

namespace zxui {

namespace internal {
ElementPtr MakePopover(
    const ZXValue<bool>& value, const ZXValue<Point>& anchor_point, const ZXValue<Edge>& arrow_edge,
    std::function<void(double, double)> on_position, std::function<Variant()> variant_provider,
    std::function<void(PopoverParams)> on_params, const ZXValue<Rect>& anchor_rect,
    const ZXValue<double>& ratio, const ZXValue<bool>& has_arrow, const ZXValue<bool>& adjust,
    const ZXValue<Rect>& screen_rect, const ZXValue<Dp>& fixed_x, const ZXValue<Dp>& second_length);
ElementPtr MakePopoverAnchor(const ZXValue<bool>& follow_moves, const ZXValue<Alignment>& alignment,
                             std::function<void(double, double)> on_anchor);
ElementPtr MakePopoverAnchor(std::function<void(const Rect&)> on_bounds,
                             const ZXValue<bool>& follow_moves);
}  // namespace internal

// The two halves of placing a popover. They only report positions, in pixels of the view root: the
// caller hands the anchor's point to the popover, and moves the popover's window.
template <typename Host>
class PopoverModifierT : public virtual ModifierBaseT<Host> {
 public:
  // For the popover's content. `on_position` gets the top-left corner at which it lies on the
  // `arrow_edge` side of `anchor_point`, with its arrow at `ratio` of its side. A change of `value`
  // measures it again, and one of `second_length` reports again. `has_arrow` is read once.
  //
  // With `adjust` it is moved into `screen_rect`, if that and `anchor_rect` (both on the screen)
  // are known, or else flipped when it overflows. With a `fixed_x` other than 0 the arrow moves
  // instead of the popover. Flips and new ratios go to `on_params`, which is to feed them back as
  // inputs.
  Host Popover(const ZXValue<bool>& value, const ZXValue<Point>& anchor_point,
               const ZXValue<Edge>& arrow_edge, std::function<void(double, double)> on_position,
               std::function<Variant()> variant_provider = {},
               std::function<void(PopoverParams)> on_params = {},
               const ZXValue<Rect>& anchor_rect = Rect(), const ZXValue<double>& ratio = 0.5,
               const ZXValue<bool>& has_arrow = false, const ZXValue<bool>& adjust = false,
               const ZXValue<Rect>& /*unused*/ = Rect(), const ZXValue<Rect>& screen_rect = Rect(),
               const ZXValue<Dp>& fixed_x = Dp(), const ZXValue<Dp>& second_length = Dp()) && {
    return this->Then(internal::MakePopover(value, anchor_point, arrow_edge, std::move(on_position),
                                            std::move(variant_provider), std::move(on_params),
                                            anchor_rect, ratio, has_arrow, adjust, screen_rect,
                                            fixed_x, second_length));
  }

  // For the anchor: reports the pixel of it that `alignment` picks, or its bounds, whenever it is
  // placed and, with `follow_moves`, also when only an ancestor moves.
  Host PopoverAnchor(const ZXValue<bool>& follow_moves, const ZXValue<Alignment>& alignment,
                     std::function<void(double, double)> on_anchor) && {
    return this->Then(internal::MakePopoverAnchor(follow_moves, alignment, std::move(on_anchor)));
  }
  Host PopoverAnchor(std::function<void(const Rect&)> on_bounds,
                     const ZXValue<bool>& follow_moves = false) && {
    return this->Then(internal::MakePopoverAnchor(std::move(on_bounds), follow_moves));
  }
};

}  // namespace zxui
