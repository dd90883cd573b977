// The window views and areas against a platform that only listens.
#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"
#include "framework/zxui/ui/window/zx_window.h"
#include "framework/zxui/ui/window/zx_window_control.h"
#include "support/headless/input_test.h"
#include "support/log_capture.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A fake native view stands in for each platform window. Tests read the properties that the views
// write to it and raise the events a platform would send, so both directions are checked without a
// screen.
class WindowViewsTest : public InputTest {
 protected:
  // The result is dereferenced, so a window of this kind must have been built before. With
  // several, the last one is returned.
  FakeNativeView& Legacy() { return *native_views_.Last("system.window"); }
  FakeNativeView& NewGen() { return *native_views_.Last("system.window_new_gen"); }

  // The answer has the opposite sense to a controller's interceptor, where true means refuse.
  static bool CanClose(FakeNativeView& window, bool spontaneous) {
    return window.Raise(ViewEvent::kWindowWillClose, VariantMap{{"spontaneous", spontaneous}})
        .GetBoolean("can_close");
  }
};

TEST_F(WindowViewsTest, WindowOfTheWrongGenerationIsLoggedAndStillBuilt) {
  LogCapture log;
  // No scope sets the new-generation mode here, so the WindowArgs form is the wrong one. The error
  // must not cost the user the content.
  Show([] { ZXWindow(WindowArgs(), [] { Block("a", 10, 10); }); });
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("use New-Gen Window in Legacy or Widget mode")));
  EXPECT_NE(Find("a"), nullptr);

  log.Clear();
  {
    const WindowModeScope entry(WindowMode::NewGen);
    const WindowAssertScope expected;
    Show([] { ZXWindow([] { Block("b", 10, 10); }); });
    // The short overload logs two messages, one for itself and one from the window view; the full
    // form below logs only the latter.
    EXPECT_EQ(log.Count("NewGen mode doesn't support this ZXWindow overload"), 1);
    EXPECT_EQ(log.Count("use Legacy Window in NewGen or Widget mode"), 1);
    EXPECT_NE(Find("b"), nullptr);

    // The full form, also without an environment, leaves the mode to the window view.
    log.Clear();
    Show([] {
      ZXWindow(
          WindowModifier(), [] { Block("c", 10, 10); }, CreateZXSharedWindowState());
    });
    EXPECT_EQ(log.Count("NewGen mode doesn't support this ZXWindow overload"), 0);
    EXPECT_EQ(log.Count("use Legacy Window in NewGen or Widget mode"), 1);
  }
  Show([] { ZXWindow([] {}); });
  EXPECT_THAT(log.Errors(), IsEmpty());
  // Nothing is left to pop, so the scopes above have removed what they pushed.
  EXPECT_EQ(GetZXWindowControl()->PopMode(), 0u);
}

TEST_F(WindowViewsTest, LegacyWindowWritesOnlyWhatItsStateGivesAndFollowsIt) {
  const ZXMutableValue<ZXDSize> max(ZXDSize(800, 600));
  Show([&] {
    ZXWindow(WindowModifier()
                 .WindowShadowStyle(WindowShadowStyle::ZXShadow(3, 4))
                 .SystemUiStyle(SystemUiStyle::Dark()),
             nullptr,
             CreateZXSharedWindowState(WindowSize::Of(ZXDSize(400, 300), ZXDSize(40, 30), max),
                                       WindowPosition::Offset(Point(5, 6), true, false)));
  });
  // The maximum was passed as an observable, so changing it after the build must rewrite the range
  // while the fixed minimum of 40 by 30 stays.
  max.Set(ZXDSize(900, 700));
  const Variant& written = Legacy().properties;
  EXPECT_EQ(ZXClosedRange<ZXDSize>::From(written["window_size_range"]),
            (ZXClosedRange<ZXDSize>{{40, 30}, {900, 700}}));
  EXPECT_EQ(written["window_position_strategy"], Variant(1));
  EXPECT_EQ(Point::From(written["window_offset"]), Point(5, 6));
  EXPECT_EQ(written["window_use_system_ui_area"], Variant(true));
  EXPECT_EQ(written["window_use_screen_coordinates"], Variant(false));
  EXPECT_EQ(written["window_shadow_type"], Variant(3));
  EXPECT_EQ(written["navigation_bar_brightness"], Variant(1));
  EXPECT_EQ(written["brightness"], Variant(0));
  // What was not given must be absent altogether, not written with a default value.
  EXPECT_FALSE(written.Has("window_alignment") || written.Has("status_bar_color"));
}

TEST_F(WindowViewsTest, LegacyCommandsPulseTheRequestUntilTheWindowIsGone) {
  const auto state = CreateZXSharedWindowState();
  Show([&] { ZXWindow(WindowModifier(), nullptr, state); });
  // Drops the keys written while the window was built, so that only the commands are counted.
  Legacy().changed_keys.clear();
  state->Maximize();
  state->Maximize();
  // A command writes its request and then 0 again, so two make four changes. Without the reset,
  // the second Maximize would write an equal value and might pass unnoticed.
  EXPECT_EQ(Legacy().changed_keys, std::vector<std::string>(4, "window_state_requests"));
  EXPECT_EQ(Legacy().properties["window_state_requests"], Variant(0));
  Close();
  // The caller's state outlives the window, so a late command must do nothing harmful.
  state->Maximize();
}

