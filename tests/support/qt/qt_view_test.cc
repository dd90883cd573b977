/*
 * Shows a toolkit view tree in a real Qt window, feeds it input and compares what reaches the
 * screen. Build puts a new root into the window and ShowWindow waits until the window is exposed
 * and active. Input goes to the window's handle, so Qt routes it to the widgets itself. Nearly
 * everything relies on Settle, which drains the manual clock's looper and Qt's events until both
 * are quiet, so that a test sees the finished result of each step. Positions given by tests are
 * relative to the root and are mapped by InWindow.
 */
#include "support/qt/qt_view_test.h"

#include <algorithm>
#include <ostream>

#include <QAbstractEventDispatcher>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"

// These printers stand in the global namespace, where the Qt types live, because gtest finds
// PrintTo by argument-dependent lookup.
void PrintTo(const QColor& color, std::ostream* out) {
  *out << color.name(QColor::HexArgb).toStdString();
}
void PrintTo(const QPoint& point, std::ostream* out) {
  *out << "(" << point.x() << ", " << point.y() << ")";
}
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

void PrintTo(const QRect& rect, std::ostream* out) {
  *out << testing::PrintToString(rect.size()) << " at " << testing::PrintToString(rect.topLeft());
}

namespace kelmar::test {
namespace {

constexpr QPoint kWindowPosition(50, 50);
constexpr int kWaitLimitMs = 20000;
constexpr int kMaxSettleRounds = 100;
// Smoothed edges may round differently when only a part of them is painted.
constexpr int kRepaintTolerance = 2;
// Or a hairline, which has nothing but edges, may come out a little longer.
constexpr int kMaxStrayPixels = 16;
// Serves twice: as the contrast that makes a pixel part of an edge, and as the tolerance when
// edges are forgiven.
constexpr int kMinEdgeContrast = 8;

// The largest difference in any one channel: (10, 20, 30) and (12, 20, 25) with equal alpha are 5
// apart.
int Distance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
}

bool IsOnEdge(const QImage& image, QPoint position) {
  // The 3 by 3 block around the pixel, cut off at the border of the image.
  const QRect around = QRect(position, position).adjusted(-1, -1, 1, 1) & image.rect();
  for (int y = around.top(); y <= around.bottom(); ++y) {
    for (int x = around.left(); x <= around.right(); ++x) {
      if (Distance(image.pixelColor(x, y), image.pixelColor(position)) >= kMinEdgeContrast)
        return true;
    }
  }
  return false;
}

MATCHER_P2(IsNearColor, expected, tolerance, "looks like " + testing::PrintToString(expected)) {
  return Distance(arg, expected) <= tolerance;
}

}  // namespace

testing::Matcher<QColor> LooksLike(QColor expected, int tolerance) {
  return IsNearColor(expected, tolerance);
}

bool QtViewTest::PaintRecorder::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
  // Returning false lets the paint event go on to the widget; it is only recorded.
  return false;
}

QtViewTest::QtViewTest() : window_(nullptr, Qt::FramelessWindowHint) {
  zxui::InitializeForQt();
  // Keeps the pointer off the window, which starts at kWindowPosition, so nothing is hovered by
  // accident.
  QCursor::setPos(0, 0);
  QPalette palette = window_.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window_.setPalette(palette);
  window_.setGeometry(QRect(kWindowPosition, kRootSize + 2 * QSize(kMargin, kMargin)));
  auto* layout = new QVBoxLayout(&window_);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
}

QtViewTest::~QtViewTest() = default;

zxui::ViewRoot& QtViewTest::Show(std::function<void()> content, ZXEnvironmentObject environment) {
  zxui::ViewRoot& tree = Build(std::move(content), std::move(environment));
  ShowWindow();
  return tree;
}

