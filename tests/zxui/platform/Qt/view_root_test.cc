/*
 * Drives a widget that hosts a view tree through its frames, window states, sizes and deletion,
 * and then through what it tells a screen reader. Most tests build a small tree, change one thing,
 * let the pending work run and compare what came of it. The accessibility tests depend on a
 * replacement for Qt's event function, which records events in static lists instead of passing
 * them on. Those lists outlive a test, so each test empties the one it reads just before the
 * change it watches.
 */
#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "base/file.h"
#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/layout/zx_negotiation_mode.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/view/zx_lifecycle.h"
#include "framework/zxui/foundation/view/zx_view_tree_owner.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/drawing/zx_progress_indicator.h"
#include "framework/zxui/ui/input/zx_button.h"
#include "framework/zxui/ui/layout/scroll/zx_scroll_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxui/ui/text/zx_text_field.h"
#include "framework/zxui/ui/text/zx_text_layout_result.h"
#include "support/log_capture.h"
#include "support/qt/qt_view_test.h"

// Counts state changes of every kind, not those of the checked state alone.
static int g_state_changes = 0;
// The names that were announced as changed.
static std::vector<QString> g_new_names;
// The names of the nodes whose checked state was announced as changed, and of those focused.
static std::vector<QString> g_checks_changed;
static std::vector<QString> g_focused;
// The texts that were announced as put into a field or taken out of it.
static std::vector<QString> g_text_changes;

// Takes the place of Qt's function, which drops every event unless a screen reader is running.
Q_DECL_EXPORT void QAccessible::updateAccessibility(QAccessibleEvent* event) {
  // As Qt does, it drops what comes from an object whose interface is not valid.
  QAccessibleInterface* node = event->accessibleInterface();
  if (!node) return;
  // The name is read while the event is being handled, so the lists hold what the node was called
  // at that moment, even if it is renamed or freed later.
  const QString name = node->text(QAccessible::Name);
  if (event->type() == QAccessible::StateChanged) {
    ++g_state_changes;
    // A set bit in changedStates says that this state changed, not that it now holds, so
    // unchecking is recorded here just as checking is.
    if (static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked) {
      g_checks_changed.push_back(name);
    }
  }
  if (event->type() == QAccessible::NameChanged) g_new_names.push_back(name);
  if (event->type() == QAccessible::Focus) g_focused.push_back(name);
  if (event->type() == QAccessible::TextInserted) {
    g_text_changes.push_back(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
  }
  if (event->type() == QAccessible::TextRemoved) {
    g_text_changes.push_back(static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved());
  }
}

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::HasSubstr;

// Records the frame times, and hands post-frame calls on to the test. Set after_paint before
// adding this as a post-frame callback, for calling an empty std::function throws.
struct FrameLog : FrameScheduler::Callback, FrameScheduler::PostFrameCallback {
  void OnFrame(int64_t time_ms) override { frames.push_back(time_ms); }
  void OnPostFrame() override { after_paint(); }

  std::vector<int64_t> frames;
  std::function<void()> after_paint;
};

using ViewRootTest = QtViewTest;

TEST_F(ViewRootTest, FramesStartAtMostOnceIn16Milliseconds) {
  Owner& owner = *Show([] {}).owner();
  FrameLog log;
  Advance(100);
  const int64_t start = clock_.NowMsec();
  // The clock has moved 100 ms since the page was shown, so no earlier frame holds this one back
  // and it gets the time start.
  owner.AddCallback(&log);
  Advance(5);
  owner.AddCallback(&log);
  root().RequestFrame();
  // The callback and the bare request fall within the same 16 ms and share one pending wake-up.
  EXPECT_EQ(scheduler_.PendingCount(), 1u);
  // The first 11 ms reach start + 16, when the waiting frame is due. The other 20 bring the clock
  // to start + 36, further than 16 ms from that frame, so the next request has nothing to wait for
  // in the scheduler.
  Advance(11 + 20);
  owner.AddCallback(&log);
  EXPECT_EQ(scheduler_.PendingCount(), 0u);
  Settle();
  EXPECT_THAT(log.frames, ElementsAre(start, start + 16, start + 36));
}

TEST_F(ViewRootTest, PostFrameCallbacksFollowThePaintOrElseTheLayout) {
  BlockView* block = nullptr;
  Owner& owner = *Show([&] { block = &Block("", 10, 10); }).owner();
  struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      // The comparison adds 1 for a paint and 0 for any other event. Returning false then lets the
      // event go on to the root, which must still paint.
      count += event->type() == QEvent::Paint;
      return false;
    }
    int count = 0;
  } paints;
  root().installEventFilter(&paints);
  std::vector<int> paints_before;
  FrameLog log;
  // Notes how many paints had reached the root by the time of each callback: 0 for the pass with
  // nothing to paint, then 1 once the new colour has been painted.
  log.after_paint = [&] { paints_before.push_back(paints.count); };

  owner.AddPostFrameCallback(&log);
  Settle();
  owner.AddPostFrameCallback(&log);
  block->Recolor(Color::Red());
  Settle();
  EXPECT_THAT(paints_before, ElementsAre(0, 1));
}