TEST_F(WindowViewsTest, NewGenWindowHandsItsFirstShadowToThePlatform) {
  const WindowModeScope entry(WindowMode::NewGen);
  Show([] {
    // Only the leading shadow goes to the platform; the padding still applies inside and moves the
    // block to (7, 7).
    ZXWindow(WindowArgs{.modifier = Modifier().Shadow(3).Padding(7).Shadow(9)},
             [] { Block("a", 10, 10); });
  });
  EXPECT_EQ(RenderLayerProperties::From(NewGen().properties["window_shadow"]).shadow_elevation, 3);
  EXPECT_EQ(Bounds("a").TopLeft(), Offset(7, 7));
  // With neither callbacks nor a controller, the window asks the platform for no events.
  EXPECT_THAT(NewGen().subscriptions, IsEmpty());

  SetDensity(2);
  Settle();
  // The property is in pixels, so at density 2 the elevation of 3 must be written again as 6.
  EXPECT_EQ(RenderLayerProperties::From(NewGen().properties["window_shadow"]).shadow_elevation, 6);
}

TEST_F(WindowViewsTest, OnlyTheOutermostControllerIsBoundAndItGetsSizesInDp) {
  const WindowModeScope entry(WindowMode::NewGen);
  const auto refuse = [](bool) { return true; };
  const auto outer = CreateSharedZXWindowStateController(refuse);
  const auto inner = CreateSharedZXWindowStateController(refuse);
  SetDensity(2);
  FakeNativeView* outer_widget = nullptr;
  Show([&] {
    ZXWindow(WindowArgs{.state_controller = outer}, [&] {
      // Taken before the inner window exists, because NewGen() returns the latest one.
      outer_widget = &NewGen();
      ZXWindow(WindowArgs{.state_controller = inner}, nullptr);
    });
  });
  for (FakeNativeView* widget : {outer_widget, &NewGen()}) {
    widget->Raise(ViewEvent::kWindowResize, ZXPSize(400, 300).ToVariant());
  }
  // The platform reports pixels: 400 by 300 at density 2 is 200 by 150 dp. The inner controller
  // hears nothing, and its refusal does not count either.
  EXPECT_EQ(outer->Size().SnapshotValue(), ZXDSize(200, 150));
  EXPECT_FALSE(inner->Size().SnapshotValue().IsValid());
  EXPECT_FALSE(CanClose(*outer_widget, true));
  EXPECT_TRUE(CanClose(NewGen(), true));
}

TEST_F(WindowViewsTest, CallbackMayFreeTheWindowAndItsController) {
  const WindowModeScope entry(WindowMode::NewGen);
  View* window = nullptr;
  Show([&] {
    // The test keeps no reference to the controller, so freeing the window inside the callback can
    // free the controller too. Neither may be touched after the callback returns.
    window = &ZXWindow(WindowArgs{.state_controller = CreateSharedZXWindowStateController(),
                                  .on_moved = [&](Point) { ZXFree(window); }},
                       nullptr);
  });
  NewGen().Raise(ViewEvent::kWindowMove, Point(1, 2).ToVariant());
  EXPECT_EQ(root().GetChildrenCount(), 0u);
}

TEST_F(WindowViewsTest, ReleaseIsNoClickOnceTheWindowHasMoved) {
  Show([&] {
    ZXWindowDraggableArea([&] { Block("a", 50, 50, Modifier().Clickable(Noting("click"))); });
  });
  // The limit is 4 on either axis, not a distance: (3.9, 3.9) is about 5.5 away and still clicks,
  // while (4, 0) does not. The last case shows that an earlier move leaves nothing behind.
  const std::pair<Offset, const char*> cases[] = {
      {{3.9, 3.9}, "click"}, {{4, 0}, ""}, {{0, -4}, ""}, {{0, 0}, "click"}};
  for (const auto& [moved, expected] : cases) {
    native_root_.MoveOnScreen({});
    Press({10, 10});
    // Press and release have the same position in the window, so only its place on the screen
    // tells that it was moved.
    native_root_.MoveOnScreen(moved);
    Release({10, 10});
    EXPECT_EQ(Journal(), expected) << moved.x << ", " << moved.y;
  }
}

TEST_F(WindowViewsTest, DragCallbackSkipsDragsThatBeganOnAButton) {
  Offset dragged;
  Show([&] {
    ZXWindowDraggableArea({.on_drag = [&](Offset step) { dragged += step; }}, [] {
      Block("bar", 400, 50);
      Block("button", 50, 50, Modifier().Clickable([] {}));
    });
  });
  // With a callback the drag is left to the caller, and no native draggable area is made.
  EXPECT_EQ(native_views_.Last("system.draggable_area"), nullptr);
  // The drag begins at x 10, on the 50 wide button; the next begins at 100, on the bar alone.
  Drag({10, 10}, {210, 10});
  EXPECT_EQ(dragged, Offset());
  Drag({100, 10}, {300, 10});
  // Steps point against the pointer: moving it 200 to the right adds up to about -200.
  EXPECT_NEAR(dragged.x, -200, 20);
}

}  // namespace
}  // namespace kelmar::test
