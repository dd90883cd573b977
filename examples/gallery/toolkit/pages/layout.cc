/*
 * Shows how rows, columns and boxes share out their space: by arrangement, by weight and by
 * alignment. The samples reuse one frame and, for the most part, the same three chips, so that
 * differences come from the container's settings.
 */
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

// Host is not deducible from the arguments and has to be named by the caller: the modifier type of
// the container to be framed.
template <typename Host>
Host Frame(double width, double height) {
  return Host().Size(width, height).Background(Surface(), Shape::RoundedRectShape(8)).Padding(8);
}

void Chip(Color color, BoxModifier size = BoxModifier().Size(28)) {
  ZXBox(std::move(size).Background(color, Shape::RoundedRectShape(4)));
}

void ThreeChips() {
  for (const Color color : {kBlue, kTeal, kAmber}) Chip(color);
}

void Arrangements() {
  const std::pair<const char*, Arrangement> arrangements[] = {
      {"SpacedBy(8)", Arrangement::SpacedBy(8)},
      {"Center", Arrangement::Center(4)},
      {"End", Arrangement::End(4)},
      {"SpaceBetween", Arrangement::SpaceBetween()}};
  // Inside the padding 180 - 16 = 164 is left, and three chips take 84 of it. SpaceBetween
  // therefore makes two gaps of 40, where SpacedBy(8) leaves 64 unused.
  for (const auto& entry : arrangements) {
    Sample(entry.first, [&] { ZXRow(entry.second, Frame<RowModifier>(180, 44), ThreeChips); });
  }
}

void Weights() {
  Sample("A fixed child, then weights 1 and 2: resize the window", [] {
    ZXRow(Arrangement::SpacedBy(8),
          RowModifier().FillMaxWidth().Background(Surface(), Shape::RoundedRectShape(8)).Padding(8),
          [] {
            Chip(kBlue, BoxModifier().Size(120, 28));
            // Has a height but no width, as the weight decides that. Of 436 inside the padding,
            // the fixed 120 and two gaps of 8 leave 300, shared as 100 and 200.
            Chip(kTeal, BoxModifier().Then(ZXRowWeight(1.0)).Height(28));
            Chip(kAmber, BoxModifier().Then(ZXRowWeight(2.0)).Height(28));
          });
  });
}

void Alignments() {
  Sample("Column, centred", [] {
    // The chips leave 124 - 84 = 40 of the height, which gives four equal gaps of 10, including
    // those at the ends.
    ZXColumn(Arrangement::SpaceEvenly(), Alignment::CenterHorizontally(),
             Frame<ColumnModifier>(180, 140), ThreeChips);
  });
  Sample("Box, each child aligned", [] {
    ZXBox(Frame<BoxModifier>(180, 140), [] {
      Chip(kBlue);
      // Alignment is set on the child and not on the box, so each chip can go its own way; the
      // first sets none and takes the box's default.
      Chip(kTeal, BoxModifier().Then(ZXBoxAlignment(Alignment::Center())).Size(28));
      Chip(kAmber, BoxModifier().Then(ZXBoxAlignment(Alignment::BottomEnd())).Size(28));
    });
  });
}

}  // namespace

void LayoutPage() {
  Section("Arrangement", Arrangements);
  Section("Weight", Weights);
  Section("Alignment", Alignments);
}

}  // namespace gallery