// A page may be closed from a post-frame callback, which a page in sight runs in the pass that
// precedes its frame, or after the paint that the pass asks for or that Qt makes of the window,
// and a hidden one in a pass of its own; none of them touches it afterwards, nor does Qt's paint.
TEST_F(ViewRootTest, APostFrameCallbackMayDeleteTheRoot) {
  enum class Where { kInPass, kInPaint, kInWindowPaint, kHidden };
  for (const Where where :
       {Where::kInPass, Where::kInPaint, Where::kInWindowPaint, Where::kHidden}) {
    SCOPED_TRACE(static_cast<int>(where));
    BlockView* block = nullptr;
    Owner& owner = *Show([&] { block = &Block("", 10, 10); }).owner();
    // Turns null as the widget is deleted, so the test can ask whether it has gone, and a second
    // delete through it would do nothing.
    const QPointer<ZXQtViewRoot> page(&root());
    // Hidden before the callback is added, so that Settle below has to run it without any paint to
    // follow.
    if (where == Where::kHidden) root().hide();
    Settle();
    FrameLog log;
    int calls = 0;
    log.after_paint = [&] {
      ++calls;
      delete page.data();
    };
    owner.AddPostFrameCallback(&log);
    if (where == Where::kInPaint || where == Where::kInWindowPaint) block->Recolor(Color::Red());
    // repaint() paints before it returns, so here the callback is reached from the window's own
    // paint, before Settle can run the pass.
    if (where == Where::kInWindowPaint) window().repaint();
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(page.isNull());
  }
}

// A page may be closed from any callback that a pass makes into client code: the pass, and Qt's
// paint after it, touch nothing of the page once it is gone.
TEST_F(ViewRootTest, ACallbackOfAPassMayDeleteTheRoot) {
  enum class Callback { kMeasure, kPlacement, kSizeChange, kDraw };
  for (const Callback callback :
       {Callback::kMeasure, Callback::kPlacement, Callback::kSizeChange, Callback::kDraw}) {
    SCOPED_TRACE(static_cast<int>(callback));
    bool armed = false;
    QPointer<ZXQtViewRoot> page;
    const auto close = [&] {
      // Disarms before it deletes, so a callback that is called again does no harm, and a flag
      // that is down at the end proves that the chosen callback did run.
      if (std::exchange(armed, false)) delete page.data();
    };
    BlockView* block = nullptr;
    Show([&] {
      ZXColumn([&] {
        // A sibling on each side of the block leaves the pass with more to visit after the page
        // has gone from under it.
        Block("", 10, 10);
        block = &Block("", 10, 10,
                       Modifier()
                           .OnPlaced([&](const Rect&) {
                             if (callback == Callback::kPlacement) close();
                           })
                           .OnSizeChanged([&](ZXPSize) {
                             if (callback == Callback::kSizeChange) close();
                           })
                           .DrawBehind([&](Canvas&, Rect) {
                             if (callback == Callback::kDraw) close();
                           }));
        Block("", 10, 10);
      });
    });
    block->on_measure = [&] {
      if (callback == Callback::kMeasure) close();
    };
    page = &root();
    // Armed this late because building and showing the page may run the same callbacks, which must
    // not close it before the pass under test.
    armed = true;
    // A new size makes the block go through measuring, placing, a size report and drawing in one
    // pass, so each of the four callbacks gets its turn.
    block->Resize({20, 20});
    Settle();
    EXPECT_FALSE(armed);
    EXPECT_TRUE(page.isNull());
  }
}

TEST_F(ViewRootTest, TheLifecycleFollowsTheWindowStepByStep) {
  ZXValue<LifecycleState> state;
  Build([&] { state = ZXGetLifecycleState(); });
  std::vector<int> states;
  state.AsObserver([&](LifecycleState now) { states.push_back(static_cast<int>(now)); }, true);
  ShowWindow();
  window().hide();
  // The states climb one by one to 4 as the window is shown and go back to 2 as it is hidden.
  // State 3 is seen in both directions, so a jump from 4 to 2 would fail.
  EXPECT_THAT(states, ElementsAre(2, 3, 4, 3, 2));

  const LogCapture log;
  // The root is back in state 2, so marking it created once more asks for the state it already
  // has, which is logged as an error.
  root().MarkCreated();
  EXPECT_THAT(log.Errors(), ElementsAre("view root is already in state(2)"));
}

TEST_F(ViewRootTest, AFillingPageFollowsItsWindow) {
  // The block has no size of its own, so whatever the content measures comes from filling the
  // page.
  Show([] { Block("", 0, 0, Modifier().FillMaxSize()); });
  EXPECT_EQ(root().ContentSize(), kRootSize);
  // The second size is smaller than the first both ways, so the content has to shrink with the
  // page and may not stay at the largest size it had.
  for (const QSize size : {QSize(600, 500), QSize(120, 80)}) {
    ResizeRoot(size);
    EXPECT_EQ(root().ContentSize(), size);
  }
}

TEST_F(ViewRootTest, AFillingPageTakesTheSizeThatItsOwnWindowOpensWith) {
  ZXQtViewRoot widget;
  widget.SetViewRoot(&ZXViewRoot({.native_view_root = &widget},
                                 [] { Block("", 0, 0, Modifier().FillMaxSize()); }));
  widget.MarkCreated();
  widget.resize(250, 150);
  widget.show();
  // Asked for straight after show(), with no Settle between, so the first layout must already have
  // used the size that was set before the window opened.
  EXPECT_EQ(widget.ContentSize(), QSize(250, 150));
}

TEST_F(ViewRootTest, WithoutTheMeasuredCacheTheContentDecides) {
  BlockView* block = nullptr;
  Build([&] { block = &Block("", 120, 70); });
  // Set before the window is shown, so that the very first layout already takes its size from the
  // content.
  root().SetNoMeasuredCache(true);
  ShowWindow();
  EXPECT_EQ(root().size(), QSize(120, 70));
  block->Resize({450, 90});
  Settle();
  // Without the cache the root grows with its content, from 120 by 70 to 450 by 90, though nobody
  // resized the widget.
  EXPECT_EQ(root().size(), QSize(450, 90));

  root().SetNoMeasuredCache(false);
  ResizeRoot({200, 200});
  // The block still asks for 450 by 90. Its width is now held to the root's 200, while its height
  // of 90 fits within 200 and stays.
  EXPECT_EQ(root().ContentSize(), QSize(200, 90));
}