zxui::ViewRoot& QtViewTest::Build(std::function<void()> content, ZXEnvironmentObject environment) {
  // The window holds one root at a time, so the previous one goes first.
  Close();
  root_ = new zxui::ZXQtViewRoot;
  // Installed before the window can show the root, so the first paint is recorded too.
  root_->installEventFilter(&paints_);
  zxui::ViewRoot& tree =
      ZXViewRoot({.native_view_root = root_}, std::move(content), std::move(environment));
  root_->SetViewRoot(&tree);
  root_->MarkCreated();
  // The test's window decides the size of its page, whatever the content would ask for.
  root_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  window_.layout()->addWidget(root_);
  return tree;
}

void QtViewTest::ShowWindow() {
  window_.show();
  window_.activateWindow();
  EXPECT_TRUE(WaitUntil(
      [this] { return window_.windowHandle()->isExposed() && window_.isActiveWindow(); }));
  // Gives the root the keyboard only if no widget in the window has claimed the focus already.
  if (root_ && !window_.focusWidget()) root_->setFocus();
  Settle();
}

void QtViewTest::Close() {
  delete root_;
  // Objects released with deleteLater would otherwise wait for an event loop and outlive the root.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtViewTest::ResizeRoot(QSize size) {
  Settle();
  const QSize window_size = size + 2 * QSize(kMargin, kMargin);
  window_.resize(window_size);
  // Qt takes the new size at once, but the window manager gives it to the window on the screen
  // later; until then what is painted beyond the old size never reaches the screen. A grab of the
  // whole window is as large as the window on the screen is.
  const QSize on_screen = (QSizeF(window_size) * window_.devicePixelRatio()).toSize();
  EXPECT_TRUE(WaitUntil([&] {
    return window_.windowHandle()->size() == window_.size() && root_->size() == size &&
           window_.screen()->grabWindow(window_.winId()).size() == on_screen;
  }));
}

std::vector<QWidget*> QtViewTest::WidgetsOf(std::string_view kind) const {
  std::vector<QWidget*> widgets;
  for (QWidget* widget : root_->findChildren<QWidget*>()) {
    // Plain Qt widgets among the descendants fail the cast and are left out.
    const auto* view = dynamic_cast<zxui::ZXQtView*>(widget);
    if (view && view->view_type() == kind) widgets.push_back(widget);
  }
  return widgets;
}

// Each round runs due tasks, then deferred deletions, then Qt events. Since an event may post a
// task and a task may cause an event, it ends only after a round in which Qt had nothing to
// process. The clock does not move here, so delayed tasks stay queued.
void QtViewTest::Settle() {
  for (int round = 0; round < kMaxSettleRounds; ++round) {
    clock_.RunUntilIdle();
    // Qt's processEvents leaves deferred deletions alone, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents)) return;
  }
  ADD_FAILURE() << "Events keep coming although no time passes.";
}

void QtViewTest::Advance(int msec) {
  Settle();
  // Time moves in steps of at most a frame, with Qt events handled after each, so animations and
  // paints see the frames between. Two and a half frames make two full steps and a half one; zero
  // or less only settles.
  for (; msec > 0; msec -= kFrameMs) {
    clock_.Advance(std::min(msec, kFrameMs));
    Settle();
  }
}

// Waits in real time for things outside the test's control, such as the window manager, while the
// manual clock stands still. Returns false when the limit passes.
bool QtViewTest::WaitUntil(const std::function<bool()>& condition) {
  return QTest::qWaitFor(
      [&] {
        Settle();
        return condition();
      },
      kWaitLimitMs);
}

QImage QtViewTest::Screen() {
  Settle();
  // The area is in logical pixels, while the image that comes back is in device pixels.
  const QRect area(InWindow({}), root_->size());
  return window_.screen()
      ->grabWindow(window_.winId(), area.x(), area.y(), area.width(), area.height())
      .toImage();
}

QColor QtViewTest::Pixel(QPoint position) {
  // At a ratio of 2 the logical position (10, 5) is read at (20, 10).
  return Screen().pixelColor(position * window_.devicePixelRatio());
}

