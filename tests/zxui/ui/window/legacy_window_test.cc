// Legacy windows in a host's widget, and the placement that such a widget inherits.
#include "common/legacy_window.h"

#include "framework/zxui/platform/Qt/zx_qt_host_events.h"
#include "top_level_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;

// Its shadow is 10 wide on each side; it notes where it is sent.
class ShadowedWindow final : public LegacyWindow {
 public:
  using LegacyWindow::LegacyWindow;

  // Both sides together, 10 + 10.
  int ShadowWidth() const override { return 20; }
  int ShadowHeight() const override { return 20; }
  void ResizeWindow(const unsigned& width, const unsigned& height) override {
    // The size asked for is that of the content, so 380 by 280 makes a widget of 400 by 300.
    LegacyWindow::ResizeWindow(width + ShadowWidth(), height + ShadowHeight());
  }
  void FixWindowPosition(QPoint) override {}
  // Only records the target. The widget itself never moves, so expectations do not depend on a
  // window manager.
  void MoveWindowTo(int x, int y) override { moves.emplace_back(x, y); }

  std::vector<QPoint> moves;
};

class LegacyWindowTest : public TopLevelTest {
 protected:
  // The window takes the state that is current at this moment, so a test that wants another one
  // must replace it before calling this or Open.
  ZXQtViewRoot* MakeEntry(WindowModifier modifier = {}) {
    return MakeRoot(WindowMode::Legacy, [&] {
      view_ = &ZXWindow(
          std::move(modifier), [] { Block("a", 380, 280); }, state_);
    });
  }
  void Open(WindowModifier modifier = {}, QWidget* parent = nullptr) {
    host_ = new LegacyWindow(MakeEntry(std::move(modifier)), parent);
    host_->Open();
    Present(host_);
  }

  std::shared_ptr<WindowState> state_ = CreateZXSharedWindowState();
  zxui::Window* view_ = nullptr;
  // Becomes null by itself when the window is deleted, which is how a test sees that a close went
  // through.
  QPointer<LegacyWindow> host_;
};

TEST_F(LegacyWindowTest, AlignsTheContentAndLeavesTheShadowOut) {
  ShadowedWindow window(MakeEntry());
  window.resize(400, 300);
  const QRect screen(0, 0, 1920, 1080);
  // Targets are for the content of 380 by 280, and the offset of (10, 20) points inwards from the
  // aligned edges. QRect counts its last pixel, so the right edge is 1919 and x is 1919 - 380 - 10
  // = 1529. Centred, x is (1920 - 380) / 2 + 10 = 780. In the last case the halves are cut towards
  // zero: -3 / 2 gives -1 and x is 9, while 3 / 2 gives 1 and y is 21.
  const std::tuple<Qt::Alignment, QRect, QPoint> cases[] = {
      {Qt::AlignRight | Qt::AlignBottom, screen, {1529, 779}},
      {Qt::AlignLeft | Qt::AlignTop, screen, {10, 20}},
      {Qt::AlignCenter, screen, {780, 420}},
      {Qt::AlignCenter, {0, 0, 377, 283}, {9, 21}}};
  for (const auto& [alignment, rect, expected] : cases) {
    EXPECT_EQ(window.MoveWithAlignment(&window, alignment, rect, {10, 20}), expected);
    EXPECT_EQ(window.moves.back(), expected);
  }
}

TEST_F(LegacyWindowTest, KeepsAnAlignedWindowOnScreenAndPlacesAOneShotOnce) {
  state_ = CreateZXSharedWindowState(
      WindowPosition::Align(WindowAlignment::TopLeft, Rect(1800, -50, 2400, 500), Point(), true));
  ShadowedWindow window(MakeEntry());
  window.AdjustWindowSize(&window);
  // Sizing alone must not place the window.
  EXPECT_THAT(window.moves, testing::IsEmpty());
  window.AdjustWindowPosition(&window, /*force=*/true, /*clamp_into_screen=*/false);
  window.AdjustWindowPosition(&window, /*force=*/true, /*clamp_into_screen=*/true);
  const int screen_width = window.screen()->availableSize().width();
  // Unclamped, the window goes to the corner of the rectangle even where that is off the screen.
  // Clamped, the content of 380 ends at the right edge and the top moves from -50 to 0. The x
  // expected here needs a screen narrower than 1800 + 380.
  EXPECT_THAT(window.moves, ElementsAre(QPoint(1800, -50), QPoint(screen_width - 380, 0)));
}