// A page in a Qt layout of its own, above a stretch that takes whatever it leaves.
class LaidOutRootTest : public QtViewTest {
 protected:
  // Builds the page, puts it into the host's layout and returns once the host is on screen and
  // settled. The layout makes the page a child of host_, which frees it at the end unless a test
  // has deleted it before.
  ZXQtViewRoot& Lay(std::function<void()> content) {
    auto* page = new ZXQtViewRoot;
    page->SetViewRoot(&ZXViewRoot({.native_view_root = page}, std::move(content)));
    page->MarkCreated();
    auto* layout = new QVBoxLayout(&host_);
    layout->addWidget(page);
    layout->addStretch(1);
    host_.resize(400, 600);
    host_.show();
    // The window handle exists once show() has made the native window. Waiting for its exposure
    // keeps the tests from reading sizes that the layout has yet to set.
    EXPECT_TRUE(WaitUntil([&] { return host_.windowHandle()->isExposed(); }));
    Settle();
    return *page;
  }

  QWidget host_;
};

TEST_F(LaidOutRootTest, APageAboveAStretchKeepsItsContentsHeightAsTheContentChanges) {
  BlockView* block = nullptr;
  ZXQtViewRoot& page = Lay([&] { block = &Block("", 120, 70); });
  EXPECT_EQ(page.sizeHint(), QSize(120, 70));
  EXPECT_EQ(page.minimumSizeHint(), QSize(120, 70));
  // The host is 600 high, so a height of 70 means that the stretch took the other space and the
  // page was not pulled up to fill it.
  EXPECT_EQ(page.height(), 70);

  block->Resize({150, 90});
  Settle();
  EXPECT_EQ(page.sizeHint(), QSize(150, 90));
  // The hint is new as soon as the pass is over, but the height is set by the host's own layout,
  // which answers through the event loop, so it is waited for.
  EXPECT_TRUE(WaitUntil([&] { return page.height() == 90; })) << page.height();
}

// Asking walks the whole tree, which a pass that measured no change of the content has no need
// of: neither a new colour nor a new size of the page changes what the content asks for.
TEST_F(LaidOutRootTest, APageAsksForItsHintsAgainOnlyAfterItsContentChanged) {
  BlockView* block = nullptr;
  ZXQtViewRoot& page = Lay([&] { block = &Block("", 120, 70); });
  ASSERT_EQ(page.sizeHint(), QSize(120, 70));
  // Taken after the hints were first asked for, so the questions of that first round are already
  // in the count.
  const int negotiations = block->negotiations;

  block->Recolor(Color::Red());
  Settle();
  EXPECT_EQ(block->negotiations, negotiations);

  const int width = page.width();
  host_.resize(300, 500);
  ASSERT_TRUE(WaitUntil([&] { return page.width() != width; }));
  Settle();
  // Compared before the hints are read below, so that those reads cannot blur what the resize
  // alone did.
  EXPECT_EQ(block->negotiations, negotiations);
  EXPECT_EQ(page.sizeHint(), QSize(120, 70));
  EXPECT_EQ(page.minimumSizeHint(), QSize(120, 70));

  block->Resize({150, 90});
  Settle();
  // Compared before sizeHint() is called again, so the rise comes from the pass itself and not
  // from the test's question.
  EXPECT_GT(block->negotiations, negotiations);
  EXPECT_EQ(page.sizeHint(), QSize(150, 90));
}

// A page that asks for its hints after a pass asks four questions; a client that closes the page
// while it answers one is asked no more.
TEST_F(LaidOutRootTest, APageClosedWhileItsHintsAreAskedForIsAskedNoMore) {
  BlockView* block = nullptr;
  ZXQtViewRoot& page = Lay([&] { block = &Block("", 120, 70); });
  ASSERT_EQ(page.sizeHint(), QSize(120, 70));
  const QPointer<ZXQtViewRoot> alive(&page);
  int asked = 0;
  block->on_negotiate = [&] {
    // The first question closes the page, and the counter would still show 2 if another one
    // followed.
    if (++asked == 1) delete alive.data();
  };
  block->Resize({150, 90});
  Settle();
  EXPECT_TRUE(alive.isNull());
  EXPECT_EQ(asked, 1);
}

TEST_F(LaidOutRootTest, APageWithoutANaturalSizeStillShrinks) {
  ZXQtViewRoot& page = Lay([] { Block("", 0, 0, Modifier().FillMaxSize()); });
  EXPECT_EQ(page.minimumSizeHint(), QSize(0, 0));
  // Qt keeps a top-level widget from going below the minimum of its layout. If the page gave the
  // size it fills as its minimum, the host could not come down from 600 to 100.
  host_.resize(200, 100);
  EXPECT_TRUE(WaitUntil([&] { return host_.height() == 100; }));
  EXPECT_LE(page.height(), 100);
}

