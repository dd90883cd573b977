// New-generation windows, from the controller to the screen.
#include <QGraphicsDropShadowEffect>

#include "framework/zxui/platform/Qt/zx_qt_window_host.h"
#include "framework/zxui/platform/Qt/zx_qt_window_manager.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "top_level_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;

// In global logical units the content spans x 500 to 899 and y 400 to 699. The bar is 40 high and
// the button 60 wide, so (700, 420) is on the bar alone and (530, 420) on the button.
constexpr QRect kContent(500, 400, 400, 300);
constexpr QPoint kOnTitleBar(700, 420);
constexpr QPoint kOnButton(530, 420);

// Tests record attributes on controller_, build a host around a view tree and drive it with the
// real pointer or synthetic events. Results are compared from two sides: Content() is what the
// controller believes and Shown() what Qt has on the screen. The controller outlives the host, so
// one test can open several windows with it.
class WindowHostTest : public TopLevelTest {
 protected:
  ZXQtWindowHost& MakeHost(std::function<void()> entry) {
    delete host_;
    // The new-generation mode holds only while MakeRoot builds the tree; views created later need
    // a scope of their own.
    host_ = new ZXQtWindowHost({}, "", 0, MakeRoot(WindowMode::NewGen, std::move(entry)));
    return *host_;
  }
  // A window with a title bar, whose left end is a button that closes it.
  void Open(WindowArgs args = {}, bool titlebar_like = true) {
    // This replaces any controller in the caller's args. Size and position are set before there is
    // a window, so they have to be recorded and applied when it is built.
    args.state_controller = controller_;
    controller_->Resize(ZXDSize(kContent.width(), kContent.height()));
    controller_->Move(Point(kContent.x(), kContent.y()));
    Present(&MakeHost([&] {
      ZXWindow(std::move(args), [&] {
        ZXWindowDraggableArea(ZXWindowDraggableAreaArgs{.titlebar_like = titlebar_like}, [&] {
          // The bar is far wider than the content, so it still reaches across after the window has
          // been widened.
          Block("bar", 4000, 40);
          Block("close", 60, 40, Modifier().Clickable([this] { controller_->Close(); }));
        });
      });
    }));
    // The controller's values alone are not enough: presses on the title bar need the draggable
    // area's widget in place too.
    ASSERT_SOON(Content() == kContent && IsTitleBarPlaced());
  }
  void TearDown() override {
    // The host goes first, while the controller and the test's callbacks still exist. The base
    // class holds the window in a QPointer, which is null by the time it deletes it.
    delete host_;
    TopLevelTest::TearDown();
  }

  // As the controller knows it.
  QRect Content() const {
    const Point at = controller_->Position().SnapshotValue();
    const ZXDSize size = controller_->Size().SnapshotValue();
    return QRectF(at.x, at.y, size.width.value, size.height.value).toRect();
  }
  // Where the window system shows the view root.
  QRect Shown() const {
    const QWidget* root = host_->GetZXViewRoot();
    return {root->mapToGlobal(QPoint()), root->size()};
  }
  // Whether the window system shows the view root at `rect` as far as Qt can tell: at a fractional
  // scale, Qt's geometry of a window may put an edge a unit off where the screen's pixels fall.
  bool IsShownAt(const QRect& rect) const {
    const QRect shown = Shown();
    const double ratio = host_->devicePixelRatioF();
    // A ratio of 1 or 2 allows no difference; 1.25 allows one unit, so an expected left edge of
    // 500 accepts 499 to 501.
    const int slack = std::floor(ratio) == ratio ? 0 : 1;
    const auto near = [slack](int a, int b) { return std::abs(a - b) <= slack; };
    return near(shown.left(), rect.left()) && near(shown.top(), rect.top()) &&
           near(shown.right(), rect.right()) && near(shown.bottom(), rect.bottom());
  }
  bool IsTitleBarPlaced() const {
    const QWidget* widget = host_->childAt(host_->mapFromGlobal(kOnTitleBar));
    return widget && widget->objectName().startsWith("ZXQtDraggableArea:");
  }
  // With 10 units of shadow on each side, the content starts at (10, 10) inside the host and the
  // host is 20 larger both ways.
  void CastShadow() { controller_->SetWindowShadow(4, Color::Black(), Rect(10, 10, 10, 10)); }
  Qt::CursorShape CursorAt(QPoint in_host) {
    QMouseEvent move(QEvent::MouseMove, in_host, in_host, host_->mapToGlobal(in_host), Qt::NoButton,
                     {}, {});
    // The event goes to the QWindow, the way real input arrives, and sendEvent returns only after
    // it is handled, so the cursor can be read at once.
    QCoreApplication::sendEvent(host_->windowHandle(), &move);
    return host_->cursor().shape();
  }

