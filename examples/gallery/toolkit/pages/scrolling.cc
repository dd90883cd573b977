/*
 * Shows scrolling by ready-made views, by modifiers on a box, and by the bare input without any
 * content that moves. The viewports share one size, and the same set of tiles fills them, sized to
 * fit across the viewport and to overflow along it. Where a position or an angle is kept outside
 * the view, a callback writes it to an observable that the views read.
 */
#include <string>

#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr ZXDSize kArea(200, 220);

void Tiles(Dp width, Dp height) {
  // The four colours repeat through the 16 tiles, while the labels run from 1 to 16.
  constexpr Color kColors[] = {kBlue, kTeal, kAmber, kRose};
  for (int i = 0; i < 16; ++i) {
    ZXBox(Alignment::Center(),
          BoxModifier().Size(width, height).Background(kColors[i % 4], Shape::RoundedRectShape(8)),
          [i] { Label(std::to_string(i + 1), 15, Color::White()); });
  }
}

void TallContent() {
  // Across, 172 + 2 * 14 = 200 fills kArea exactly. Down, 16 tiles of 44, 15 gaps of 8 and the
  // padding make 852 against 220, so there is 632 to scroll. A change to kArea has to be followed
  // here.
  ZXColumn(Arrangement::SpacedBy(8), ColumnModifier().Padding(14), [] { Tiles(172, 44); });
}

void ScrollViews() {
  const auto area = [](ScrollbarMode mode) {
    return ScrollViewModifier().Size(kArea).Background(Surface()).ScrollbarMode(mode);
  };
  Sample("Vertical", [&] { ZXVerticalScrollView(area(ScrollbarMode::kAlways), TallContent); });
  Sample("Horizontal, scrollbar on hover", [&] {
    ZXHorizontalScrollView(area(ScrollbarMode::kHover), [] {
      // The same sum turned round: 192 + 28 = 220 fills the height, and the row is 1172 long.
      ZXRow(Arrangement::SpacedBy(8), RowModifier().Padding(14), [] { Tiles(64, 192); });
    });
  });
  Sample("The input alone: it turns the tile", [] {
    const ZXMutableValue<double> angle(0.0);
    const auto turn = [angle](Density*, double delta, ScrollByType) {
      // A quarter of a degree per unit of scroll: a delta of 120 turns the tile by 30 degrees. The
      // angle has no limits, so the dial turns on without end.
      angle.Set(angle.SnapshotValue() + delta / 4);
      // Returns the whole delta, not the quarter that was added to the angle.
      return delta;
    };
    const auto dial = [angle] {
      ZXBox(Alignment::Center(), BoxModifier().Size(kArea).Background(Surface()), [&] {
        ZXBox(BoxModifier().Rotate(angle).Size(90).Background(kTeal, Shape::RoundedRectShape(8)));
      });
    };
    ZXScrollDetectorView("dial", ScrollOrientation::kVertical, ScrollViewModifier(), dial, nullptr,
                         {.on_scroll = turn});
  });
}

void ScrollModifierSamples() {
  Sample("Drag past an end", [] {
    // The content is far taller than the box, also while it is pulled past an end, so the clip
    // keeps it from being drawn outside.
    ZXBox(BoxModifier()
              .Size(kArea)
              .Background(Surface())
              .ClipToBounds()
              .VerticalOverScrollEffect(EdgeEffect::kSpring)
              .VerticalScroll(),
          TallContent);
  });
  Sample("Two views, one position", [] {
    // Both views read this position and report to it through `store`. Scrolling one moves the
    // other, and both start at 120 instead of at the top.
    const ZXMutableValue<ScrollState> position({120, 120});
    const auto store = [position](ScrollState next) { position.Set(next); };
    ZXRow(Arrangement::SpacedBy(8), [&] {
      for (int i = 0; i < 2; ++i) {
        ZXBox(BoxModifier().Size(kArea).Background(Surface()).VerticalScroll(
                  position, store, ScrollbarMode::kAlways),
              TallContent);
      }
    });
  });
}

}  // namespace

void ScrollingPage() {
  Section("Scroll views", ScrollViews);
  Section("Scroll modifiers", ScrollModifierSamples);
}

}  // namespace gallery
