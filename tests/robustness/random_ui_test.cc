// Random changes, input and frames on a real window. What is to be caught is a crash, a sanitizer
// report or a stale pixel. To try other seeds than the usual ones, set KELMAR_SEEDS=first:count, or
// run many with scripts/stress.

#include "robustness/random_ui.h"

#include <cstdio>

#include <QApplication>
#include <QLayout>
#include <QTextEdit>

#include "support/log_capture.h"
#include "support/qt/qt_view_test.h"

namespace kelmar::test {
namespace {

constexpr int kUsualSeeds = 25;
constexpr int kSteps = 150;
constexpr int kReactionsPerStep = 6;

auto Seeds() {
  int first = 0;
  int count = kUsualSeeds;
  std::sscanf(qgetenv("KELMAR_SEEDS").constData(), "%d:%d", &first, &count);
  return testing::Range(first, first + count);
}

// Stops what Qt would go on to do by the real clock, and so between two looks at the screen:
// showing a tool tip, and scrolling a multi-line edit during a drag.
class RealClockFilter : public QObject {
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::ToolTip ||
           (event->type() == QEvent::MouseMove && qobject_cast<QTextEdit*>(watched->parent()));
  }
};

class RandomUiTest : public QtViewTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    QApplication::setCursorFlashTime(0);
    qApp->installEventFilter(&real_clock_filter_);
  }

  void TearDown() override {
    if (pressed_) Release(pointer_);
    QtViewTest::TearDown();
  }

  void Step() {
    switch (dice_.Below(8)) {
      case 0:
      case 1:
      case 2:
        return UsePointer();
      case 3:
        return UseKeyboard();
      case 4:
        if (dice_.OneIn(8)) ShrinkRootBy(dice_.Pick({0, 0, 33, 150}));
        return Advance(dice_.Pick({kFrameMs, 3 * kFrameMs, 600}));
      default:
        for (int changes = dice_.Between(1, 4); changes > 0; --changes) ui_.Act();
    }
  }

  void ShrinkRootBy(int length) {
    window().layout()->setContentsMargins(kMargin, kMargin, kMargin + length, kMargin + length);
  }

  void UsePointer() {
    const zxui::Offset aim = ui_.PickViewCenter();
    const QPoint nudge(dice_.Between(-25, 25), dice_.Between(-25, 25));
    const QPoint anywhere(dice_.Between(-kMargin, window().width()),
                          dice_.Between(-kMargin, window().height()));
    const QPoint on_view = QPointF(aim.x, aim.y).toPoint();
    pointer_ = dice_.Pick({on_view, on_view, pointer_ + nudge, pointer_ + nudge, anywhere});
    pointer_ = {std::clamp(pointer_.x(), -kMargin, kRootSize.width() + kMargin - 1),
                std::clamp(pointer_.y(), -kMargin, kRootSize.height() + kMargin - 1)};
    MoveMouse(pointer_);
    if (pressed_ ? dice_.OneIn(2) : dice_.OneIn(4)) {
      pressed_ = !pressed_;
      return pressed_ ? Press(pointer_) : Release(pointer_);
    }
    if (pressed_) return;
    switch (dice_.Below(4)) {
      case 0:
        return Wheel(pointer_, dice_.Pick({QPoint(0, -120), QPoint(0, 360), QPoint(-120, 0)}));
      case 1:
        return DoubleClick(pointer_);
      default:
        return Click(pointer_);
    }
  }

  void UseKeyboard() {
    PressKey(dice_.Pick({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right,
                         Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,
                         Qt::Key_Backspace, Qt::Key_A}));
  }

  // Misuse is answered with a log line, and this client does misuse things.
  LogCapture log_{base::log::Level::kError};
  Dice dice_{static_cast<uint32_t>(GetParam())};
  RandomUi ui_{dice_};
  RealClockFilter real_clock_filter_;
  QPoint pointer_;
  bool pressed_ = false;
};

TEST_P(RandomUiTest, TheWindowAlwaysShowsWhatAFullRepaintWould) {
  Show([this] { ui_.BuildPage(); });
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    ui_.AllowReactions(kReactionsPerStep);
    Step();
    Settle();
    clock_.FinishBackgroundWork();
    Settle();
    ui_.AllowReactions(0);
    ASSERT_TRUE(EqualsFullRepaint(/*forgive_edges=*/true))
        << "after step " << step << ":" << ui_.TakeJournal();
    ui_.TakeJournal();
  }
  ui_.AllowReactions(kReactionsPerStep);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomUiTest, Seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace kelmar::test
