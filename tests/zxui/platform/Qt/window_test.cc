/*
 * Checks how a view root talks to its window, and how the aligned position controller, the screen
 * helper and the window geometry functions behave at their limits. The window tests put an event
 * filter on the fixture's window and read the recorded event types and last parameters after each
 * call on a root. The controller tests run on a manual clock and scheduler, so waits are exact and
 * nothing really sleeps. The last two tests need no fixture: one emits a screen signal by hand,
 * the other runs a table of sizes and ratios.
 */
#include <climits>

#include <QScreen>

#include "framework/zxui/platform/Qt/zx_qt_screen_helper.h"
#include "probe_widget.h"
#include "support/log_capture.h"
#include "support/qt/qt_view_test.h"
#include "zxui/platform/Qt/src/util/zx_qt_aligned_position_controller.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_geometry.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes what a view root sends to its window.
class WindowProxyTest : public QtViewTest, public QObject {
 protected:
  WindowProxyTest() { window().installEventFilter(this); }

  // Returns false so the window still handles what is recorded. The parameters are copied because
  // the event does not outlive its delivery, and both kinds of event overwrite the same field, so
  // a test sees only the latest.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == ZXQTViewRootEvent::QEventType()) {
      root_events_.push_back(static_cast<ZXQTViewRootEvent*>(event)->event_type());
      params_ = *static_cast<ZXQTViewRootEvent*>(event)->GetParams();
    } else if (event->type() == ZXQTWindowEvent::QEventType()) {
      window_events_.push_back(static_cast<ZXQTWindowEvent*>(event)->event_type());
      params_ = *static_cast<ZXQTWindowEvent*>(event)->GetParams();
    }
    return false;
  }

  std::vector<ViewRootEventType> root_events_;
  std::vector<WindowEventType> window_events_;
  Variant params_;
};

TEST_F(WindowProxyTest, AttributesReachTheWindowWhenTheyChange) {
  using enum ViewRootEventType;
  Build([] {});
  root().SetAlignmentToParent(Qt::AlignCenter);
  // Repeating the same alignment must add no event, and neither must SetMovable(true) below; hence
  // three events for five calls.
  root().SetAlignmentToParent(Qt::AlignCenter);
  root().SetSizeHint({800, 600});
  root().SetMovable(true);
  root().SetResizable(false);
  EXPECT_THAT(root_events_, ElementsAre(kAdjustPosition, kAdjustSize, kResizabilityChanged));
  EXPECT_EQ(params_, Variant(VariantMap{{"resizable", false},
                                        {"view_root", reinterpret_cast<uint64_t>(&root())}}));

  // A root that can't be resized has equal limits, taken from the hint less the offset: 600 - 40 =
  // 560.
  root().SetContentOffset(0, 40);
  EXPECT_EQ(root().MinHeight(), 560);
  EXPECT_EQ(root().MaxHeight(), 560);
}

TEST_F(WindowProxyTest, WhatIsAskedBeforeThereIsAWindowStaysPending) {
  ZXQtViewRoot widget;
  widget.MarkCreated();
  widget.SetTitleBarVisible(false);
  widget.RequestWindowState(WindowStateRequest::Hide);
  EXPECT_EQ(widget.LastRequestedState(), WindowStateRequest::Hide);

  widget.setParent(&window());
  // The first attribute sent after a parent exists carries the waiting title bar setting along.
  // The next event must no longer contain it, which shows that sent attributes are dropped from
  // the pending set.
  widget.SetTitle("Notes");
  EXPECT_EQ(params_.GetString("title"), "Notes");
  EXPECT_TRUE(params_.Has("title_bar_visible"));
  widget.SetTopMost(true);
  EXPECT_FALSE(params_.Has("title_bar_visible"));

  window_events_.clear();
  widget.RequestWindowState(WindowStateRequest::Minimize);
  widget.RequestWindowState(WindowStateRequest::Hide);
  Settle();
  // Hide is expected ahead of minimize although the two calls above come in the opposite order,
  // and afterwards no request is left pending.
  EXPECT_THAT(window_events_, ElementsAre(WindowEventType::kHide, WindowEventType::kMinimize));
  EXPECT_EQ(widget.LastRequestedState(), WindowStateRequest::None);
}

