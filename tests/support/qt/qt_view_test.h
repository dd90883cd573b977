#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <gmock/gmock.h>

#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "support/headless/probe_views.h"
#include "support/manual_clock.h"
#include "support/manual_scheduler.h"

void PrintTo(const QColor& color, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);

namespace kelmar::test {

// A colour whose channels are each within `tolerance` of those of `expected`.
testing::Matcher<QColor> LooksLike(QColor expected, int tolerance = 2);

// The fixture for view trees in a real, active window. The root is 400 by 300 on white, with a
// margin of window around it; all positions are the root's. Time passes only in `Advance`. Input
// takes the platform's way into the window, but the real cursor stays parked outside.
//
//   Show([] { Block("a", 20, 10).Recolor(Color::Red()); });
//   EXPECT_EQ(Pixel({5, 5}), Qt::red);
class QtViewTest : public testing::Test {
 protected:
  static constexpr int kFrameMs = 16;
  static constexpr int kMargin = 20;
  static constexpr QSize kRootSize{400, 300};

  QtViewTest();
  ~QtViewTest() override;
  void TearDown() override { Close(); }

  // Builds a tree in place of the one shown so far, and returns when it is on the screen.
  zxui::ViewRoot& Show(std::function<void()> content, ZXEnvironmentObject environment = {});
  // The two halves of `Show`, for a test that has something to do between them.
  zxui::ViewRoot& Build(std::function<void()> content, ZXEnvironmentObject environment = {});
  void ShowWindow();
  // Deletes the root widget, as the end of the test does.
  void Close();
  void ResizeRoot(QSize size);

  QWidget& window() { return window_; }
  zxui::ZXQtViewRoot& root() const { return *root_; }
  // The widgets of the tree's native views of that kind, such as "system.text".
  std::vector<QWidget*> WidgetsOf(std::string_view kind) const;

  // Runs Qt's events and the tasks that are due, until there are no more.
  void Settle();
  // Lets time pass, frame by frame.
  void Advance(int msec);
  // For what the window system or another thread does: runs events until `condition` holds, and
  // answers whether it did within some seconds.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

  // What the screen shows of the root, once the tree has caught up. `Pixel` takes logical pixels.
  QImage Screen();
  QColor Pixel(QPoint position);
  // Whether the screen, repainted piece by piece so far, is what a full repaint gives.
  // Qt rounds slanted and fractional edges in ways that depend on the clip. `forgive_edges` leaves
  // out the pixels next to a change of colour, and a handful of others.
  testing::AssertionResult EqualsFullRepaint(bool forgive_edges = false);
  // What the root was asked to paint since the last call.
  QRegion TakeRepainted();
  // What has been repainted since then, without handling an event.
  const QRegion& RepaintedSoFar() const { return paints_.region; }

  void MoveMouse(QPoint position);
  void Press(QPoint position, Qt::MouseButton button = Qt::LeftButton);
  void Release(QPoint position, Qt::MouseButton button = Qt::LeftButton);
  void Click(QPoint position, Qt::MouseButton button = Qt::LeftButton);
  void DoubleClick(QPoint position);
  void Wheel(QPoint position, QPoint angle_delta);
  // To whichever widget has the focus; at first that is the root.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // ASCII only.
  void Type(std::string_view text);

  ManualClock clock_;
  ManualScheduler scheduler_;
  // Held during the mouse events that follow.
  Qt::KeyboardModifiers keyboard_modifiers_;

 private:
  class PaintRecorder final : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QRegion region;
  };

  QPoint InWindow(QPoint position) const;

  PaintRecorder paints_;
  QWidget window_;
  QPointer<zxui::ZXQtViewRoot> root_;
};

}  // namespace kelmar::test
