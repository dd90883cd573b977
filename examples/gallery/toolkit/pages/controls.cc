/*
 * Shows controls whose look follows a shared value: a step count, a pager's state and a drop
 * target's status text. Handlers write the value and the views that were given it follow, so no
 * handler touches a view. The handlers capture these values by copy, as they run long after the
 * page's functions have returned, and the copies refer to the same state.
 */
#include <array>
#include <string>

#include "framework/zxui/ui/drawing/zx_custom_render.h"
#include "framework/zxui/ui/drawing/zx_progress_indicator.h"
#include "framework/zxui/ui/input/zx_drop_target.h"
#include "framework/zxui/ui/layout/pager/zx_pager.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr unsigned kSteps = 10;
constexpr std::array kPageColors{kBlue, kTeal, kAmber, kRose};

// One count feeds the two buttons and three indicators. It starts at 4 and stays within 0 and
// kSteps.
void Progress() {
  const ZXMutableValue<unsigned> done(4);
  Sample("Buttons", [&] {
    ZXColumn(Arrangement::Start(8), [&] {
      Button(
          "More", [done] { done.Set(done.SnapshotValue() + 1); }, done != kSteps);
      // The condition guards the subtraction: the count is unsigned, so one step below 0 would
      // wrap around to a huge number.
      Button(
          "Less", [done] { done.Set(done.SnapshotValue() - 1); }, done != 0);
    });
  });
  Sample("A ring", [&] {
    ZXCircleProgressIndicator(done, kSteps,
                              ProgressIndicatorModifier()
                                  .BackgroundColor(kOutline)
                                  .ProgressWidth(10)
                                  .Size(72)
                                  .SemanticsText("Steps done, as a ring"));
  });
  Sample("A bar", [&] {
    ZXLinearProgressIndicator(done, kSteps,
                              ProgressIndicatorModifier()
                                  .BackgroundColor(kOutline)
                                  .Padding(0, 31, 0, 31)
                                  .Size(200, 10)
                                  .SemanticsText("Steps done, as a bar"));
  });
  Sample("Drawn by a function", [&] {
    // `done` is passed as an argument and not captured; the drawing function receives its value as
    // `lit`.
    ZXCustomRender(
        Modifier().Size(160, 72), done, [](Canvas& canvas, Rect rect, const Variant& lit) {
          // For a width of 160 the pitch is 16: a bar takes 0.75 of it, 12, and leaves a gap of 4.
          const double pitch = rect.Width() / kSteps;
          for (unsigned step = 0; step < kSteps; ++step) {
            // Bars grow from the bottom edge: in a height of 72 the first is 7.2 high and the
            // tenth the full 72. With a count of 4, steps 0 to 3 are teal.
            const double top = rect.bottom - rect.Height() * (step + 1) / kSteps;
            canvas.DrawRect(Paint().SetFillColor(step < lit.AsUint32() ? kTeal : kOutline),
                            {step * pitch, top, (step + 0.75) * pitch, rect.bottom});
          }
        });
  });
}

void Pager() {
  // The state holds the page count, which must equal the number of colours, as the page index is
  // looked up in them. The pager and both buttons share it.
  const auto state = PagerState::Create(kPageColors.size());
  Sample("Drag it sideways", [&] {
    ZXHorizontalPager(
        state, HorizontalPagerModifier().UserSwipingEnabled(true).Size(320, 112),
        [](uint32_t page) {
          // Pages count from 0, their labels from 1. The lookup with at() throws for an index
          // beyond the last colour.
          ZXBox(Alignment::Center(), BoxModifier().Background(kPageColors.at(page)),
                [&] { Label("Page " + std::to_string(page + 1), 20, Color::White(), true); });
        });
  });
  Sample("Past every page, or straight there", [&] {
    ZXRow(Arrangement::Start(8), [&] {
      Button("First", [state] { state->AnimateScrollToPage(0); });
      Button("Last", [state] {
        // The last index is the size less one, 3 for four colours.
        state->AnimateScrollToPage(kPageColors.size() - 1, /*only_start_and_end=*/true);
      });
    });
  });
}

void Dropping() {
  const ZXMutableValue<std::string> status("Drop a file here");
  ZXDropTarget([&] {
    ZXBox(Alignment::Center(),
          BoxModifier().Size(320, 64).Background(Surface(), Shape::RoundedRectShape(8)),
          [&] { Label(status, 13, MutedInk()); });
  }).OnDropDown([status](const DropDownEvent& event) {
    // Refuses a drop that carries nothing; front() must not be called on an empty list. Of several
    // items the first one's URI is shown.
    if (event.details.flavors.empty()) return false;
    status.Set(event.details.flavors.front().uri);
    return true;
  });
}

}  // namespace

void ControlsPage() {
  Section("Buttons and progress", Progress);
  Section("Pager", Pager);
  Section("Drop target", Dropping);
}

}  // namespace gallery
