/*
 * Sends clicks and mouse moves through a headless view tree, and checks which handlers hear them
 * and in what order. Handlers made by Noting add a word to a journal, and reading the journal
 * empties it, so an expected string is the full list of calls since the last read. Bound arguments
 * are changed after the views are shown, to check that a live view follows them. The last test
 * calls the tap region registry directly, with regions that write to a plain vector.
 */
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/input/zx_gesture_detector_view.h"
#include "framework/zxui/ui/input/zx_interaction_view.h"
#include "framework/zxui/ui/input/zx_tap_region.h"
#include "support/headless/input_test.h"
#include "support/log_capture.h"
#include "zxui/ui/input/tap_region_registry.h"

namespace kelmar::test {
namespace {

using namespace zxui;

void Content() { Block("content", 50, 50); }

class InputViewsTest : public InputTest {
 protected:
  // A region of 50 by 50 that notes "name:in" and, unless told otherwise, "name:out".
  void Region(const std::string& name, double x, ZXTapRegionArgs args = {}) {
    // Replaces whatever the caller put here, while an on_tap_outside from the caller is kept.
    args.on_tap_inside = Noting(name + ":in");
    if (!args.on_tap_outside) args.on_tap_outside = Noting(name + ":out");
    // The padding puts the region at x to x + 50, so ClickAt(110) lands in a region made with x =
    // 100.
    Stack(
        name, [&] { ZXTapRegion(std::move(args), Content); }, Modifier().PaddingStart(x));
  }

  // A surface with a clickable page behind the regions.
  void ShowSurface(const std::function<void()>& regions) {
    Show([&] {
      ZXTapRegionSurface([&] {
        // A click at 310 misses regions made at 0, 100 and 200 but still lands on the page, so
        // "page" in the journal shows that no region consumed the press.
        Block("page", 400, 400, Modifier().Clickable(Noting("page")));
        regions();
      });
    });
  }