  bool refuses_user_close_ = false;
  int close_requests_ = 0;
  std::shared_ptr<WindowStateController> controller_ =
      CreateSharedZXWindowStateController([this](bool spontaneous) {
        ++close_requests_;
        // Returning true refuses the close. Requests made through the controller are not
        // spontaneous and pass even while refuses_user_close_ is set.
        return spontaneous && refuses_user_close_;
      });
  QPointer<ZXQtWindowHost> host_;
};

TEST_F(WindowHostTest, RecordedAttributesReachEachWindowAndFollowTheLatestValue) {
  const ZXMutableValue<std::string> first("first"), second("second");
  controller_->SetTitle(first);
  controller_->EnableCloseButton(false);
  // The request is only recorded so far; the observable value changes once a window has taken it.
  EXPECT_TRUE(controller_->HasCloseButton().SnapshotValue());

  Open();
  EXPECT_TRUE(host_->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(controller_->HasCloseButton().SnapshotValue());
  EXPECT_FALSE(host_->HasCloseButton());
  EXPECT_TRUE(host_->HasMinimizeButton());
  controller_->SetTitle(second);
  // The second title replaced the first as the source, so a later change to the first must not
  // reach the window.
  first.Set("stale");
  EXPECT_EQ(host_->windowTitle(), "second");

  // The handle is kept because the controller reports 0 once the host is deleted, and the manager
  // must no longer know the old one.
  const auto old_handle = controller_->WindowHandle();
  delete host_;
  EXPECT_EQ(controller_->WindowHandle(), 0u);
  EXPECT_EQ(ZXQtWindowManager::SharedInstance()->GetTitle(old_handle), std::nullopt);
  controller_->Show();
  // There is no window to hear this change; the next one must start from the current value, not
  // from the last title shown.
  second.Set("again");
  Open();
  EXPECT_EQ(host_->windowTitle(), "again");
  EXPECT_FALSE(host_->HasCloseButton());
}

TEST_F(WindowHostTest, WindowViewMadeLaterFindsItsWindow) {
  const ZXMutableValue<bool> ready(false);
  controller_->SetTitle("late");
  Present(&MakeHost([&] {
    Block("a", 100, 100);
    ZXIf(ready, [&] { ZXWindow(WindowArgs{.state_controller = controller_}, nullptr); });
  }));
  // The window view is built when ready changes, long after MakeRoot's scope ended. In another
  // mode it would log an error, which fails the test at TearDown.
  const WindowModeScope entry(WindowMode::NewGen);
  ready.Set(true);
  ASSERT_SOON(host_->windowTitle() == "late");
}

TEST_F(WindowHostTest, ContentDecidesTheSizeUnlessOneIsGiven) {
  MakeHost(
      [] { ZXWindow(WindowArgs{.modifier = Modifier().Shadow(3)}, [] { Block("a", 400, 300); }); });
  // The shadow adds 10 units per side to the host, 400 + 20 by 300 + 20, while GetSize() leaves it
  // out.
  EXPECT_EQ(host_->size(), QSize(420, 320));
  EXPECT_EQ(host_->GetSize(), QSize(400, 300));
  EXPECT_EQ(qobject_cast<QGraphicsDropShadowEffect*>(host_->GetZXViewRoot()->graphicsEffect())
                ->blurRadius(),
            15);
  MakeHost([] { Block("greedy", 1e6, 1e6); });
  EXPECT_EQ(host_->size(), host_->screen()->availableSize());

  BlockView* block = nullptr;
  controller_->SetAutoFitContent(true);
  Present(&MakeHost([&] {
    ZXWindow(WindowArgs{.state_controller = controller_}, [&] { block = &Block("a", 200, 100); });
  }));
  // One size larger than the first 200 by 100 and one smaller, so the window must both grow and
  // shrink with its content.
  for (const QSize size : {QSize(300, 250), QSize(120, 80)}) {
    block->Resize(ZXPSize(size.width(), size.height()));
    ASSERT_SOON(Content().size() == size);
  }
}

TEST_F(WindowHostTest, EachGivenDimensionHoldsEvenAtTheMinimum) {
  const auto open_around = [&](double width, double height) {
    MakeHost([&] {
      ZXWindow(WindowArgs{.state_controller = controller_}, [&] { Block("a", width, height); });
    });
    return host_->GetSize();
  };
  // Only the width is given. The content's 1e6 width yields to 400, while its height of 120
  // decides the other side.
  controller_->Resize(ZXDSize(400, ZXDSize::Invalid().height));
  EXPECT_EQ(open_around(1e6, 120), QSize(400, 120));

  controller_->Resize(ZXDSize(400, 300));
  // The minimum equals the given size; a window already at its minimum must still not grow to the
  // content's 1e6.
  controller_->SetSizeRange(ZXDSize(400, 300), ZXDSize::Invalid());
  EXPECT_EQ(open_around(1e6, 1e6), QSize(400, 300));
}

TEST_F(WindowHostTest, AutoFittedContentIsLaidOutWithinLimitsThatComeLater) {
  controller_->SetAutoFitContent(true);
  controller_->SetSizeRange(ZXDSize(0, 0), ZXDSize(200, 100));
  Present(&MakeHost([&] {
    ZXWindow(WindowArgs{.state_controller = controller_}, [&] { Block("greedy", 1e6, 1e6); });
  }));
  // The limit is first raised from 200 by 100, then lowered. Content that wants more than it can
  // get fills the limit exactly, so its size shows which limit was used for layout.
  for (const QSize max : {QSize(300, 250), QSize(120, 80)}) {
    controller_->SetSizeRange(ZXDSize(0, 0), ZXDSize(max.width(), max.height()));
    ASSERT_SOON(Content().size() == max && IsShownAt(Content()));
  }
}

TEST_F(WindowHostTest, AWindowAskedToBeLargerThanTheScreenOpensWithinItsWorkArea) {
  const QRect work_area = QGuiApplication::primaryScreen()->availableGeometry();
  CastShadow();
  controller_->Resize(ZXDSize(work_area.width() + 300, work_area.height() + 200));
  Present(&MakeHost(
      [&] { ZXWindow({.state_controller = controller_}, [&] { Block("a", 100, 100); }); }));
  // The host, shadow included, is cut to the work area, so the content ends up 10 units inside it
  // on each side.
  ASSERT_SOON(IsGeometryAsAsked(host_->geometry(), work_area) && IsShownAt(Content()));
  EXPECT_EQ(Content(), work_area - QMargins(10, 10, 10, 10));
}

TEST_F(WindowHostTest, ShadowLiesAroundTheContentWithTheResizeBandInIt) {
  CastShadow();
  controller_->SetBackground(Color::Blue(), Shape::RoundedRectShape(12), 2, Color::Red());
  controller_->SetSizeRange(ZXDSize(100, 100), ZXDSize::Invalid());
  Open();
  EXPECT_TRUE(IsGeometryAsAsked(host_->geometry(), kContent + QMargins(10, 10, 10, 10)));
  // Limits are given for the content and the shadow is added: 100 + 10 + 10 = 120. A maximum that
  // is not given leaves Qt's own.
  EXPECT_EQ(host_->minimumSize(), QSize(120, 120));
  EXPECT_EQ(host_->maximumWidth(), QWIDGETSIZE_MAX);

  const QImage image = host_->grab().toImage();
  // The screen's pixel under the middle of each unit.
  const auto at = [&](int x, int y) {
    const double ratio = image.devicePixelRatio();
    return image.pixelColor(std::floor((x + 0.5) * ratio), std::floor((y + 0.5) * ratio));
  };
  // The outline is the content's last two units, however Qt rounded the window's width.
  const int outline = host_->width() - 11;
  EXPECT_THAT(at(200, 200), LooksLike(Qt::blue));
  EXPECT_THAT(at(outline, 200), LooksLike(Qt::red, 16));
  // The content's last row is 309, so both points lie in the shadow, which must fade outwards.
  EXPECT_GT(at(200, 311).alpha(), at(200, 319).alpha());
  // This is the content's bottom right corner, which the rounding cuts away to shadow.
  EXPECT_LT(at(outline, 309).alpha(), 128);

  // The content starts at 10, so on the left the band covers 5 to 10: mostly shadow and one unit
  // of content. Below, 315 still resizes and 316 does not. Corners reach further in, as (12, 12)
  // shows, but (5, 5) counts as the side.
  const std::pair<QPoint, Qt::CursorShape> cases[] = {
      {{4, 150}, Qt::ArrowCursor},      {{5, 150}, Qt::SizeHorCursor},
      {{10, 150}, Qt::SizeHorCursor},   {{11, 150}, Qt::ArrowCursor},
      {{12, 12}, Qt::SizeFDiagCursor},  {{5, 5}, Qt::SizeHorCursor},
      {{406, 12}, Qt::SizeBDiagCursor}, {{200, 315}, Qt::SizeVerCursor},
      {{200, 316}, Qt::ArrowCursor}};
  for (const auto& [point, shape] : cases) {
    EXPECT_EQ(CursorAt(point), shape) << testing::PrintToString(point);
  }
  controller_->SetResizable(false);
  EXPECT_EQ(CursorAt({5, 150}), Qt::ArrowCursor);
}

TEST_F(WindowHostTest, AlignsInARectangle) {
  Open();
  // In 1000 by 800 the 400 by 300 content centres at (600 / 2, 500 / 2). The value 9 gives the
  // same place as Center, and comes after BottomLeft so that the window has to move for it.
  const std::pair<WindowAlignment, QPoint> cases[] = {{WindowAlignment::Center, {300, 250}},
                                                      {WindowAlignment::TopRight, {600, 0}},
                                                      {WindowAlignment::BottomLeft, {0, 500}},
                                                      {WindowAlignment{9}, {300, 250}}};
  for (const auto& test : cases) {
    controller_->Align(test.first, Rect(0, 0, 1000, 800));
    ASSERT_SOON(Content().topLeft() == test.second && IsShownAt(Content()));
  }
}

TEST_F(WindowHostTest, UserMovesTheWindowByItsDraggableArea) {
  Point heard;
  // Open() calls Move again without a callback; this one must stay registered and hear where the
  // user puts the window.
  controller_->Move(Point(), [&](Point at) { heard = at; });
  Open({}, /*titlebar_like=*/false);
  DragUntil(kOnTitleBar, {5, 5}, [&] { return LeftEdgeOf(*host_) > kContent.x() + 20; });
  ASSERT_SOON(Content().x() > kContent.x() && IsShownAt(Content()) &&
              heard == Point(Content().x(), Content().y()));
  EXPECT_EQ(Content().size(), kContent.size());
}

TEST_F(WindowHostTest, TheWindowKeepsUnderThePointerFromThePress) {
  Open();
  PressAt(kOnTitleBar);
  const QPoint steps[] = {{12, 8}, {40, 30}, {70, 45}};
  for (const QPoint& step : steps) {
    PointAt(kOnTitleBar + step);
    ASSERT_SOON(LeftEdgeOf(*host_) != kContent.x());
  }
  // Offsets count from the press, so the left edge must end at 500 + 70 = 570. Any distance lost
  // before the window began to move would show here.
  ASSERT_SOON(LeftEdgeOf(*host_) == kContent.x() + steps[2].x());
  RunXdotool({"mouseup", "1"});
  ASSERT_SOON(Content() == kContent.translated(steps[2]) && IsShownAt(Content()));
}

TEST_F(WindowHostTest, UserResizesTheWindowByItsEdge) {
  CastShadow();
  Open();
  // The content's right edge is 899, so the press at 902 falls in the shadow's part of the resize
  // band.
  DragUntil({kContent.right() + 3, kContent.center().y()}, {5, 0},
            [&] { return Content().width() > kContent.width() + 20; });
  ASSERT_SOON(IsShownAt(Content()));
  EXPECT_EQ(Content().topLeft(), kContent.topLeft());
  EXPECT_EQ(Content().height(), kContent.height());
}

TEST_F(WindowHostTest, CornersOfAWindowWithoutAShadowResizeItToTheLimits) {
  controller_->SetSizeRange(ZXDSize(380, 280), ZXDSize(420, 1000));
  struct Case {
    Qt::Corner corner;
    QPoint inside;
    QPoint drag;
    QRect resized;
  };
  // Dragging the bottom right by (50, 20) asks for 450 by 320, and the width stops at 420.
  // Dragging the top left by (40, 10) asks for 360 by 290; the width stops at 380, so the left
  // edge moves only 20 and the right edge stays.
  const Case cases[] = {
      {Qt::BottomRightCorner, {0, 0}, {50, 20}, kContent.adjusted(0, 0, 20, 20)},
      {Qt::TopLeftCorner, {1, 1}, {40, 10}, kContent.adjusted(20, 10, 0, 0)},
  };
  for (const auto& [corner, inside, drag, resized] : cases) {
    // The previous case left another size, so each starts from a new window at kContent.
    Open();
    // The corner as Qt has it, which at a fractional scale may be a unit inside the one asked for.
    const QRect geometry = host_->geometry();
    const QPoint from =
        (corner == Qt::TopLeftCorner ? geometry.topLeft() : geometry.bottomRight()) + inside;
    const QPoint to = from + drag;
    EXPECT_EQ(CursorAt(host_->mapFromGlobal(from)), Qt::SizeFDiagCursor);
    PressAt(from);
    for (const int step : {1, 2, 3}) PointAt(from + (to - from) * step / 3);
    // The limits must hold on the screen while the button is still down; the controller is checked
    // after the release.
    ASSERT_SOON(IsShownAt(resized));
    RunXdotool({"mouseup", "1"});
    ASSERT_SOON(Content() == resized);
  }
}

TEST_F(WindowHostTest, DoubleClickOnTheTitleBarMakesTheContentFillTheWorkArea) {
  CastShadow();
  Open();
  // The fixture turns pairing off, so without this the two clicks would stay single.
  PairClicks(true);
  const auto double_click = [this](QPoint at) {
    ClickAt(at);
    ClickAt(at);
  };
  const QRect work_area = host_->screen()->availableGeometry();
  double_click(kOnTitleBar);
  // Unlike a window that is merely too large, a maximized one gives its shadow no room: the
  // content itself fills the work area.
  ASSERT_SOON(Content() == work_area && IsShownAt(work_area) &&
              controller_->WindowStates().SnapshotValue() == 10);
  EXPECT_EQ(CursorAt({1, 150}), Qt::ArrowCursor);

  // The bar has moved to the top of the work area, so kOnTitleBar, 420 down, would miss it.
  double_click({300, 20});
  ASSERT_SOON(Content() == kContent && IsShownAt(kContent) &&
              !controller_->IsMaximized().SnapshotValue());
}

TEST_F(WindowHostTest, InterceptorRefusesTheUserButLetsTheCloseButtonThrough) {
  refuses_user_close_ = true;
  std::vector<bool> closes;
  Open({.on_close = [&](bool spontaneous) { closes.push_back(spontaneous); }});
  CloseFromOutside(host_->winId());
  // A refused close changes nothing visible, so the interceptor's count is the sign that the
  // request arrived.
  ASSERT_SOON(close_requests_ == 1);
  EXPECT_TRUE(host_ && host_->isVisible());

  ClickAt(kOnButton);
  ASSERT_SOON(!host_);
  // The single false comes from the button; the refused request must not have reached on_close.
  EXPECT_THAT(closes, testing::ElementsAre(false));
  EXPECT_FALSE(controller_->IsVisible().SnapshotValue());
}

TEST_F(WindowHostTest, PressOnAnotherWindowIsReportedOnceAndDelivered) {
  int clicks = 0;
  Show([&] { Block("a", 400, 300, Modifier().Clickable([&] { ++clicks; })); });
  std::vector<Point> presses;
  Open({.on_touch_outside = [&](Point at) { presses.push_back(at); }});
  // A press inside the window must not be reported, so only the next one, on the test's other
  // window, may appear in presses. That one must also still click the block beneath it.
  ClickAt(kContent.center());
  ClickAt({100, 110});
  EXPECT_THAT(presses, testing::ElementsAre(Point(100, 110)));
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowHostTest, CaptionAreaMarksItsWindow) {
  Show([] { ZXWindowCaptionArea([] { Block("a", 10, 10); }); });
  EXPECT_TRUE(window().property("exist_caption_area_flag").toBool());
}

}  // namespace
}  // namespace kelmar::test
