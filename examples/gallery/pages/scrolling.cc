/*
 * Builds the page that compares two ways to scroll: views made for it, and modifiers that make a
 * plain box scroll. The samples share one area size and fill it from Tiles, with TallContent as
 * the common column. The tile sizes are chosen to match the area, so the three belong together
 * when one is changed.
 */
#include <string>

#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr ZXDSize kArea(200, 220);

// Lays out no tiles itself: the caller's column or row decides the direction.
void Tiles(Dp width, Dp height) {
  constexpr Color kColors[] = {kBlue, kTeal, kAmber, kRose};
  for (int i = 0; i < 16; ++i) {
    ZXBox(Alignment::Center(),
          BoxModifier().Size(width, height).Background(kColors[i % 4], Shape::RoundedRectShape(8)),
          [i] { Label(std::to_string(i + 1), 15, Color::White()); });
  }
}

void TallContent() {
  // A tile of 172 and twice the padding of 14 make 200, the width of the area. Sixteen tiles of
  // 44, fifteen gaps of 8 and the padding come to 852, well over the height of 220, so there is
  // something to scroll.
  ZXColumn(Arrangement::SpacedBy(8), ColumnModifier().Padding(14), [] { Tiles(172, 44); });
}

void ScrollViews() {
  const auto area = [](ScrollbarMode mode) {
    return ScrollViewModifier().Size(kArea).Background(kSurface).ScrollbarMode(mode);
  };
  Sample("Vertical", [&] { ZXVerticalScrollView(area(ScrollbarMode::kAlways), TallContent); });
  Sample("Horizontal, scrollbar on hover", [&] {
    ZXHorizontalScrollView(area(ScrollbarMode::kHover), [] {
      // The same sum turned around: 192 and twice 14 make the height of 220, while the row is 1172
      // long in a width of 200.
      ZXRow(Arrangement::SpacedBy(8), RowModifier().Padding(14), [] { Tiles(64, 192); });
    });
  });
}

void ScrollModifierSamples() {
  Sample("Drag past an end", [] {
    // The clipping keeps tiles inside the area, also while the spring lets the content move past
    // an end.
    ZXBox(BoxModifier()
              .Size(kArea)
              .Background(kSurface)
              .ClipToBounds()
              .VerticalOverScrollEffect(EdgeEffect::kSpring)
              .VerticalScroll(),
          TallContent);
  });
  Sample("Two views, one position", [] {
    // Both boxes read this position and write to it through `store`, so scrolling one moves the
    // other. It is a reactive value created once, outside the loop; one for each box would
    // separate them.
    const ZXMutableValue<ScrollState> position({120, 120});
    const auto store = [position](ScrollState next) { position.Set(next); };
    ZXRow(Arrangement::SpacedBy(8), [&] {
      for (int i = 0; i < 2; ++i) {
        ZXBox(BoxModifier().Size(kArea).Background(kSurface).VerticalScroll(position, store,
                                                                            ScrollbarMode::kAlways),
              TallContent);
      }
    });
  });
}

void ScrollingPage() {
  Section("Scroll views", ScrollViews);
  Section("Scroll modifiers", ScrollModifierSamples);
}

// Adds the page while the program loads; the value itself is not used.
const bool kAdded =
    AddPage({"scrolling", "Scrolling", "By wheel, drag, fling and scrollbar.", ScrollingPage});

}  // namespace
}  // namespace gallery
