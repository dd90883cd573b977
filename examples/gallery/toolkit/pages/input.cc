/*
 * Turns pointer and focus input into visible state, from ready-made gestures down to raw events.
 * The samples share one pattern: a handler or an interaction source changes an observable, and a
 * tile maps it to its colour. Handlers and content capture the observables by copy, because they
 * run after the sample's function has returned.
 */
#include <algorithm>

#include "framework/zxui/ui/input/zx_gesture_detector_view.h"
#include "framework/zxui/ui/input/zx_interaction_view.h"
#include "framework/zxui/ui/input/zx_tap_region.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "gallery/toolkit/pages.h"

namespace gallery {
namespace {

using namespace zxui;

// Adds the common look to a modifier that may already carry input handling. `active` picks between
// the given colour and the outline colour. The border is set even without a ring, as a transparent
// one, so tiles with and without a ring are built alike.
BoxModifier Tile(BoxModifier modifier, const ZXValue<bool>& active, Color color,
                 const ZXValue<Color>& ring = Color::Transparent()) {
  const Shape shape = Shape::RoundedRectShape(12);
  return std::move(modifier)
      .Size(100, 70)
      .Background(active.Map([color](bool on) { return on ? color : kOutline; }), shape)
      .Border(ring, kFocusRingWidth, shape);
}

void PointerSamples() {
  Sample("Hover", [] {
    // The modifier reports hovering to this source and the tile reads it back from there, so both
    // need the same one.
    const auto source = MutableInteractionSource::Create();
    ZXBox(Tile(BoxModifier().Hoverable(source).CursorShape(Cursor::Shape::kCross),
               source->CollectIsHovered(), kTeal));
  });
  Sample("Click", [] {
    const ZXMutableValue<bool> on(false);
    // Its ring and its source belong together: the clickable reports focus to the source, and the
    // ring in the tile shows it.
    const FocusMark focus;
    // `on` goes to the tile and to the checked semantics alike, so what is seen and what assistive
    // tools are told cannot drift apart.
    ZXClickable([=] { ZXBox(Tile({}, on, kBlue, focus.ring)); },
                InteractionViewModifier()
                    .Tooltip("Toggle")
                    .SemanticsRole(SemanticsRole::kSwitch)
                    .SemanticsCheckable(true)
                    .SemanticsChecked(on)
                    .SemanticsText("Toggle"),
                [=](View*) { on.Set(!on.SnapshotValue()); }, focus.source);
  });
  Sample("Double tap", [] {
    const ZXMutableValue<bool> on(false);
    ZXGestureDetectorView([=] { ZXBox(Tile({}, on, kRose)); }).OnDoubleTap([=](const auto&) {
      return on.SetIfNotEqual(!on.SnapshotValue());
    });
  });
  Sample("Drag", [] {
    const ZXMutableValue<Dp> x(0);
    ZXGestureDetectorView([=] {
      ZXBox(BoxModifier().Width(200).Background(Surface(), Shape::RoundedRectShape(12)),
            [&] { ZXBox(Tile(BoxModifier().TranslateX(x), true, kAmber)); });
    }).OnDrag([=](const DragViewEvent& drag) {
      // The delta is in pixels and is subtracted, so a negative one moves the tile right. The
      // limit of 100 is the track of 200 less the tile of 100: from 98, a delta worth -5 gives
      // 103, which is held at 100.
      x.Set(std::clamp(x.SnapshotValue() - Dp::FromPx(drag.delta.x), Dp(0), Dp(100)));
      return true;
    });
  });
}

void RawSamples() {
  Sample("Raw events: press and hold", [] {
    const ZXMutableValue<bool> held(false);
    ZXInteractionView(
        InteractionViewModifier(), [=] { ZXBox(Tile({}, held, kRose)); },
        [=](PointerEvent& event, PointerEventPass, const ZXPSize&) {
          // Two event types matter here; the rest leave the state as it is.
          if (event.type == PointerEventType::Press) held.Set(true);
          if (event.type == PointerEventType::Release) held.Set(false);
        });
  });
  Sample("A tap region: press inside it, or beside it", [] {
    const ZXMutableValue<bool> inside(false);
    // The surface has to enclose the region to see presses beside it. The padding of 100 on either
    // side is the room for such presses.
    ZXTapRegionSurface(
        {.modifier = Modifier().Background(Surface(), Shape::RoundedRectShape(12)).Padding(100, 0)},
        [=] {
          ZXTapRegion({.on_tap_outside = [=](PointerEvent&) { inside.Set(false); },
                       .on_tap_inside = [=](PointerEvent&) { inside.Set(true); }},
                      [=] { ZXBox(Tile({}, inside, kTeal)); });
        });
  });
}

void FocusSamples() {
  for (const char* caption : {"First", "Second", "Third"}) {
    Sample(caption, [caption] {
      // A source and a requester are made for each tile, so that focus on one does not light the
      // others.
      const auto source = MutableInteractionSource::Create();
      const auto requester = FocusRequester::Create();
      // Not a clickable, which would be a second stop of the Tab key.
      const auto focus = [requester](PointerEvent&, const ZXPSize&) {
        return requester->RequestFocus();
      };
      // Press, requester and focusable sit on the same box: a press asks for focus through the
      // requester, the focusable reports the gain or loss to the source, and the tile colours
      // itself from that. The Tab key takes the same path from the second step on.
      ZXBox(Tile(BoxModifier()
                     .OnPointerEvent("focus", PointerEventType::Press, focus)
                     .FocusRequester(requester)
                     .Focusable(true, source)
                     .ContentDescription(caption),
                 source->CollectIsFocused(), kBlue));
    });
  }
}

}  // namespace

void InputPage() {
  Section("Pointer", PointerSamples);
  Section("Lower down", RawSamples);
  Section("Focus: click one, then press Tab", FocusSamples);
}

}  // namespace gallery
