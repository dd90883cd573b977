#pragma once

#include <climits>

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

#include "framework/zxui/ui/window/zx_window.h"
#include "framework/zxui/ui/window/zx_window_control.h"
#include "support/log_capture.h"
#include "support/qt/desktop.h"
#include "support/qt/qt_view_test.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_geometry.h"

// The window system takes its time over everything.
#define ASSERT_SOON(...) ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(__VA_ARGS__); }))

namespace kelmar::test {

// For windows under the real window manager, and the real pointer. Its positions are Qt's, in
// logical units, at any scale; the pointer and the window system go by the screen's pixels.
// No test may log an error.
class TopLevelTest : public QtViewTest {
 protected:
  // Whether two clicks are a double click must not depend on the speed of the machine.
  TopLevelTest() { PairClicks(false); }
  static void PairClicks(bool pair) {
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(pair ? INT_MAX : 0);
  }

  void TearDown() override {
    RunXdotool({"mouseup", "1"});
    delete top_level_;
    QtViewTest::TearDown();
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
  }

  static zxui::ZXQtViewRoot* MakeRoot(zxui::WindowMode mode, std::function<void()> entry) {
    const zxui::WindowModeScope scope(mode);
    auto* root = new zxui::ZXQtViewRoot;
    root->SetViewRoot(&ZXViewRoot({.native_view_root = root}, std::move(entry)));
    root->MarkCreated();
    return root;
  }

  // Shows the window, which the test then owns, and returns once it is on the screen.
  void Present(QWidget* top_level) {
    top_level_ = top_level;
    top_level->show();
    top_level->activateWindow();
    ASSERT_SOON(top_level->windowHandle()->isExposed() && top_level->isActiveWindow());
  }

  // Asks the X server: the window itself hears of a move only when that has ended.
  static int LeftEdgeOf(const QWidget& top_level) {
    const QString geometry =
        RunXdotool({"getwindowgeometry", "--shell", QString::number(top_level.winId())});
    return qRound(geometry.section("\nX=", 1).section('\n', 0, 0).toInt() / ScreenPixelRatio());
  }
  static void PointAt(QPoint position) {
    const QPoint pixel = (QPointF(position) * ScreenPixelRatio()).toPoint();
    RunXdotool({"mousemove", QString::number(pixel.x()), QString::number(pixel.y())});
  }
  void PressAt(QPoint position) {
    PointAt(position);
    RunXdotool({"mousedown", "1"});
    ASSERT_SOON(QGuiApplication::mouseButtons() == Qt::LeftButton);
  }
  void ClickAt(QPoint position) {
    PressAt(position);
    RunXdotool({"mouseup", "1"});
    ASSERT_SOON(QGuiApplication::mouseButtons() == Qt::NoButton);
  }
  // Drags step by step until `done`: there is no telling when the window manager takes over.
  void DragUntil(QPoint from, QPoint step, const std::function<bool()>& done) {
    PressAt(from);
    int steps = 0;
    EXPECT_TRUE(WaitUntil([&] {
      PointAt(from + step * (steps++ % kLongestDrag + 1));
      return done();
    }));
    RunXdotool({"mouseup", "1"});
  }

  // Whether Qt's size of a window is `asked` but for its rounding: at a fractional scale the window
  // manager may keep a window on a grid of device pixels, and Qt rounds those back to units.
  static bool IsSizeAsAsked(QSize size, QSize asked) {
    const double ratio = ScreenPixelRatio();
    return zxui::IsSideAsAsked(size.width(), asked.width(), ratio) &&
           zxui::IsSideAsAsked(size.height(), asked.height(), ratio);
  }
  static bool IsGeometryAsAsked(const QRect& geometry, const QRect& asked) {
    return geometry.topLeft() == asked.topLeft() && IsSizeAsAsked(geometry.size(), asked.size());
  }

  LogCapture log_{base::log::Level::kError};

 private:
  // Screen pixels to a unit; Qt's logical screen starts where the screen does.
  static double ScreenPixelRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

  static constexpr int kLongestDrag = 20;

  QPointer<QWidget> top_level_;
};

}  // namespace kelmar::test