TEST_F(LaidOutRootTest, AskingForTheHintsLeavesTheTextAsItWasLaidOut) {
  int layouts = 0;
  ZXQtViewRoot& page = Lay([&] {
    ZXColumn([&] {
      ZXText("A few words that wrap where the page is narrow", TextModifier().Width(Dp(60)))
          .OnTextLayout([&](const TextLayoutResult&) { ++layouts; });
      ZXText("and a line that does not");
    });
  });
  const QSize hint = page.sizeHint();
  // The first text is fixed at 60, so a wider hint must come from the second one, which has no
  // width set and asks for its full line.
  EXPECT_GT(hint.width(), 60);
  EXPECT_GT(hint.height(), 0);
  // Both the layout count and the picture are taken after sizeHint(), so they describe the text as
  // it stands just before the questions below.
  const int before = layouts;
  const QImage shown = page.grab().toImage();
  // These questions go to the tree itself, with limits far from the 60 that the text was wrapped
  // at. An answer that laid the text out again for such a limit would raise the count or change
  // the pixels.
  for (const auto mode : {NegotiationMode::kMaxWidth, NegotiationMode::kMinWidth}) {
    page.view_root()->NegotiateSize(mode, QWIDGETSIZE_MAX);
  }
  page.view_root()->NegotiateSize(NegotiationMode::kMaxHeight, 1000);
  EXPECT_EQ(layouts, before);
  EXPECT_EQ(page.grab().toImage(), shown);
}

TEST_F(ViewRootTest, TheTreeLearnsItsDensityAndItsPlaceOnTheScreen) {
  ZXValue<Offset> offset;
  Show([&] {
    offset = ZXGetViewRootScreenOffset();
    Block("", 0, 0, Modifier().Size(30));
  });
  window().move(200, 100);
  // The root lies kMargin inside its window on both axes, so its offset is the window's place plus
  // that margin. The move goes through the window system, hence the wait.
  EXPECT_TRUE(
      WaitUntil([&] { return offset.SnapshotValue() == Offset(200 + kMargin, 100 + kMargin); }));
  root().OnScaleChanged(2, 2);
  Settle();
  // The block asks for 30 density-independent units, which a scale of 2 turns into 60 pixels.
  EXPECT_EQ(root().ContentSize(), QSize(60, 60));
}

TEST_F(ViewRootTest, ARootThatIsItsWindowLiesWhereTheWindowDoes) {
  ZXValue<Offset> offset;
  ZXQtViewRoot window_root;
  window_root.SetViewRoot(&ZXViewRoot({.native_view_root = &window_root}, [&] {
    offset = ZXGetViewRootScreenOffset();
    Block("", 0, 0, Modifier().Size(30));
  }));
  // Without a frame the window's position is also that of its content.
  window_root.setWindowFlag(Qt::FramelessWindowHint);
  window_root.setGeometry(QRect(QPoint(240, 130), QSize(100, 80)));
  window_root.show();
  const auto reported = [&] {
    // Compared with where Qt now finds the root, not with the place that was asked for, so a
    // window system that puts the window somewhere else does not fail the test.
    const QPoint origin = window_root.mapToGlobal(QPoint());
    // An origin of 0, 0 is not accepted, since the offset could match it simply because neither
    // has been given a place yet.
    return origin != QPoint() && offset.SnapshotValue() == Offset(origin.x(), origin.y());
  };
  for (const QPoint place : {QPoint(310, 170), QPoint(150, 90)}) {
    window_root.move(place);
    EXPECT_TRUE(WaitUntil(reported)) << "moved to " << place.x() << ", " << place.y();
  }
}

TEST_F(ViewRootTest, DestroyingIsDeferredAndOffersTheTreeToItsDestructor) {
  const auto tree = Show([] {}).AsWeak();
  int offers = 0;
  bool deleted = false;
  // Counts the offer and returns false, as the counter starts at 0 and goes up.
  root().SetViewRootDestructor([&](ViewRoot*) { return ++offers < 0; });
  QObject::connect(&root(), &QObject::destroyed, [&] { deleted = true; });
  root().hide();
  DestroyZXView(&root());
  // DestroyZXView has returned but the tree still lives, for the deletion waits for the event
  // loop, which Settle runs. Code that destroys a page can thus finish its own work on it first.
  EXPECT_TRUE(tree);
  Settle();
  EXPECT_FALSE(tree);
  EXPECT_EQ(offers, 1);
  EXPECT_TRUE(deleted);
}

// A shown tree belongs to its widget; freeing it all the same takes it from the widget, which then
// neither shows it nor frees it again as it goes.
TEST_F(ViewRootTest, FreeingAShownTreeTakesItFromItsWidget) {
  const auto tree = Show([] { Block("", 10, 10); }).AsWeak();
  ZXFree(tree.get());
  EXPECT_FALSE(tree);
  EXPECT_EQ(root().view_root(), nullptr);
  // The widget is still shown and now has no tree, so this paint has to cope with a null
  // view_root().
  root().repaint();
  Settle();
}

// Lends the tests a reader's view of the page. NodeAt and Named both go through RootInterface,
// which turns accessibility on and settles, so each search starts from an up-to-date tree.
class AccessibilityTest : public QtViewTest {
 protected:
  // The clock is advanced by this much after a change, before a test reads what depends on it: the
  // state of a node or the recorded events.
  static constexpr int kSemanticsDelayMs = 100;

  // As the gallery has it, so that every control takes the keyboard.
  AccessibilityTest() { Configure({.clickable_focusable = true}); }
  // The configuration belongs to the shared runtime and not to a page, so it is put back to the
  // default here, or later tests would inherit focusable controls.
  ~AccessibilityTest() override { Configure({}); }
  static void Configure(const ViewConfiguration& configuration) {
    Runtime::SharedInstance()->SetViewConfiguration(configuration);
  }

