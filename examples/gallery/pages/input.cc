/*
 * Builds the page whose tiles react to hovering, clicks, double taps, drags and the keyboard
 * focus. Each sample makes its own state and passes it to Tile as a reactive bool, so the look of
 * an active tile is decided in one place. The tile that is dragged moves instead of changing
 * colour, and therefore passes a constant true.
 */
#include <algorithm>

#include "framework/zxui/ui/input/zx_gesture_detector_view.h"
#include "framework/zxui/ui/input/zx_interaction_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using namespace zxui;

// Takes the modifier by value, so a sample first adds its own behaviour and the common size and
// background are appended to it.
BoxModifier Tile(BoxModifier modifier, const ZXValue<bool>& active, Color color) {
  return std::move(modifier).Size(100, 70).Background(
      active.Map([color](bool on) { return on ? color : kOutline; }), Shape::RoundedRectShape(12));
}

void PointerSamples() {
  Sample("Hover", [] {
    // The same source has to go to `Hoverable`, which reports into it, and to the colour, which
    // reads from it.
    const auto source = MutableInteractionSource::Create();
    ZXBox(Tile(BoxModifier().Hoverable(source).CursorShape(Cursor::Shape::kCross),
               source->CollectIsHovered(), kTeal));
  });
  Sample("Click", [] {
    const ZXMutableValue<bool> on(false);
    ZXClickable([=] { ZXBox(Tile({}, on, kBlue)); }, InteractionViewModifier().Tooltip("Toggle"),
                [=](View*) { on.Set(!on.SnapshotValue()); });
  });
  Sample("Double tap", [] {
    const ZXMutableValue<bool> on(false);
    ZXGestureDetectorView([=] { ZXBox(Tile({}, on, kRose)); }).OnDoubleTap([=](const auto&) {
      return on.SetIfNotEqual(!on.SnapshotValue());
    });
  });
  Sample("Drag", [] {
    // The tile is 100 wide and has 100 of padding beside it, which is the room that the range of 0
    // to 100 lets it travel.
    const ZXMutableValue<Dp> x(0);
    ZXGestureDetectorView([=] {
      ZXBox(Tile(BoxModifier().Padding(0, 0, 100, 0).TranslateX(x), true, kAmber));
    }).OnDrag([=](const DragViewEvent& drag) {
      // The delta comes in pixels and is converted before it is subtracted. At one pixel per dp, a
      // delta of -30 takes x from 80 to 110, which is cut to 100.
      x.Set(std::clamp(x.SnapshotValue() - Dp::FromPx(drag.delta.x), Dp(0), Dp(100)));
      return true;
    });
  });
}

void FocusSamples() {
  for (const char* caption : {"First", "Second", "Third"}) {
    Sample(caption, [] {
      const auto source = MutableInteractionSource::Create();
      // The click handler and the box must share one requester, as the request goes to whichever
      // view carries it. A tile made focusable alone would not ask for the focus here when
      // clicked.
      const auto requester = FocusRequester::Create();
      ZXBox(Tile(BoxModifier()
                     .Clickable([=] { requester->RequestFocus(); })
                     .FocusRequester(requester)
                     .Focusable(true, source),
                 source->CollectIsFocused(), kBlue));
    });
  }
}

void InputPage() {
  Section("Pointer", PointerSamples);
  Section("Focus: click one, then press Tab", FocusSamples);
}

// Adds the page while the program loads; the value itself is not used.
const bool kAdded =
    AddPage({"input", "Input", "Hovering, gestures and the keyboard focus.", InputPage});

}  // namespace
}  // namespace gallery
