#pragma once

#include <cstdint>

#include "framework/zxui/ui/layout/scroll/zx_scrollbar.h"

namespace zxui {

// What a lazy view shows after a layout, in pixels.
struct FastScrollbarState {
  static FastScrollbarState From(const Variant& variant);
  Variant ToVariant() const;
  bool operator==(const FastScrollbarState&) const = default;

  // The first item in the viewport, and where its leading edge lies: at 0 or before.
  int32_t start_index = 0;
  double start_offset = 0;
  // The last one, and how far it sticks out.
  int32_t end_index = 0;
  double end_exceed = 0;
  uint32_t total = 0;
};

// The scrollbar of a lazy view, which estimates the length of the content from the items in sight.
// Its thumb has the theme's secondary outline colour.
class FastScrollbarControllerImpl : public BaseScrollbarController {
 public:
  FastScrollbarControllerImpl(ZXValue<FastScrollbarState> state, ScrollOrientation orientation,
                              ZXValue<bool> enabled);

  ZXValue<double> ComputeScrollBarState() const override;
  // These move nothing: they tell how far the content should go, and to which item.
  double DragBy(double delta) override { return ContentDeltaOf(delta); }
  ScrollbarDragTarget DragTarget(double delta) override;

 private:
  ZXValue<Color> ThumbColor() const override;

  const ZXValue<FastScrollbarState> state_;
};

}  // namespace zxui