// Checks that partial repaints left the same picture as painting everything anew. The screen must
// be grabbed before the update, which would cover up what was left stale.
testing::AssertionResult QtViewTest::EqualsFullRepaint(bool forgive_edges) {
  const QImage partial = Screen();
  // Saved and put back below, so the forced repaint doesn't show up in TakeRepainted.
  const QRegion repainted = paints_.region;
  // A mark on the window alone does not have the root paint again.
  window_.update();
  if (root_) root_->update();
  const QImage full = Screen();
  paints_.region = repainted;
  const int tolerance = forgive_edges ? kMinEdgeContrast : kRepaintTolerance;
  int strays = 0;
  // Identical images skip the pixel loop altogether.
  for (int y = 0; partial != full && y < full.height(); ++y) {
    for (int x = 0; x < full.width(); ++x) {
      const QColor shown = partial.pixelColor(x, y);
      if (Distance(shown, full.pixelColor(x, y)) <= tolerance) continue;
      // Edge pixels don't use up the allowance, as the count goes up only for the others: 16 of
      // those pass and the next one fails.
      if (forgive_edges && (IsOnEdge(full, {x, y}) || ++strays <= kMaxStrayPixels)) continue;
      return testing::AssertionFailure()
             << "device pixel (" << x << ", " << y << ") was left " << testing::PrintToString(shown)
             << " but should be " << testing::PrintToString(full.pixelColor(x, y));
    }
  }
  return testing::AssertionSuccess();
}

QRegion QtViewTest::TakeRepainted() {
  Settle();
  // Reading empties the record, so each call reports what was painted since the one before.
  return std::exchange(paints_.region, {});
}

QPoint QtViewTest::InWindow(QPoint position) const {
  // Without a root the position is taken from where the layout's margins would place it.
  return root_ ? root_->mapTo(&window_, position) : position + QPoint(kMargin, kMargin);
}

void QtViewTest::MoveMouse(QPoint position) {
  Settle();
  QTest::mouseEvent(QTest::MouseMove, window_.windowHandle(), Qt::NoButton, keyboard_modifiers_,
                    InWindow(position));
  Settle();
}

void QtViewTest::Press(QPoint position, Qt::MouseButton button) {
  Settle();
  QTest::mousePress(window_.windowHandle(), button, keyboard_modifiers_, InWindow(position));
  Settle();
}

void QtViewTest::Release(QPoint position, Qt::MouseButton button) {
  QTest::mouseRelease(window_.windowHandle(), button, keyboard_modifiers_, InWindow(position));
  Settle();
}

void QtViewTest::Click(QPoint position, Qt::MouseButton button) {
  // The move comes first so that the views see the pointer arrive before the button goes down.
  MoveMouse(position);
  Press(position, button);
  Release(position, button);
}

void QtViewTest::DoubleClick(QPoint position) {
  MoveMouse(position);
  QTest::mouseDClick(window_.windowHandle(), Qt::LeftButton, keyboard_modifiers_,
                     InWindow(position));
  Settle();
}

void QtViewTest::Wheel(QPoint position, QPoint angle_delta) {
  Settle();
  QWheelEvent event(InWindow(position), window_.mapToGlobal(InWindow(position)), {}, angle_delta,
                    QGuiApplication::mouseButtons(), keyboard_modifiers_, Qt::NoScrollPhase,
                    /*inverted=*/false);
  // Marks the event as coming from the window system, as a real wheel's would, before it is sent.
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(window_.windowHandle(), &event);
  Settle();
}

// Only the modifiers passed here go with the key; keyboard_modifiers_ applies to the mouse and
// wheel.
void QtViewTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  Settle();
  // Qt Test knows no text for keys beyond Latin-1 other than the function keys.
  const bool has_text = key <= Qt::Key_ydiaeresis || key >= Qt::Key_Escape;
  const char text = has_text ? QTest::keyToAscii(key) : '\0';
  QTest::sendKeyEvent(QTest::Click, window_.windowHandle(), key, text, modifiers);
  Settle();
}

void QtViewTest::Type(std::string_view text) {
  Settle();
  // Sends one key per byte, so the text should be ASCII.
  for (const char character : text) QTest::keyClick(window_.windowHandle(), character);
  Settle();
}

}  // namespace kelmar::test