  // Settling runs whatever work is pending, and that may announce things. A test that counts
  // announcements therefore calls this, directly or through Named, before it empties its list.
  QAccessibleInterface* RootInterface() {
    root().accessibilityActiveChanged(true);
    Settle();
    return QAccessible::queryAccessibleInterface(&root());
  }
  QAccessibleInterface* NodeAt(QPoint position) {
    // Qt's childAt takes screen coordinates, so the position within the root is mapped first.
    const QPoint global = root().mapToGlobal(position);
    return RootInterface()->childAt(global.x(), global.y());
  }
  // The first node with that name or, for a field, that value, walking the tree as a reader does.
  QAccessibleInterface* Named(const QString& name) {
    // A std::function, captured by reference, lets the lambda call itself. Each child is compared
    // before its own children are searched, so a control is found ahead of the text inside it that
    // bears the same name.
    const std::function<QAccessibleInterface*(QAccessibleInterface*)> find =
        [&](QAccessibleInterface* node) -> QAccessibleInterface* {
      for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->text(QAccessible::Name) == name || child->text(QAccessible::Value) == name)
          return child;
        if (QAccessibleInterface* found = find(child)) return found;
      }
      return nullptr;
    };
    QAccessibleInterface* node = find(RootInterface());
    // ADD_FAILURE does not end the test, so the caller goes on with the null that is returned.
    if (!node) ADD_FAILURE() << "no node named " << name.toStdString();
    return node;
  }
};

TEST_F(AccessibilityTest, TheRootListsItsTopLevelNodesInOrder) {
  Show([] {
    ZXColumn([] {
      for (const char* text : {"one", "two", "three"})
        Block("", 40, 20, Modifier().SemanticsText(text));
    });
  });
  QAccessibleInterface* root_interface = RootInterface();
  // Ends the test on a wrong count, so the loop never follows a child that is not there.
  ASSERT_EQ(root_interface->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* node = root_interface->child(i);
    EXPECT_EQ(node->text(QAccessible::Name), QStringList({"one", "two", "three"})[i]);
    EXPECT_EQ(root_interface->indexOfChild(node), i);
    EXPECT_EQ(node->parent(), root_interface);
  }
  // An index one past the last child gives null.
  EXPECT_EQ(root_interface->child(3), nullptr);
}

TEST_F(AccessibilityTest, TheRootIsNamedAfterItsWindowNotItsClass) {
  Show([] { Block("", 40, 20, Modifier().SemanticsText("one")); });
  root().window()->setWindowTitle("Notes");
  EXPECT_EQ(RootInterface()->text(QAccessible::Name), "Notes");
  // A name set on the widget itself wins over the title of its window, which is still "Notes"
  // here.
  root().setAccessibleName("Editor");
  EXPECT_EQ(RootInterface()->text(QAccessible::Name), "Editor");
}

TEST_F(AccessibilityTest, ControlsSayWhatTheyAreAndHold) {
  Show([] {
    ZXColumn([] {
      ZXButton([](const auto&) { ZXText("Save"); }, [](View*) {});
      ZXTextField(TextFieldState::Create("Ada"), TextFieldModifier().SemanticsHints("Your name"));
      ZXTextField(TextFieldState::Create("secret"),
                  TextFieldModifier()
                      .KeyboardOptions(KeyboardOptions::Of(KeyboardType::kPassword))
                      .SemanticsHints("Password"));
      ZXLinearProgressIndicator(3u, 10u, ProgressIndicatorModifier().Size(100, 10));
      ZXColumn(ColumnModifier()
                   .SemanticsRole(SemanticsRole::kAlert)
                   .SemanticsText("Delete the draft?")
                   .ContentDescription("This cannot be undone."),
               [] { ZXButton([](const auto&) { ZXText("Cancel"); }, [](View*) {}); });
    });
  });
  // The first node so named, above the text that it takes the name from.
  QAccessibleInterface* button = Named("Save");
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->text(QAccessible::Name), "Save");
  EXPECT_TRUE(button->state().focusable);

  QAccessibleInterface* name = Named("Your name");
  EXPECT_EQ(name->role(), QAccessible::EditableText);
  EXPECT_EQ(name->text(QAccessible::Value), "Ada");
  EXPECT_TRUE(name->state().focusable);
  QAccessibleInterface* password = Named("Password");
  EXPECT_EQ(password->role(), QAccessible::EditableText);
  EXPECT_THAT(password->text(QAccessible::Value).toStdString(), testing::Not(HasSubstr("secret")));

  // The indicator was given no name to search for, so it is found by its place: fourth in the
  // column, after the button and the two fields.
  QAccessibleInterface* progress = RootInterface()->child(3);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->role(), QAccessible::ProgressBar);
  ASSERT_NE(progress->valueInterface(), nullptr);
  EXPECT_EQ(progress->valueInterface()->currentValue().toDouble(), 3);
  EXPECT_EQ(progress->valueInterface()->maximumValue().toDouble(), 10);

  // A reader says what an alert asks before the answer that takes the focus.
  QAccessibleInterface* alert = Named("Delete the draft?");
  EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
  EXPECT_EQ(alert->text(QAccessible::Description), "This cannot be undone.");
  EXPECT_EQ(Named("Cancel")->parent(), alert);
}

TEST_F(AccessibilityTest, ActionsFocusAndPressTheirViews) {
  int presses = 0;
  Show([&] {
    ZXColumn([&] {
      Block("", 40, 20, Modifier().SemanticsText("Add").Clickable([&] { ++presses; }));
      Block("", 40, 20, Modifier().SemanticsText("Plain"));
    });
  });
  QAccessibleInterface* add = Named("Add");
  ASSERT_NE(add->actionInterface(), nullptr);
  EXPECT_THAT(add->actionInterface()->actionNames(),
              testing::UnorderedElementsAre(QAccessibleActionInterface::pressAction(),
                                            QAccessibleActionInterface::setFocusAction()));
  // A view that can be neither pressed nor focused has no action interface at all, rather than one
  // with an empty list of names, so callers have to check for null.
  EXPECT_EQ(Named("Plain")->actionInterface(), nullptr);

  add->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  Advance(kSemanticsDelayMs);
  EXPECT_TRUE(add->state().focused);
  // Focusing a clickable view must not press it as well.
  EXPECT_EQ(presses, 0);
  add->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The press handler has run by the time doAction returns, so no time is advanced here, unlike
  // for the focused state above.
  EXPECT_EQ(presses, 1);
}