TEST_F(LegacyWindowTest, OpensWithinTheWorkAreaOfItsScreen) {
  const QRect work_area = QGuiApplication::primaryScreen()->availableGeometry();
  // Asks for more than the work area on both sides, so the window has to be cut down to fit.
  state_ = CreateZXSharedWindowState(
      WindowSize::Of(ZXDSize(work_area.width() + 300, work_area.height() + 200)));
  Open();
  // The window manager tells of the frame only after the window shows; then the frame fits too.
  ASSERT_SOON(host_->frameGeometry().size() != host_->size());
  ASSERT_SOON(work_area.contains(host_->frameGeometry()));
  // At a fractional scale the frame's logical size may round one pixel short.
  EXPECT_NEAR(host_->frameGeometry().width(), work_area.width(), 1);
  EXPECT_NEAR(host_->frameGeometry().height(), work_area.height(), 1);
}

TEST_F(LegacyWindowTest, FixedSizeEndsWhenTheWindowBecomesResizable) {
  const ZXMutableValue<bool> resizable(true);
  ShadowedWindow window(MakeEntry(WindowModifier().Resizable(resizable)));
  resizable.Set(false);
  // Minimum and maximum meet at the content of 380 by 280 plus the shadow of 20.
  EXPECT_EQ(window.minimumSize(), QSize(400, 300));
  EXPECT_EQ(window.maximumSize(), QSize(400, 300));
  resizable.Set(true);
  // Both limits have to go back to Qt's defaults; a minimum left behind would still stop the user
  // from shrinking the window.
  EXPECT_EQ(window.minimumSize(), QSize(0, 0));
  EXPECT_EQ(window.maximumWidth(), QWIDGETSIZE_MAX);
}

TEST_F(LegacyWindowTest, FollowsItsTitleSizeAndOffsetFromTheParent) {
  // Gives the parent window a tree of its own before it is used as a parent.
  Show([] {});
  const ZXMutableValue<std::string> title("first");
  const ZXMutableValue<ZXDSize> size(ZXDSize(300, 200));
  state_ = CreateZXSharedWindowState(WindowSize::Of(size), WindowPosition::Offset(Point(600, 90)));
  Open(WindowModifier().Title(title), &window());
  EXPECT_EQ(host_->windowTitle(), "first");
  ASSERT_SOON(IsGeometryAsAsked(host_->geometry(),
                                QRect(window().mapToGlobal(QPoint(600, 90)), QSize(300, 200))));

  ZXPSize heard;
  // Registered after opening, so that the sizes of the opening itself are not heard.
  view_->OnWindowResize([&](const ZXPSize& now, bool) { heard = now; });
  title.Set("second");
  size.Set(ZXDSize(350, 250));
  ASSERT_SOON(heard == ZXPSize(350, 250) && host_->windowTitle() == "second");
}

TEST_F(LegacyWindowTest, TellsOfEachSizeAsItWasSet) {
  const ZXMutableValue<ZXDSize> size(ZXDSize(300, 200));
  state_ = CreateZXSharedWindowState(WindowSize::Of(size));
  Open();
  ZXPSize heard;
  view_->OnWindowResize([&](const ZXPSize& now, bool) { heard = now; });
  // Where the window manager puts the window, at a fractional scale, Qt may take a device pixel
  // off each of these, which makes a unit less in the window's own geometry.
  for (const ZXDSize asked : {ZXDSize(350, 250), ZXDSize(301, 201), ZXDSize(300, 200)}) {
    size.Set(asked);
    ASSERT_SOON(heard == ZXPSize(asked.width.value, asked.height.value));
  }
}

