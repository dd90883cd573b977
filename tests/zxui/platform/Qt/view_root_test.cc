#include <QFile>
#include <QSvgRenderer>

#include "base/file.h"
#include "framework/zxui/foundation/view/zx_lifecycle.h"
#include "framework/zxui/foundation/view/zx_view_tree_owner.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "support/log_capture.h"
#include "support/qt/qt_view_test.h"

static int g_state_changes = 0;

// Takes the place of Qt's function, which drops every event unless a screen reader is running.
Q_DECL_EXPORT void QAccessible::updateAccessibility(QAccessibleEvent* event) {
  if (event->type() == QAccessible::StateChanged) ++g_state_changes;
}

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::HasSubstr;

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
  owner.AddCallback(&log);
  Advance(5);
  owner.AddCallback(&log);
  root().RequestFrame();
  EXPECT_EQ(scheduler_.PendingCount(), 1u);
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
      count += event->type() == QEvent::Paint;
      return false;
    }
    int count = 0;
  } paints;
  root().installEventFilter(&paints);
  std::vector<int> paints_before;
  FrameLog log;
  log.after_paint = [&] { paints_before.push_back(paints.count); };

  owner.AddPostFrameCallback(&log);
  Settle();
  owner.AddPostFrameCallback(&log);
  block->Recolor(Color::Red());
  Settle();
  EXPECT_THAT(paints_before, ElementsAre(0, 1));
}

TEST_F(ViewRootTest, TheLifecycleFollowsTheWindowStepByStep) {
  ZXValue<LifecycleState> state;
  Build([&] { state = ZXGetLifecycleState(); });
  std::vector<int> states;
  state.AsObserver([&](LifecycleState now) { states.push_back(static_cast<int>(now)); }, true);
  ShowWindow();
  window().hide();
  EXPECT_THAT(states, ElementsAre(2, 3, 4, 3, 2));

  const LogCapture log;
  root().MarkCreated();
  EXPECT_THAT(log.Errors(), ElementsAre("view root is already in state(2)"));
}

TEST_F(ViewRootTest, AFillingPageFollowsItsWindow) {
  Show([] { Block("", 0, 0, Modifier().FillMaxSize()); });
  EXPECT_EQ(root().ContentSize(), kRootSize);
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
  EXPECT_EQ(widget.ContentSize(), QSize(250, 150));
}

TEST_F(ViewRootTest, WithoutTheMeasuredCacheTheContentDecides) {
  BlockView* block = nullptr;
  Build([&] { block = &Block("", 120, 70); });
  root().SetNoMeasuredCache(true);
  ShowWindow();
  EXPECT_EQ(root().size(), QSize(120, 70));
  block->Resize({450, 90});
  Settle();
  EXPECT_EQ(root().size(), QSize(450, 90));

  root().SetNoMeasuredCache(false);
  ResizeRoot({200, 200});
  EXPECT_EQ(root().ContentSize(), QSize(200, 90));
}

TEST_F(ViewRootTest, TheTreeLearnsItsDensityAndItsPlaceOnTheScreen) {
  ZXValue<Offset> offset;
  Show([&] {
    offset = ZXGetViewRootScreenOffset();
    Block("", 0, 0, Modifier().Size(30));
  });
  window().move(200, 100);
  EXPECT_TRUE(
      WaitUntil([&] { return offset.SnapshotValue() == Offset(200 + kMargin, 100 + kMargin); }));
  root().OnScaleChanged(2, 2);
  Settle();
  EXPECT_EQ(root().ContentSize(), QSize(60, 60));
}

TEST_F(ViewRootTest, DestroyingIsDeferredAndOffersTheTreeToItsDestructor) {
  const auto tree = Show([] {}).AsWeak();
  int offers = 0;
  bool deleted = false;
  root().SetViewRootDestructor([&](ViewRoot*) { return ++offers < 0; });
  QObject::connect(&root(), &QObject::destroyed, [&] { deleted = true; });
  root().hide();
  DestroyZXView(&root());
  EXPECT_TRUE(tree);
  Settle();
  EXPECT_FALSE(tree);
  EXPECT_EQ(offers, 1);
  EXPECT_TRUE(deleted);
}

class AccessibilityTest : public QtViewTest {
 protected:
  static constexpr int kSemanticsDelayMs = 100;

  QAccessibleInterface* NodeAt(QPoint position) {
    Settle();
    const QPoint global = root().mapToGlobal(position);
    return QAccessible::queryAccessibleInterface(&root())->childAt(global.x(), global.y());
  }
};

TEST_F(AccessibilityTest, NodesFollowTheSemanticsOfTheirViews) {
  const ZXMutableValue<bool> checked(false);
  View* box = nullptr;
  Show([&] {
    Block("", 200, 200, Modifier().ContentDescription("behind"));
    box = &Block("", 40, 20,
                 Modifier()
                     .SemanticsRole(SemanticsRole::kCheckBox)
                     .SemanticsText("Agree")
                     .SemanticsChecked(checked));
  });
  root().accessibilityActiveChanged(true);
  QAccessibleInterface* node = NodeAt({5, 5});
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::CheckBox);
  EXPECT_EQ(node->text(QAccessible::Name), "Agree");
  EXPECT_EQ(node->rect(), QRect(root().mapToGlobal(QPoint()), QSize(40, 20)));
  EXPECT_EQ(node->actionInterface(), nullptr);

  g_state_changes = 0;
  checked.Set(true);
  Advance(kSemanticsDelayMs);
  EXPECT_TRUE(node->state().checked);
  EXPECT_EQ(g_state_changes, 1);

  const QAccessible::Id id = QAccessible::uniqueId(node);
  ZXFree(box);
  Advance(kSemanticsDelayMs);
  EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
  ASSERT_NE(NodeAt({5, 5}), nullptr);
  EXPECT_EQ(NodeAt({5, 5})->text(QAccessible::Name), "behind");
}

TEST(EmbeddingTest, AStandAloneHostGetsALogDirectory) {
  InitializeForQt(/*stand_alone=*/true);
  base::log::SetLogDir("");
  EXPECT_TRUE(util::file::IsDirectory(util::file::GetHomeDir() + "/.zxui-qt/logs"));
}

TEST(EmbeddingTest, ContextMenuGeneratorsAreAskedUntilOneShowsAMenu) {
  static std::string asked;
  const auto declines = +[](ZXQtEditContextMenuHost*) { return (asked += 'd').empty(); };
  const auto shows = +[](ZXQtEditContextMenuHost*) { return !(asked += 's').empty(); };
  for (const auto generator : {declines, shows, declines, shows})
    AddEditContextMenuGenerator(generator);
  ShowEditContextMenu(nullptr);
  EXPECT_EQ(std::exchange(asked, ""), "ds");
  RemoveEditContextMenuGenerator(shows);
  ShowEditContextMenu(nullptr);
  EXPECT_EQ(std::exchange(asked, ""), "dd");
  RemoveEditContextMenuGenerator(declines);
}

TEST(EmbeddingTest, TheBuiltInResourcesAreThere) {
  QFile sheet(":/qss/application");
  ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
  EXPECT_THAT(sheet.readAll().toStdString(), HasSubstr("default__button"));
  EXPECT_EQ(QSvgRenderer(QString(":/images/magnifier")).defaultSize(), QSize(25, 24));
}

}  // namespace
}  // namespace kelmar::test