// A reader's action runs client code twice, the focus handlers and then the press, and either may
// close the page; nothing of it is touched afterwards.
TEST_F(AccessibilityTest, AnActionMayDeleteTheRootFromEitherHandler) {
  enum class Closer { kPress, kFocusBeforeAPress, kFocusAlone };
  for (const Closer closer : {Closer::kPress, Closer::kFocusBeforeAPress, Closer::kFocusAlone}) {
    SCOPED_TRACE(static_cast<int>(closer));
    QPointer<ZXQtViewRoot> page;
    int presses = 0;
    Show([&] {
      Block("", 40, 20,
            Modifier()
                .SemanticsText("Add")
                .OnFocusEvent([&](const FocusState& state) {
                  if (state.IsFocused() && closer != Closer::kPress) delete page.data();
                })
                .Clickable([&] {
                  ++presses;
                  if (closer == Closer::kPress) delete page.data();
                }));
    });
    QAccessibleInterface* add = Named("Add");
    ASSERT_NE(add, nullptr);
    // Set after Named, which settles the page and looks at its nodes. Until then page is null, and
    // a handler that ran early would delete null, which does nothing.
    page = &root();
    add->actionInterface()->doAction(closer == Closer::kFocusAlone
                                         ? QAccessibleActionInterface::setFocusAction()
                                         : QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_TRUE(page.isNull());
    // A press gives the view the focus first. When the focus handler closes the page, the press
    // handler is not reached and the count stays 0; it is 1 when the press handler itself closes
    // it.
    EXPECT_EQ(presses, closer == Closer::kPress ? 1 : 0);
  }
}

// A reader works on its own time, and may edit through a field's node after the field has gone,
// before the node goes with it.
TEST_F(AccessibilityTest, AReadersEditOfAFieldThatHasGoneIsIgnored) {
  const auto state = TextFieldState::Create("Ada");
  const ZXMutableValue<bool> shown(true);
  Show([&] {
    ZXIf(shown, [&] {
      ZXTextField(state, TextFieldModifier().SemanticsHints("Your name").Size(200, 30));
    });
  });
  QAccessibleInterface* field = Named("Your name");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->editableTextInterface(), nullptr);
  shown.Set(false);
  Settle();
  // Carries out the deletions that were put off with deleteLater(), so that the line edit is
  // really gone and not merely waiting to go.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(root().findChild<QLineEdit*>(), nullptr);
  // The node has outlived its field, which is the state that the calls below need.
  ASSERT_TRUE(field->isValid());

  field->editableTextInterface()->insertText(0, "x");
  field->editableTextInterface()->deleteText(0, 1);
  EXPECT_EQ(field->textInterface()->text(0, -1), "");
  // The text belongs to the state, which outlives the field, so an edit that still got through
  // would show here as a changed "Ada".
  EXPECT_EQ(state->CollectTextAsStr().SnapshotValue(), "Ada");
}

TEST_F(AccessibilityTest, AChangeAnnouncesTheNameOfThatNodeAlone) {
  const ZXMutableValue<std::string> typed("A");
  Show([&] {
    ZXColumn([&] {
      for (const char* text : {"one", "two", "three"})
        Block("", 40, 20, Modifier().SemanticsText(text));
      Block("", 40, 20, Modifier().SemanticsText(typed));
    });
  });
  RootInterface();
  // Drops whatever was announced while the tree was built and accessibility was turned on, so that
  // the list holds the effect of the one change.
  g_new_names.clear();
  typed.Set("Ad");
  Advance(kSemanticsDelayMs);
  EXPECT_THAT(g_new_names, ElementsAre("Ad"));
}

TEST_F(AccessibilityTest, NodesFollowTheSemanticsOfTheirViews) {
  const ZXMutableValue<bool> checked(false);
  View* box = nullptr;
  Show([&] {
    // Covers the same corner as the check box, which is built later and lies on top. The point 5,
    // 5 thus finds the box first and this block once the box is freed.
    Block("", 200, 200, Modifier().ContentDescription("behind"));
    box = &Block("", 40, 20,
                 Modifier()
                     .SemanticsRole(SemanticsRole::kCheckBox)
                     .SemanticsText("Agree")
                     .SemanticsChecked(checked));
  });
  QAccessibleInterface* node = NodeAt({5, 5});
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::CheckBox);
  EXPECT_EQ(node->text(QAccessible::Name), "Agree");
  EXPECT_EQ(node->rect(), QRect(root().mapToGlobal(QPoint()), QSize(40, 20)));
  // The role alone brings no actions: this check box has no click handler and takes no focus.
  EXPECT_EQ(node->actionInterface(), nullptr);

  g_state_changes = 0;
  checked.Set(true);
  Advance(kSemanticsDelayMs);
  EXPECT_TRUE(node->state().checked);
  EXPECT_EQ(g_state_changes, 1);

  // Freeing the view takes its node with it, so the pointer may not be used after that. The id can
  // still be looked up and gives null once the node has gone.
  const QAccessible::Id id = QAccessible::uniqueId(node);
  ZXFree(box);
  Advance(kSemanticsDelayMs);
  EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
  ASSERT_NE(NodeAt({5, 5}), nullptr);
  EXPECT_EQ(NodeAt({5, 5})->text(QAccessible::Name), "behind");
}