TEST_F(LegacyWindowTest, CommandsChangeTheStateAndAreHeardBack) {
  Open();
  // Centred to the unit, where Qt's rounding of its size allows.
  const auto is_centred = [&] {
    const QPoint off = host_->geometry().center() - host_->screen()->availableGeometry().center();
    // An exact size must be centred exactly; a size that was rounded may be off by one unit each
    // way.
    return IsSizeAsAsked(host_->size(), QSize(380, 280)) &&
           (host_->size() == QSize(380, 280) ? off.isNull()
                                             : std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1);
  };
  // The window must have settled before the listener is added, or changes from the opening could
  // be mixed with those from the commands.
  ASSERT_SOON(is_centred());
  std::vector<WindowStateType> states;
  state_->SetWindowStateChangedNofity([&](WindowStateType state) { states.push_back(state); });
  state_->Maximize();
  ASSERT_SOON(host_->width() == host_->screen()->availableSize().width());
  EXPECT_EQ(states.back(), WindowStateType::Maximized);
  state_->Unmaximize();
  ASSERT_SOON(IsSizeAsAsked(host_->size(), QSize(380, 280)) &&
              states.back() == WindowStateType::Normal);
  state_->Minimize();
  ASSERT_SOON(states.back() == WindowStateType::Minimized);
}

TEST_F(LegacyWindowTest, StartsInTheStateThatWasAskedFor) {
  // Set before opening, since the request belongs to the state the window is built with.
  state_ = CreateZXSharedWindowState(WindowStateRequest::Maximize);
  Open();
  ASSERT_SOON(host_->isMaximized());
}

TEST_F(LegacyWindowTest, InterceptorRefusesTheUserButNotTheProgram) {
  int requests = 0;
  // Counts the request and answers with its origin: true, for a close from outside, refuses it,
  // and false lets the program's own close pass.
  state_->SetCloseInterceptor([&](bool spontaneous) { return ++requests, spontaneous; });
  Open();
  std::vector<bool> closes;
  view_->OnWindowClose([&](bool spontaneous) { closes.push_back(spontaneous); });
  CloseFromOutside(host_->winId());
  ASSERT_SOON(requests == 1);
  // Checked after the interceptor has been asked, so the window is known to have survived the
  // request.
  EXPECT_TRUE(host_ && host_->isVisible());
  state_->Close();
  ASSERT_SOON(!host_);
  // One entry, for the program's close; the refused one is not reported as a close.
  EXPECT_THAT(closes, ElementsAre(false));
}

TEST_F(LegacyWindowTest, ReportsEachChangeOfFocusOnce) {
  LegacyWindow host(MakeEntry());
  std::vector<bool> changes;
  view_->OnWindowFocusChanged([&](bool focused) { changes.push_back(focused); });
  // The loss may come as Qt's own event or as the host's, and either must end the focus. The
  // braces make both entries plain ints, as the list needs one type.
  for (const int loss : {int{QEvent::WindowDeactivate}, HostEventType::kFocusLost}) {
    // Gains and losses are each sent twice, and only the first of each pair may be reported.
    host.GetZXViewRoot()->OnWindowActivate();
    host.GetZXViewRoot()->OnWindowActivate();
    QEvent event(static_cast<QEvent::Type>(loss));
    QCoreApplication::sendEvent(&host, &event);
    QCoreApplication::sendEvent(&host, &event);
  }
  EXPECT_THAT(changes, ElementsAre(true, false, true, false));
}

TEST_F(LegacyWindowTest, PressOutsideIsSwallowedUnlessThatIsPrevented) {
  int clicks = 0;
  // This block lies in the main window and counts the presses that get past the legacy window.
  Show([&] { Block("a", 400, 300, Modifier().Clickable([&] { ++clicks; })); });
  Open();
  // The handler reads this by reference, so it can be switched between clicks without registering
  // again.
  bool prevents = false;
  Point heard;
  view_->OnTouchOutside([&](TouchOutsideEvent& event) {
    heard = {event.x(), event.y()};
    if (prevents) event.PreventDefault();
  });
  PairClicks(true);
  ClickAt({100, 110});
  ClickAt({100, 110});
  // In the window's own units, like its geometry, whatever the screen's pixels are.
  EXPECT_EQ(heard, Point(100, 110));
  // Both presses were reported to the handler but kept from the block below.
  EXPECT_EQ(clicks, 0);
  prevents = true;
  ClickAt({200, 210});
  // The default that is prevented is the swallowing, so this one press reaches the block.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kelmar::test
