/*
 * Shows how transforms, opacity, clipping and shadows act on a finished group of views. The first
 * two sections pass one modifier each to a common exhibit, so its effect is all that changes.
 */
#include "framework/zxui/ui/layout/zx_box.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

// Two overlapping squares, under whatever `modifier` does to them.
void Exhibit(const char* caption, BoxModifier modifier) {
  Sample(caption, [&] {
    ZXBox(Alignment::Center(), BoxModifier().Size(130, 110), [&] {
      // The size is added after the caller's modifier. The squares fill it exactly, 24 + 56 = 80,
      // and overlap in a square of 56 - 24 = 32, where the two kinds of opacity differ.
      ZXBox(std::move(modifier).Size(80), [] {
        ZXBox(BoxModifier().Size(56).Background(kBlue));
        ZXBox(BoxModifier().Padding(24, 24, 0, 0).Size(56).Background(kAmber));
      });
    });
  });
}

}  // namespace

void LayersPage() {
  Section("Transform", [] {
    Exhibit("None", BoxModifier());
    Exhibit("Rotate(20)", BoxModifier().Rotate(20.0));
    Exhibit("Scale(0.6)", BoxModifier().Scale(0.6));
    Exhibit("Offset(20, 10)", BoxModifier().Offset(20, 10));
  });
  Section("Opacity and clip", [] {
    Exhibit("Piece by piece", BoxModifier().Opacity(0.5));
    Exhibit("As a whole", BoxModifier().Opacity(0.5, /*has_overlapping_rendering=*/true));
    // A radius of 40 is half of the 80, so the clip is a circle.
    Exhibit("Clip", BoxModifier().Clip(Shape::RoundedRectShape(40)));
  });
  Section("Shadow", [] {
    const Shape card = Shape::RoundedRectShape(12);
    for (const int elevation : {1, 3, 6}) {
      Sample("Elevation " + std::to_string(elevation), [&] {
        // Shadow and background take the same shape, or the shadow would not match the card's
        // corners. The padding leaves it room.
        ZXBox(BoxModifier()
                  .Padding(15)
                  .Size(100, 70)
                  .Shadow(elevation, card, false, Color::Black().WithOpacity(0.4))
                  .Background(Surface(), card));
      });
    }
  });
}

}  // namespace gallery