  std::string ClickAt(double x) {
    Click(Offset(x, 10));
    return Journal();
  }
};

TEST_F(InputViewsTest, AClickableViewPassesItselfWhileItIsEnabled) {
  const ZXMutableValue<bool> enabled(false);
  View* view = nullptr;
  View* clicked = nullptr;
  Show([&] {
    view = &ZXClickable(Content, InteractionViewModifier().Enabled(enabled),
                        [&](View* v) { clicked = v; });
  });
  Click("content");
  EXPECT_EQ(clicked, nullptr);
  enabled.Set(true);
  Click("content");
  EXPECT_EQ(clicked, view);
}

TEST_F(InputViewsTest, OnlyAToolTipThatCanHaveTextCostsAWidget) {
  const ZXMutableValue<std::string> tip;
  Show([&] {
    ZXInteractionView(InteractionViewModifier(), Content);
    ZXInteractionView(InteractionViewModifier().Tooltip(""), Content);
    // This tip is bound and can get text after the view is built, so this view is the one of the
    // three that makes a native view.
    ZXInteractionView(InteractionViewModifier().Tooltip(tip), Content);
  });
  ASSERT_EQ(native_views_.views().size(), 1u);
  tip.Set("Save");
  EXPECT_EQ(native_views_.Last("system.hover_tip")->properties.GetString("content"), "Save");
}

TEST_F(InputViewsTest, ARawHandlerIsSilentWhileTheViewIsDisabled) {
  const ZXMutableValue<bool> enabled(false);
  Show([&] {
    ZXInteractionView(InteractionViewModifier().Enabled(enabled), Content, Noting("pass"));
  });
  MoveMouse({10, 10});
  EXPECT_EQ(Journal(), "");
  enabled.Set(true);
  MoveMouse({11, 10});
  EXPECT_EQ(Journal(), "pass pass pass");
}

TEST_F(InputViewsTest, AGestureViewsHandlersGetTheViewAndStopWithIt) {
  GestureDetectorView* view = nullptr;
  Show([&] { view = &ZXGestureDetectorView(GestureDetectorViewModifier().Padding(10), Content); });
  native_root_.MoveOnScreen({100, 0});
  // The second OnTap below takes the place of this one, so "replaced" must not show up in the
  // journal.
  view->OnTap(Noting("replaced"))
      .OnUp(Noting("up"))
      .OnDown([&](const DownViewEvent& event) {
        // The padding of 10 is taken off the click at (15, 30), and the root's place at x = 100 is
        // added for the screen position.
        EXPECT_EQ(event.position, Offset(5, 20));
        EXPECT_EQ(event.screen_position, Offset(115, 30));
        return Noting("down")();
      })
      .OnTap([&](const TapViewEvent& event) {
        EXPECT_EQ(event.view, view);
        // The view goes away inside its own tap handler, which runs before OnUp, so "up" is
        // missing from the journal.
        ZXFree(event.view);
        return Noting("tap")();
      });
  Click(Offset(15, 30));
  EXPECT_EQ(Journal(), "down tap");
}

TEST_F(InputViewsTest, APressOutsideAConsumingRegionOnlyClosesIt) {
  const ZXMutableValue<bool> consume(true);
  ShowSurface([&] {
    Region("menu", 0, {.consume_outside_tap_events = consume, .group_id = "menu"});
    Region("anchor", 100, {.group_id = "menu"});
    Region("other", 200);
  });
  EXPECT_EQ(ClickAt(310), "menu:out anchor:out other:out");
  // The press hits the anchor, but the menu shares its group and counts as hit too. Outside calls
  // come before inside calls.
  EXPECT_EQ(ClickAt(110), "other:out menu:in anchor:in");
  consume.Set(false);
  EXPECT_EQ(ClickAt(310), "menu:out anchor:out other:out page");
}

TEST_F(InputViewsTest, ARegionFollowsItsBoundEnableAndGroup) {
  const ZXMutableValue<bool> enable(false);
  const ZXMutableValue<std::string> group;
  ShowSurface([&] {
    Region("a", 0, {.group_id = "g"});
    Region("b", 100, {.enable = enable, .group_id = group});
  });
  EXPECT_EQ(ClickAt(10), "a:in");
  enable.Set(true);
  // Once enabled, b has no group in common with a and hears an outside tap; sharing "g" then turns
  // that into an inside tap.
  EXPECT_EQ(ClickAt(10), "b:out a:in");
  group.Set("g");
  EXPECT_EQ(ClickAt(10), "a:in b:in");
}

TEST_F(InputViewsTest, AnOutsideHandlerMayCloseItsOwnAndOtherRegions) {
  const auto close_both = [&](PointerEvent&) {
    ZXFree(Find("menu"));
    ZXFree(Find("submenu"));
    Note("closed");
  };
  ShowSurface([&] {
    Region("menu", 0, {.consume_outside_tap_events = true, .on_tap_outside = close_both});
    Region("submenu", 100);
  });
  // The submenu is freed before its turn, so it notes nothing, and the press stays consumed
  // although the menu that consumed it is gone.
  EXPECT_EQ(ClickAt(310), "closed");
  EXPECT_EQ(ClickAt(310), "page");
}

TEST_F(InputViewsTest, ARegionThatNeverRegisteredSaysSoWhenItLeaves) {
  const ZXMutableValue<bool> shown(true);
  Show([&] {
    ZXIf(shown, [&] {
      // This region is disabled and the next has no surface around it, so neither registers and
      // both warn on leaving.
      ZXTapRegionSurface([&] { Region("off", 0, {.enable = false}); });
      Region("alone", 100);
    });
  });
  const LogCapture log(base::log::Level::kWarning);
  shown.Set(false);
  Settle();
  EXPECT_EQ(log.Count("registered_ value is false,the tap region view was already unregistered"),
            2);
}

// A region as the registry sees it, which notes what it is told.
struct NotedRegion final : TapRegion {
  NotedRegion(std::string name, std::vector<std::string>& notes, bool consume = false)
      : name(std::move(name)), notes(notes), consume(consume) {}
  std::string GroupKey() const override { return ""; }
  std::string DiagnosticsInfo() const override { return name; }
  void OnTapInside(PointerEvent&) override { notes.push_back(name + ":in"); }
  bool OnTapOutside(PointerEvent&) override {
    notes.push_back(name + ":out");
    return consume;
  }

  std::string name;
  // Held by reference, so the vector must outlive the region.
  std::vector<std::string>& notes;
  bool consume;
};

TEST(TapRegionRegistryTest, SkipsAndReportsWhatItCannotTell) {
  std::vector<std::string> notes;
  NotedRegion left("left", notes), first("first", notes, true), second("second", notes, true);
  TapRegionRegistry registry;
  const LogCapture log;
  registry.RegisterTapRegion(nullptr);
  for (TapRegion* region : {static_cast<TapRegion*>(&left), static_cast<TapRegion*>(&first),
                            static_cast<TapRegion*>(&second)}) {
    registry.RegisterTapRegion(region);
  }
  registry.RecordHit(&left);
  // Leaving between the hit and the press makes the recorded hit stale: it is logged, and left
  // hears neither call.
  registry.UnRegisterTapRegion(&left);

  PointerEvent press;
  press.changes.emplace_back(1, 0, Offset(), /*pressed=*/true, 0, Offset(), false, PointType(),
                             Offset(), false);
  registry.HandlePointerEvent(press);
  // Both regions consume, yet the second is still told; the log names just the first.
  EXPECT_THAT(notes, testing::ElementsAre("first:out", "second:out"));
  EXPECT_TRUE(press.AnyPointersConsumed());
  EXPECT_TRUE(log.Contains("view: is null ptr"));
  EXPECT_TRUE(log.Contains("hit view was not registered:"));
  EXPECT_EQ(log.Count("will consume outside tap events"), 1);
  EXPECT_TRUE(log.Contains("first will consume outside tap events"));
}

}  // namespace
}  // namespace kelmar::test