TEST_F(AccessibilityTest, CheckingOneRadioButtonAnnouncesBothThatChanged) {
  const ZXMutableValue<int> chosen(0);
  Show([&] {
    ZXColumn([&] {
      for (int i = 0; i < 3; ++i) {
        Block("", 40, 20,
              Modifier()
                  .SemanticsRole(SemanticsRole::kRadioButton)
                  .SemanticsText(std::to_string(i))
                  .SemanticsCheckable(true)
                  .SemanticsChecked(chosen.Map([i](int value) { return value == i; })));
      }
    });
  });
  RootInterface();
  g_checks_changed.clear();
  chosen.Set(2);
  Advance(kSemanticsDelayMs);
  // Going from 0 to 2 turns button 0 off and button 2 on. Button 1 is false both before and after,
  // so it is not announced although its mapped value was worked out again.
  EXPECT_THAT(g_checks_changed, testing::UnorderedElementsAre("0", "2"));
  EXPECT_FALSE(Named("0")->state().checked);
  EXPECT_TRUE(Named("2")->state().checked);
}

TEST_F(AccessibilityTest, NodesAreReadInTheOrderOfTheirViewsAndWithoutAreaAreHidden) {
  const ZXMutableValue<bool> message(false);
  const ZXMutableValue<Dp> height(Dp(20));
  Show([&] {
    ZXColumn([&] {
      // Absent at first and so built last, yet it comes first in the column. Reading by age
      // instead of by place would put "Saved" after "Name".
      ZXIf(message, [] { Block("", 40, 20, Modifier().SemanticsText("Saved")); });
      Block("", 40, 20, Modifier().SemanticsText("Name"));
      ZXBox(BoxModifier().Width(40).Height(height).SemanticsText("Notes"), [] {});
    });
  });
  const auto names = [&] {
    QStringList read;
    for (int i = 0; i < RootInterface()->childCount(); ++i) {
      // Nodes without area stay among the root's children and are only marked invisible, so they
      // are filtered out here as a reader would do.
      if (!RootInterface()->child(i)->state().invisible)
        read << RootInterface()->child(i)->text(QAccessible::Name);
    }
    return read;
  };
  EXPECT_EQ(names(), QStringList({"Name", "Notes"}));
  message.Set(true);
  height.Set(Dp(0));
  Advance(kSemanticsDelayMs);
  EXPECT_EQ(names(), QStringList({"Saved", "Name"}));
}

TEST_F(AccessibilityTest, WhatAListScrollsOutOfViewIsNotShowing) {
  Show([] {
    ZXVerticalScrollView(ScrollViewModifier().Size(40, 50).ScrollbarMode(ScrollbarMode::kNever),
                         [] {
                           ZXColumn([] {
                             for (const char* text : {"one", "two", "three", "four"})
                               Block("", 40, 20, Modifier().SemanticsText(text));
                           });
                         });
  });
  // The list shows 50 of the 80 that its four rows take. The third row spans 40 to 60 and still
  // shows by half, while the fourth starts at 60 and lies wholly outside.
  for (const auto& [name, showing] :
       {std::pair{"one", true}, {"two", true}, {"three", true}, {"four", false}}) {
    SCOPED_TRACE(name);
    QAccessibleInterface* node = Named(name);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->state().offscreen, !showing);
    // Scrolled away is not the same as hidden: a node out of view stays open to a reader, who may
    // move on to it.
    EXPECT_FALSE(node->state().invisible);
  }
}

TEST_F(AccessibilityTest, AFieldIsReadAndEditedThroughItsNodeAlone) {
  const auto state = TextFieldState::Create("Ada");
  Show([&] { ZXTextField(state, TextFieldModifier().SemanticsHints("Your name").Size(200, 30)); });
  QAccessibleInterface* field = Named("Your name");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->textInterface(), nullptr);
  EXPECT_EQ(field->textInterface()->text(0, -1), "Ada");
  EXPECT_EQ(field->textInterface()->characterCount(), 3);
  // The edit that does the work is not a second object that a reader finds.
  for (QLineEdit* edit : root().findChildren<QLineEdit*>()) {
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(edit);
    // Qt may give no interface for the inner edit or one that is not valid; either keeps a reader
    // from finding the field twice.
    EXPECT_TRUE(!inner || !inner->isValid());
  }

  ASSERT_NE(field->editableTextInterface(), nullptr);
  g_text_changes.clear();
  field->editableTextInterface()->insertText(3, " Lovelace");
  Advance(kSemanticsDelayMs);
  EXPECT_EQ(state->CollectTextAsStr().SnapshotValue(), "Ada Lovelace");
  // The space lies at 3 and "Lovelace" starts at 4, so the range 4 to 8, its end excluded, holds
  // "Love".
  EXPECT_EQ(field->textInterface()->text(4, 8), "Love");
  // One event with the inserted part alone; the "Ada" that was there before is not announced
  // again.
  EXPECT_THAT(g_text_changes, ElementsAre(" Lovelace"));
  field->textInterface()->setCursorPosition(2);
  EXPECT_EQ(field->textInterface()->cursorPosition(), 2);
}