TEST_F(WindowProxyTest, FlagsShadowsAndNativeSizesAreConverted) {
  ZXQtViewRoot proxy;
  // Each pair is the given flags and the Qt flags expected. 0x6 and 0x28 change only the low byte,
  // from 0x01 to 0x0B and 0x0F, while 0x80000000 leaves it alone and adds 0x02000000.
  const std::pair<uint32_t, uint32_t> flags[] = {
      {0, 0x0800E801}, {0x6, 0x0800E80B}, {0x28, 0x0800E80F}, {0x80000000, 0x0A00E801}};
  for (const auto& [given, qt] : flags) {
    proxy.SetInitWindowFlags(given);
    EXPECT_EQ(static_cast<uint32_t>(proxy.InitQtWindowFlags().toInt()), qt) << given;
  }
  proxy.SetInitWindowFlags(0);
  proxy.SetWindowShadowType(WindowShadowType::kZXShadow);
  EXPECT_EQ(proxy.InitWindowFlags(), 0x20940u);
  // Spreads are clamped when out of range: 40 comes back as 32 and -5 as 0.
  proxy.SetWindowShadowSpread(40, -5);
  EXPECT_EQ(QPoint(proxy.WindowHorizontalShadowSpread(), proxy.WindowVerticalShadowSpread()),
            QPoint(32, 0));

  proxy.SetInitWindowFlags(0x8000 | 0x2000000);
  EXPECT_FALSE(proxy.HasCustomShadowSpread());
  proxy.SetMinSize({801, 600});
  // Going from scale 1 to 2 halves the native minimum, and 801 / 2 = 400.5 becomes 401. The size
  // hint was never set and must stay invalid instead of being scaled into a real size.
  proxy.OnScaleChanged(1, 2);
  EXPECT_EQ(proxy.MinSize(), QSize(401, 300));
  EXPECT_FALSE(proxy.SizeHint().isValid());
}

TEST_F(WindowProxyTest, TogglingFullScreenReturnsToMaximized) {
  using enum ZXQtWindowState;
  NativeLeaf* leaf = nullptr;
  Build([&] { leaf = &ZXMake<NativeLeaf>(); });
  ProbeWidget behind_plain_widget;
  // The probe's parent is an ordinary QWidget, which must stop state notices from travelling
  // further down. The probe is on the stack and so detaches from that parent before the fixture's
  // tree is destroyed.
  behind_plain_widget.setParent(new QWidget(&root()));
  window().setWindowState(Qt::WindowMaximized);

  root().RequestWindowState(WindowStateRequest::ToggleFullScreen);
  EXPECT_TRUE(window().isFullScreen());
  root().RequestWindowState(WindowStateRequest::ToggleFullScreen);
  EXPECT_EQ(window().windowState(), Qt::WindowMaximized);
  root().RequestWindowState(WindowStateRequest::ShowNormal);
  // Returning from full screen to maximized reports kWillMaximize, then kDidExitFullScreen, with
  // no separate notice that maximizing finished.
  EXPECT_THAT(leaf->probe().window_states,
              ElementsAre(kWillEnterFullScreen, kDidEnterFullScreen, kWillMaximize,
                          kDidExitFullScreen, kWillUnmaximize, kDidUnmaximize));
  EXPECT_THAT(behind_plain_widget.window_states, IsEmpty());
}

TEST_F(WindowProxyTest, AnAlignedWindowIsPlacedAgainOnceItIsShown) {
  Build([] {});
  root().SetPositionStrategy(WindowPositionStrategy::kAligned);
  // Drops whatever the setup sent, so the single event expected below comes from showing the
  // window and the time that follows.
  root_events_.clear();
  ShowWindow();
  Advance(3000);
  EXPECT_THAT(root_events_, ElementsAre(ViewRootEventType::kAdjustPosition));
  EXPECT_TRUE(params_.GetBoolean("screen_metrics_changed"));
}

class AlignedPositionTest : public testing::Test {
 protected:
  ManualClock clock_;
  ManualScheduler scheduler_;
  bool interacting_ = false;
  int growth_ = 0;
  int applications_ = 0;
  QSize size_{100, 100};
  // Declared last because its callbacks read the members above; it is therefore destroyed before
  // them. The final callback applies the position and calls TryAdjust from inside the controller's
  // own call, so the controller has to bear re-entry.
  ZXQtAlignedPositionController controller_{
      [] { return true; }, nullptr, [this] { return interacting_; }, [this] { return size_; },
      [this] {
        ++applications_;
        size_.rwidth() += growth_;
        controller_.TryAdjust();
      }};
};

TEST_F(AlignedPositionTest, OnlyAResizeSoonAfterSettlingStartsOver) {
  controller_.StartAdjust();
  // Starting accounts for one application and the resize after 1500 ms for the second. The resize
  // after another 2500 ms comes too late, so the count stays at 2. The extra 100 ms gives a
  // restart time to apply.
  for (const auto& [wait_ms, applications] : {std::pair(1500, 2), std::pair(2500, 2)}) {
    clock_.Advance(wait_ms);
    size_ *= 2;
    controller_.OnResized();
    clock_.Advance(100);
    EXPECT_EQ(applications_, applications) << wait_ms;
  }
}

