/*
 * Shows containers that place their children by a rule: grids, rows with a gap in the middle, and
 * a layout written by hand. The gap samples share one row of two outer tiles, so what differs is
 * how the middle takes up space. The custom layout works in two passes: it measures the children
 * and answers a size, and the function it returns places them later.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_custom_layout.h"
#include "framework/zxui/ui/layout/zx_grid.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxui/ui/layout/zx_slot.h"
#include "framework/zxui/ui/layout/zx_spacer.h"
#include "framework/zxui/ui/layout/zx_visibility.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

View& Tile(Color color, BoxModifier size = BoxModifier().Size(32)) {
  return ZXBox(std::move(size).Padding(2).Background(color, Shape::RoundedRectShape(4)));
}

// A row with `middle` between two tiles.
void Between(const std::function<void()>& middle) {
  // The padding lies inside the 160, so the middle has 160 - 12 - 2 * 32 = 84 to itself, which a
  // weighted spacer takes whole.
  ZXRow(RowModifier().Width(160).Background(Surface()).Padding(6), [&] {
    Tile(kBlue);
    middle();
    Tile(kAmber);
  });
}

void Grids() {
  Sample("Four columns, spans 1 to 4", [] {
    ZXGrid(4, GridModifier().Width(260), [] {
      // The spans fill three rows of four columns: 1 + 3, 2 + 2 and 4. Odd spans are blue, even
      // ones teal.
      for (const unsigned span : {1, 3, 2, 2, 4}) {
        Tile(span % 2 ? kBlue : kTeal,
             BoxModifier().Then(ZXGridSpanSize(span)).FillMaxWidth().Height(36));
      }
    });
  });
  Sample("Each row as high as its highest child", [] {
    // With three columns the rows become 68 and 40 high, the largest of 20, 68, 30 and of 40, 20,
    // 30.
    ZXGrid(3, GridModifier().RowHeightNegotiation(SizeNegotiationMode::kMax).Width(260), [] {
      for (const double height : {20, 68, 30, 40, 20, 30}) {
        Tile(kRose, BoxModifier().FillMaxWidth().Height(height));
      }
    });
  });
}

void Gaps() {
  Sample("Hidden", [] { Between([] { ZXVisibility(false, [] { Tile(kTeal); }); }); });
  Sample("Hidden, maintaining its size",
         [] { Between([] { ZXVisibility(false, /*maintain_size=*/true, [] { Tile(kTeal); }); }); });
  Sample("A weighted spacer",
         [] { Between([] { ZXSpacer(SpacerModifier().Then(ZXRowWeight(1))); }); });
  Sample("A slot, filled from outside", [] {
    const auto controller = SlotController::Create();
    // The slot and the inserted views meet by the name "middle" alone, so the strings have to
    // match.
    ZXSlotLayout(controller, [] { Between([] { ZXSlot("middle"); }); });
    controller->Insert("middle", [] { return &Tile(kTeal); });
    controller->Insert("middle", [] { return &Tile(kRose); });
  });
}

// The children on a circle, in a square in the middle of what the constraints allow. A layout
// answers a size within its constraints, even where the square does not fit them.
MeasureResult Ring(Measurables* children, Constraints constraints) {
  const double side = std::min(constraints.max_width, constraints.max_height);
  std::vector<Placeable> placeables;
  children->ForEach([&](Measurable* child) {
    // A minimum of 0 lets a child keep its own size, up to the side of the square.
    placeables.push_back(child->Measure({0, side, 0, side}));
  });
  // The answer can differ from the square where the constraints demand it; the placement below
  // then centres the square in the answered size.
  const Constraints size = constraints.Constrain(side, side);
  const double width = size.max_width;
  const double height = size.max_height;
  // Captures copies, because placement happens after Ring has returned and its locals are gone.
  return Layout(width, height, [side, width, height, placeables](double x, double y) {
    x += (width - side) / 2;
    y += (height - side) / 2;
    double angle = 0;
    for (const Placeable& child : placeables) {
      // Half of what the child leaves free: (140 - 32) / 2 = 54. The first child lands at (54, 0),
      // top centre, and the third of eight, a quarter turn on, at (108, 54), so the ring runs
      // clockwise. The width serves for both axes, which suits square children.
      const double radius = (side - child.GetWidth()) / 2;
      child.PlaceAt(x + radius * (1 + std::sin(angle)), y + radius * (1 - std::cos(angle)));
      // With no children the loop body never runs, so there is no division by zero.
      angle += 2 * std::numbers::pi / static_cast<double>(placeables.size());
    }
  });
}

void CustomLayouts() {
  Sample("A ring", [] {
    ZXLayout(Modifier().Size(140), Ring, [] {
      for (int i = 0; i < 8; ++i) Tile(i % 2 ? kTeal : kBlue);
    });
  });
}

}  // namespace

void ContainersPage() {
  Section("Grid", Grids);
  Section("Visibility, spacers and slots", Gaps);
  Section("Custom layout", CustomLayouts);
}

}  // namespace gallery