TEST_F(AccessibilityTest, APasswordIsHeardByItsLengthAlone) {
  const auto state = TextFieldState::Create("secret");
  Show([&] {
    ZXTextField(state, TextFieldModifier()
                           .KeyboardOptions(KeyboardOptions::Of(KeyboardType::kPassword))
                           .SemanticsHints("Password")
                           .Size(200, 30));
  });
  QAccessibleInterface* password = Named("Password");
  ASSERT_NE(password, nullptr);
  EXPECT_TRUE(password->state().passwordEdit);
  ASSERT_NE(password->textInterface(), nullptr);
  EXPECT_EQ(password->textInterface()->characterCount(), 6);
  // The text has the password's length but none of its letters, and a single "s" would give away
  // that the letters come through.
  EXPECT_THAT(password->textInterface()->text(0, -1).toStdString(), testing::Not(HasSubstr("s")));

  g_text_changes.clear();
  password->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  Advance(kSemanticsDelayMs);
  Type("xy");
  PressKey(Qt::Key_Backspace);
  // Six letters, two typed and one taken back leave 7, so an end of 8 lies past the text. The
  // range is cut to what is there, and the field is emptied.
  password->editableTextInterface()->deleteText(0, 8);
  Advance(kSemanticsDelayMs);
  EXPECT_EQ(state->CollectTextAsStr().SnapshotValue(), "");
  // Two insertions for the typed letters, one removal for the Backspace and one for the rest. Each
  // is announced without its letters, whether they were typed now or there from the start.
  ASSERT_EQ(g_text_changes.size(), 4u);
  for (const QString& change : g_text_changes) {
    for (const char* secret : {"s", "e", "c", "r", "t", "x", "y"})
      EXPECT_FALSE(change.contains(secret)) << change.toStdString();
  }
  // The last removal still tells its length, the 7 characters that were left.
  EXPECT_EQ(g_text_changes.back().size(), 7);
}

TEST_F(AccessibilityTest, AControlThatAppearsWithTheFocusSaysSo) {
  const ZXMutableValue<bool> open(false);
  Show([&] {
    ZXIf(open, [] {
      const auto requester = FocusRequester::Create();
      ZXButton(
          ButtonModifier().FocusRequester(requester), [](const auto&) { ZXText("Cancel"); },
          [](View*) {});
      // The request is posted, not made at once, since the button is only now being built.
      requester->PostRequestFocus();
    });
  });
  RootInterface();
  g_focused.clear();
  open.Set(true);
  Advance(kSemanticsDelayMs);
  // Asking for the interface once more, after the focus has been announced, would bring out a
  // second announcement of the same focus.
  RootInterface();
  ASSERT_TRUE(Named("Cancel")->state().focused);
  EXPECT_THAT(g_focused, ElementsAre("Cancel"));
}

// Keys go back to the root for a moment when they leave a field. A reader must not hear that as
// a focus on the window, before each control the keys go on to.
TEST_F(AccessibilityTest, KeysThatLeaveAFieldAreHeardOnWhereTheyGoAlone) {
  Show([] {
    ZXColumn([] {
      for (const char* hint : {"Your name", "Six digits"}) {
        ZXTextField(TextFieldState::Create(""),
                    TextFieldModifier().SemanticsHints(hint).Size(200, 30));
      }
      ZXButton([](const auto&) { ZXText("Save"); }, [](View*) {});
    });
  });
  // Gives the root a name of its own, so that a focus wrongly announced on it would stand in the
  // list as "Notes" ahead of the control.
  root().window()->setWindowTitle("Notes");
  Named("Your name")->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  Advance(kSemanticsDelayMs);
  ASSERT_TRUE(Named("Your name")->state().focused);

  for (const char* next : {"Six digits", "Save"}) {
    SCOPED_TRACE(next);
    // Emptied for each step, so that the focus on the control before does not count against the
    // next one.
    g_focused.clear();
    PressKey(Qt::Key_Tab);
    Advance(kSemanticsDelayMs);
    ASSERT_TRUE(Named(next)->state().focused);
    EXPECT_THAT(g_focused, ElementsAre(next));
  }
  // The root that holds the keys is still the window's own, as a reader finds it.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&root())->text(QAccessible::Name), "Notes");
  EXPECT_TRUE(RootInterface()->isValid());
}

TEST(EmbeddingTest, AStandAloneHostGetsALogDirectory) {
  InitializeForQt(/*stand_alone=*/true);
  base::log::SetLogDir("");
  EXPECT_TRUE(util::file::IsDirectory(util::file::GetHomeDir() + "/.zxui-qt/logs"));
}

TEST(EmbeddingTest, ContextMenuGeneratorsAreAskedUntilOneShowsAMenu) {
  // Static, so that the lambdas below can use it without a capture; only a lambda without captures
  // turns into the plain function pointer that a generator is.
  static std::string asked;
  // Each generator adds its letter first and then tests the string, which can no longer be empty.
  // This one therefore returns false and the next one true.
  const auto declines = +[](ZXQtEditContextMenuHost*) { return (asked += 'd').empty(); };
  const auto shows = +[](ZXQtEditContextMenuHost*) { return !(asked += 's').empty(); };
  for (const auto generator : {declines, shows, declines, shows})
    AddEditContextMenuGenerator(generator);
  ShowEditContextMenu(nullptr);
  // Asked in the order they were added: the first declines, the second shows a menu, and the other
  // two are not asked.
  EXPECT_EQ(std::exchange(asked, ""), "ds");
  RemoveEditContextMenuGenerator(shows);
  ShowEditContextMenu(nullptr);
  // Removing a generator takes out both of its entries. Had one been left, an "s" would stand in
  // the result.
  EXPECT_EQ(std::exchange(asked, ""), "dd");
  // The list of generators is shared by the whole program, so the test leaves none of its own
  // behind.
  RemoveEditContextMenuGenerator(declines);
}

TEST(EmbeddingTest, TheBuiltInResourcesAreThere) {
  QFile sheet(":/qss/application");
  ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
  EXPECT_THAT(sheet.readAll().toStdString(), HasSubstr("default__button"));
  // A renderer that could not load its image has no such default size, so this shows that the file
  // is there and can be read as SVG.
  EXPECT_EQ(QSvgRenderer(QString(":/images/magnifier")).defaultSize(), QSize(25, 24));
}

}  // namespace
}  // namespace kelmar::test