TEST_F(AlignedPositionTest, ASizeThatNeverSettlesIsGivenUp) {
  const LogCapture log;
  // Each application widens the size by one, so no two readings around it agree. The controller
  // stops after eight, logs once and leaves no task scheduled.
  growth_ = 1;
  controller_.StartAdjust();
  clock_.Advance(1000);
  EXPECT_EQ(applications_, 8);
  EXPECT_EQ(log.Count("size never settled"), 1);
  EXPECT_EQ(scheduler_.PendingCount(), 0u);
}

TEST_F(AlignedPositionTest, AHeldButtonPostponesForFiveSeconds) {
  interacting_ = true;
  controller_.StartAdjust();
  clock_.Advance(5000);
  EXPECT_EQ(applications_, 0);
  // The button is still held here, so it is the time limit, not a release, that lets the position
  // be applied.
  clock_.Advance(50);
  EXPECT_EQ(applications_, 1);
}

TEST(ScreenHelperTest, DelegatesHearOfTheirOwnScreenOnce) {
  struct Delegate : ZXQtScreenDelegate {
    MOCK_METHOD(void, OnScaleChanged, (double, double), (override));
    MOCK_METHOD(void, OnResolutionChanged, (int, int), (override));
    MOCK_METHOD(void, OnScreenRemoved, (QScreen*), (override));
    MOCK_METHOD(void, OnPrimaryScreenChanged, (QScreen*, bool), (override));
    QScreen* CurrenScreen() const override { return screen; }
    QScreen* screen = nullptr;
  };
  QScreen* screen = QGuiApplication::primaryScreen();
  // Strict mocks fail on any call not expected. This proves that the delegate added twice is told
  // once, and that the one with a null screen hears nothing.
  testing::StrictMock<Delegate> here;
  testing::StrictMock<Delegate> elsewhere;
  here.screen = screen;
  ZXQtScreenHelper helper;
  for (Delegate* delegate : {&here, &here, &elsewhere}) helper.AddDelegate(delegate);

  EXPECT_CALL(here, OnScaleChanged(1, screen->devicePixelRatio()));
  EXPECT_CALL(here, OnResolutionChanged(640, 480));
  emit screen->geometryChanged({0, 0, 640, 480});

  helper.SetCustomScaleMode(true);
  const QSizeF size = screen->size();
  // A landscape screen is measured by height against 1080, any other by width against 1920; 800 by
  // 600 gives 600 / 1080, about 0.56. QSizeF keeps the division from truncating to zero. In custom
  // mode this factor replaces both values passed to OnScaleChanged below.
  const double factor = size.width() > size.height() ? size.height() / 1080 : size.width() / 1920;
  testing::Mock::VerifyAndClearExpectations(&here);
  EXPECT_CALL(here, OnScaleChanged(factor, factor));
  helper.OnScaleChanged(screen, 1, 3);

  EXPECT_NE(ZXQtScreenHelper::GetPointNearestScreen({INT_MAX, INT_MIN}), nullptr);
}

// Qt may make a window a device pixel smaller or larger than asked at a fractional ratio, which is
// a unit in its logical size; only that is taken for the size asked.
TEST(WindowGeometryTest, ASideOffOnlyByQtsRoundingIsTheSideAsked) {
  struct Case {
    double reported;
    int asked;
    double ratio;
    bool as_asked;
  };
  // At 1.5, 350 units are 525 device pixels; one fewer is 524 / 1.5 = 349.33, reported as 349 and
  // accepted. At ratios 1 and 2 a difference of one unit is a real one and is refused.
  const Case cases[] = {
      {350, 350, 1, true},    {349, 350, 1, false},    {351, 350, 2, false},
      {349, 350, 1.5, true},  {351, 350, 1.5, true},   {352, 350, 1.5, false},
      {299, 300, 1.75, true}, {349, 350, 1.25, false}, {349, -1, 1.5, false},
  };
  for (const auto& [reported, asked, ratio, as_asked] : cases) {
    EXPECT_EQ(IsSideAsAsked(reported, asked, ratio), as_asked)
        << reported << " for " << asked << " at " << ratio;
  }
  // Each side is judged on its own: 349 is restored to 350, while 240 is too far from 250 and
  // stays as reported.
  EXPECT_EQ(AsAskedWhereRounded(ZXPSize(349, 240), QSize(350, 250), 1.5), ZXPSize(350, 240));
}

}  // namespace
}  // namespace kelmar::test
