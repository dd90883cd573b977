/*
 * Builds the page of buttons, progress views, a pager and a drop target, and adds it to the
 * gallery while the program loads. Each section creates its own state, and its callbacks capture
 * that state by copy because they run long after the section function has returned. Views follow
 * the state through reactive values, so a click only has to set a value and nothing is redrawn by
 * hand.
 */
#include <array>
#include <string>

#include "framework/zxui/ui/drawing/zx_custom_render.h"
#include "framework/zxui/ui/drawing/zx_progress_indicator.h"
#include "framework/zxui/ui/input/zx_button.h"
#include "framework/zxui/ui/input/zx_drop_target.h"
#include "framework/zxui/ui/layout/pager/zx_pager.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr unsigned kSteps = 10;
// The number of pages in the pager is the length of this array, so a colour added here adds a
// page.
constexpr std::array kPageColors{kBlue, kTeal, kAmber, kRose};

Color ButtonFill(ButtonState state) {
  if (state == ButtonState::Hovered) return 0xFF5583E8;
  if (state == ButtonState::Pressed) return 0xFF2A56B8;
  return state == ButtonState::Disabled ? Color(0xFFB8C0CE) : kBlue;
}

// The title and the action are copied or moved into the lambdas, since the button uses them after
// this call. The action takes no argument, so the view that was clicked is dropped.
void Button(const std::string& title, std::function<void()> action,
            const ZXValue<bool>& enabled = true) {
  ZXButton(
      ButtonModifier().Enabled(enabled).KeepHoverStateOnPressed(true),
      [title](ZXValue<ButtonState> state) {
        ZXBox(Alignment::Center(),
              BoxModifier()
                  .Size(68, 32)
                  .Clip(Shape::RoundedRectShape(6))
                  .Background(state.Map(ButtonFill)),
              [&] { Label(title, 13, Color::White(), true); });
      },
      [action = std::move(action)](View*) { action(); });
}

void Progress() {
  // One count drives both buttons, the ring, the bar and the drawing. Each button is disabled at
  // its own end, More at 10 and Less at 0; without the latter the unsigned count would wrap to a
  // huge number.
  const ZXMutableValue<unsigned> done(4);
  Sample("Buttons", [&] {
    ZXColumn(Arrangement::Start(8), [&] {
      Button(
          "More", [done] { done.Set(done.SnapshotValue() + 1); }, done != kSteps);
      Button(
          "Less", [done] { done.Set(done.SnapshotValue() - 1); }, done != 0);
    });
  });
  Sample("A ring", [&] {
    ZXCircleProgressIndicator(done, kSteps, ProgressIndicatorModifier().ProgressWidth(10).Size(72));
  });
  Sample("A bar", [&] {
    // The padding of 31 above and below a bar of 10 adds up to 72, the size of the ring and the
    // height of the drawing beside it.
    ZXLinearProgressIndicator(done, kSteps,
                              ProgressIndicatorModifier().Padding(0, 31, 0, 31).Size(200, 10));
  });
  Sample("Drawn by a function", [&] {
    ZXCustomRender(
        Modifier().Size(160, 72), done, [](Canvas& canvas, Rect rect, const Variant& lit) {
          // A width of 160 gives each step 16, of which the bar takes three quarters, 12, and
          // leaves a gap of 4.
          const double pitch = rect.Width() / kSteps;
          for (unsigned step = 0; step < kSteps; ++step) {
            // The bars grow like a staircase: in a height of 72 the first is 7.2 high and the
            // tenth fills it.
            const double top = rect.bottom - rect.Height() * (step + 1) / kSteps;
            // With a count of 4 the bars 0 to 3 are lit and the other six stay in the outline
            // colour.
            canvas.DrawRect(Paint().SetFillColor(step < lit.AsUint32() ? kTeal : kOutline),
                            {step * pitch, top, (step + 0.75) * pitch, rect.bottom});
          }
        });
  });
}

void Pager() {
  // Made outside both samples, because the pager and the buttons below it must work on the same
  // state.
  const auto state = PagerState::Create(kPageColors.size());
  Sample("Drag it sideways", [&] {
    ZXHorizontalPager(
        state, HorizontalPagerModifier().UserSwipingEnabled(true).Size(320, 112),
        [](uint32_t page) {
          // Pages count from 0 and their labels from 1. An index past the colours would make `at`
          // throw.
          ZXBox(Alignment::Center(), BoxModifier().Background(kPageColors.at(page)),
                [&] { Label("Page " + std::to_string(page + 1), 20, Color::White(), true); });
        });
  });
  Sample("Past every page, or straight there", [&] {
    ZXRow(Arrangement::Start(8), [&] {
      Button("First", [state] { state->AnimateScrollToPage(0); });
      Button("Last", [state] {
        state->AnimateScrollToPage(kPageColors.size() - 1, /*only_start_and_end=*/true);
      });
    });
  });
}

void Dropping() {
  const ZXMutableValue<std::string> status("Drop a file here");
  ZXDropTarget([&] {
    ZXBox(Alignment::Center(),
          BoxModifier().Size(320, 64).Background(kSurface, Shape::RoundedRectShape(8)),
          [&] { Label(status, 13, kMutedInk); });
  }).OnDropDown([status](const DropDownEvent& event) {
    // This check must come first, as `front` needs an element. A drop without any content is
    // turned down and leaves the text as it was; of several flavors only the first is shown.
    if (event.details.flavors.empty()) return false;
    status.Set(event.details.flavors.front().uri);
    return true;
  });
}

void ControlsPage() {
  Section("Buttons and progress", Progress);
  Section("Pager", Pager);
  Section("Drop target", Dropping);
}

// The initializer is run for its effect, which is to add the page before main asks for the list.
// Nothing reads the value.
const bool kAdded =
    AddPage({"controls", "Controls", "Buttons, progress, pages and dropped files.", ControlsPage});

}  // namespace
}  // namespace gallery
