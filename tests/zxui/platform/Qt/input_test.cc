/*
 * Sends mouse, wheel, touch and key input to a Qt window and checks who receives it: the toolkit's
 * view tree, a native widget embedded in it, or a nested root. The tests build a small tree,
 * inject input at window coordinates, and compare the events or presses noted by handlers and
 * probe widgets. Many of them concern native widgets, which must take the mouse exactly where
 * their layer is drawn, through clips, offsets and translations. The last ones cover key delivery,
 * cursor shapes and the conversion of Qt's key codes.
 */
#include <QKeyEvent>
#include <QTest>

#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/focus/zx_focus_requester_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_focus_target_modifier_element.h"
#include "framework/zxui/foundation/focus/zx_key_input_modifier_element.h"
#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "framework/zxui/foundation/interaction/zx_clickable_modifier.h"
#include "framework/zxui/foundation/view/zx_input_mode.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "probe_widget.h"
#include "support/qt/qt_view_test.h"
#include "zxui/platform/Qt/src/runtime/input/zx_qt_key_event.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerEventType;

ModifierObject OnClick(std::function<void()> on_click) {
  return Chain(std::make_unique<ClickableModifierElement>(true, std::move(on_click)));
}

class InputTest : public QtViewTest {
 protected:
  // A view that fills the root and notes its pointer events.
  void ShowListener() {
    Show([this] {
      Block("", 400, 300,
            Chain(std::make_unique<PointerInputModifierElement>(
                "listener", PointerInputHandler(
                                [this](PointerEvent& event, PointerEventPass pass, const ZXPSize&) {
                                  // The handler is called for several passes of one event. Keeping
                                  // the main pass alone notes each event once.
                                  if (pass == PointerEventPass::Main) events_.push_back(event);
                                }))));
    });
  }

  std::vector<PointerEventType> TakeTypes() {
    std::vector<PointerEventType> types;
    // The exchange empties the list, so the next check sees only what arrives after this call.
    for (const PointerEvent& event : std::exchange(events_, {})) types.push_back(event.type);
    return types;
  }

  std::vector<PointerEvent> events_;
};

TEST_F(InputTest, ThePointerIsFollowedFromAPressInsideToItsReleaseOutside) {
  ShowListener();
  // Outside the root, so nothing may arrive. The move that follows crosses the edge and has to
  // begin with an Enter.
  MoveMouse({-10, 50});
  EXPECT_THAT(TakeTypes(), IsEmpty());
  MoveMouse({30, 40});
  EXPECT_EQ(TakeTypes().at(0), Enter);

  Press({30, 40});
  // The list was emptied above, so a press brings exactly one event, with no extra move or enter
  // before it.
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].changes.at(0).id, 4276195341u);
  EXPECT_EQ(events_[0].GetPosition(), Offset(30, 40));
  EXPECT_TRUE(events_[0].buttons.IsPrimaryPressed());
  // A press inside holds the pointer: the move and the release outside still arrive, and the Exit
  // is put off until after the release.
  MoveMouse({-10, 40});
  Release({-10, 40});
  EXPECT_THAT(TakeTypes(),
              ElementsAre(PointerEventType::Press, Move, PointerEventType::Release, Exit));
}

TEST_F(InputTest, WheelStepsAndModifiersArriveConverted) {
  ShowListener();
  MoveMouse({30, 40});
  keyboard_modifiers_ = Qt::ControlModifier | Qt::ShiftModifier;
  Wheel({30, 40}, {0, 120});
  EXPECT_EQ(events_.back().type, Scroll);
  // Qt reports a turn away from the user as positive, while the tree expects a scroll towards the
  // top to be negative, so the sign is turned round.
  EXPECT_EQ(events_.back().changes.at(0).scroll_delta, Offset(0, -120));
  EXPECT_EQ(events_.back().keyboard_modifiers.mask(), 33u);
}

TEST_F(InputTest, NothingArrivesWhileAContextMenuIsShowing) {
  ShowListener();
  root().MarkContextMenuShowing(true);
  Click({30, 40});
  EXPECT_THAT(TakeTypes(), IsEmpty());
}

TEST_F(InputTest, ANativeWidgetGetsOnceWhatTheTreeLetsThrough) {
  NativeLeaf* leaf = nullptr;
  int clicks = 0;
  Show([&] {
    // The padding puts the widget at (100, 50). The block made after it covers the root up to x =
    // 120 and so overlaps the widget's first 20 columns.
    leaf = &ZXMake<NativeLeaf>(Modifier().Padding(100, 50, 0, 0));
    Block("cover", 120, 100, OnClick([&] { ++clicks; }));
  });
  // Lies on both. The block on top handles the click, so the widget must not see it.
  Click({110, 60});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(leaf->probe().presses, IsEmpty());

  // Beyond the block, so only the widget is hit, at (130 - 100, 60 - 50) = (30, 10).
  Click({130, 60});
  // Even with this set, the widget must note the next press once and not twice.
  leaf->probe().wants_copies = true;
  Click({140, 60});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(leaf->probe().presses, ElementsAre(QPoint(30, 10), QPoint(40, 10)));
}

TEST_F(InputTest, ANativeWidgetOutOfSightTakesNoClicks) {
  // A translation by 1000 puts the widget far below the root. It starts there, is brought in, and
  // is sent away again, so both directions of the change are covered.
  const ZXMutableValue<Dp> y(1000);
  NativeLeaf* leaf = nullptr;
  Show([&] { leaf = &ZXMake<NativeLeaf>(Modifier().TranslateY(y)); });
  // Each click has its own position, so the one press that is noted tells which click got through.
  Click({5, 5});
  y.Set(0);
  Click({6, 6});
  y.Set(1000);
  Click({7, 7});
  EXPECT_THAT(leaf->probe().presses, ElementsAre(QPoint(6, 6)));
}

// A box 50 high clips a column that a spacer pushes the widget down in. Below the clip the widget
// is inside the root, under the block that follows the box, and takes none of its clicks.
TEST_F(InputTest, ANativeWidgetThatAClipHidesTakesNoClicks) {
  NativeLeaf* leaf = nullptr;
  BlockView* spacer = nullptr;
  Show([&] {
    ZXColumn([&] {
      Stack(
          "clip",
          [&] {
            ZXColumn(ColumnModifier().WrapContentHeight(Alignment::Top(), /*unbounded=*/true), [&] {
              spacer = &Block("spacer", 10, 0);
              leaf = &ZXMake<NativeLeaf>();
            });
          },
          Modifier().Size(Dp(100), Dp(50)).ClipToBounds());
      Block("after", 100, 100);
    });
  });
  Click({5, 5});
  // The spacer pushes the widget down to y = 60, past the clip's end at 50. The two clicks that
  // follow lie where the widget would be if it were not clipped.
  spacer->Resize({10, 60});
  // The new size has to be laid out before the next click, or the widget would still be in its old
  // place.
  Settle();
  Click({5, 65});
  Click({5, 95});
  spacer->Resize({10, 5});
  Settle();
  // With a spacer of 5 the widget is visible again and starts at y = 5, so this lands at (5, 5) in
  // it, like the first click.
  Click({5, 10});
  EXPECT_THAT(leaf->probe().presses, ElementsAre(QPoint(5, 5), QPoint(5, 5)));
}

// A widget lies where its layer draws it, whatever moves the layer on the way: an offset of its
// own or of a container, inside a clip or of the clip itself, offsets that add up, and one on top
// of a layout's translation. A click on what is drawn lands in the widget, at the same place in it.
TEST_F(InputTest, ANativeWidgetTakesClicksWhereItsLayerDrawsIt) {
  // Every case adds up to this point: the padding gives (50, 50) and the moves under test give
  // (20, 30) together, as (10, 10), (5, 12) and (5, 8) do where offsets add up.
  const QPoint drawn_at(70, 80);
  struct Case {
    const char* name;
    // Takes the pointer by reference because the widget exists only once the content runs inside
    // Show.
    std::function<void(NativeLeaf*&)> content;
  };
  const auto at = [](Modifier modifier, std::function<void()> content) {
    Stack("", std::move(content), std::move(modifier));
  };
  const auto padded = [](std::function<void()> content) {
    Stack("", std::move(content), Modifier().Padding(50, 50, 0, 0));
  };
  const Case cases[] = {
      {"its own offset",
       [&](NativeLeaf*& leaf) {
         padded([&] { leaf = &ZXMake<NativeLeaf>(Modifier().Offset(20, 30)); });
       }},
      {"a container's offset",
       [&](NativeLeaf*& leaf) {
         padded([&] { at(Modifier().Offset(20, 30), [&] { leaf = &ZXMake<NativeLeaf>(); }); });
       }},
      {"an offset inside a clip",
       [&](NativeLeaf*& leaf) {
         padded([&] {
           at(Modifier().Size(Dp(200), Dp(150)).ClipToBounds(),
              [&] { leaf = &ZXMake<NativeLeaf>(Modifier().Offset(20, 30)); });
         });
       }},
      {"a clip that is moved",
       [&](NativeLeaf*& leaf) {
         padded([&] {
           at(Modifier().Offset(20, 30).Size(Dp(200), Dp(150)).ClipToBounds(),
              [&] { leaf = &ZXMake<NativeLeaf>(); });
         });
       }},
      {"offsets that add up",
       [&](NativeLeaf*& leaf) {
         padded([&] {
           at(Modifier().Offset(10, 10), [&] {
             at(Modifier().Offset(5, 12),
                [&] { leaf = &ZXMake<NativeLeaf>(Modifier().Offset(5, 8)); });
           });
         });
       }},
      {"an offset on a translation",
       [&](NativeLeaf*& leaf) {
         padded([&] {
           at(Modifier().Translate(Dp(10), Dp(10)),
              [&] { leaf = &ZXMake<NativeLeaf>(Modifier().Offset(10, 20)); });
         });
       }},
  };
  for (const Case& test : cases) {
    NativeLeaf* leaf = nullptr;
    Show([&] { test.content(leaf); });
    // The drawing is checked first and ends the test if it is wrong, because the widget's position
    // and the click are judged by it.
    ASSERT_EQ(Pixel(drawn_at + QPoint(5, 5)), Qt::green) << test.name;
    EXPECT_EQ(leaf->widget().pos(), drawn_at) << test.name;
    Click(drawn_at + QPoint(5, 5));
    EXPECT_THAT(leaf->probe().presses, ElementsAre(QPoint(5, 5))) << test.name;
  }
}

// An offset of the layer changes only its properties, a layout's translation moves it within a
// clip as a list scrolls; the widget follows either way, step by step.
TEST_F(InputTest, ANativeWidgetFollowsAMoveThatComesAfterItWasShown) {
  for (const bool by_offset : {true, false}) {
    const ZXMutableValue<Dp> x(0);
    NativeLeaf* leaf = nullptr;
    Show([&] {
      // The clip starts at (50, 50) and is 200 wide, so the widget's corner stays within it at
      // each step.
      Stack(
          "clip",
          [&] {
            Stack(
                "moved", [&] { leaf = &ZXMake<NativeLeaf>(); },
                by_offset ? Modifier().Offset(x, Dp(0)) : Modifier().Translate(x, Dp(0)));
          },
          Modifier().Padding(50, 50, 0, 0).Size(Dp(200), Dp(150)).ClipToBounds());
    });
    for (const int step : {10, 25, 40}) {
      x.Set(Dp(step));
      // Each click is placed relative to the step, so a widget that follows notes (5, 5) three
      // times. One that lags behind would note a larger x or nothing at all.
      const QPoint drawn_at(50 + step, 50);
      ASSERT_EQ(Pixel(drawn_at + QPoint(5, 5)), Qt::green) << by_offset << " " << step;
      EXPECT_EQ(leaf->widget().pos(), drawn_at) << by_offset << " " << step;
      Click(drawn_at + QPoint(5, 5));
    }
    // The presses are compared after the last step, which also shows that no click was lost or
    // delivered twice along the way.
    EXPECT_THAT(leaf->probe().presses, ElementsAre(QPoint(5, 5), QPoint(5, 5), QPoint(5, 5)))
        << by_offset;
  }
}

// A box 50 high clips a widget that moves 20 down in it, onto another widget drawn below the box.
// The mouse reaches the clipped widget only where it is seen, and the other one where the clip
// hides the first, although the first lies over it; moved back, the first takes all of its part
// again.
TEST_F(InputTest, APartlyClippedWidgetLeavesTheMouseToWhatIsDrawnWhereItIsHidden) {
  for (const bool by_offset : {true, false}) {
    const ZXMutableValue<Dp> y(0);
    NativeLeaf* below = nullptr;
    NativeLeaf* clipped = nullptr;
    Show([&] {
      // Made first, so the clipped widget lies over it. The padding starts it at y = 50, right
      // where the clip ends.
      below = &ZXMake<NativeLeaf>(Modifier().Padding(0, 50, 0, 0));
      Stack(
          "clip",
          [&] {
            clipped = &ZXMake<NativeLeaf>(by_offset ? Modifier().Offset(Dp(0), y)
                                                    : Modifier().Translate(Dp(0), y));
          },
          Modifier().Size(Dp(100), Dp(50)).ClipToBounds());
    });
    Click({5, 45});
    y.Set(Dp(20));
    ASSERT_EQ(Pixel({5, 60}), Qt::green) << by_offset;
    // The same point as before the move, now 20 nearer to the widget's top, so it is noted as (5,
    // 25).
    Click({5, 45});
    // Hidden by the clip for the first widget, so the one below gets it, at 60 - 50 = 10 from its
    // own top.
    Click({5, 60});
    y.Set(Dp(0));
    Click({5, 45});
    EXPECT_THAT(clipped->probe().presses, ElementsAre(QPoint(5, 45), QPoint(5, 25), QPoint(5, 45)))
        << by_offset;
    EXPECT_THAT(below->probe().presses, ElementsAre(QPoint(5, 10))) << by_offset;
  }
}

TEST_F(InputTest, ANestedRootGetsWhatTheOuterOneLeavesAndStillWorksOnItsOwn) {
  std::vector<std::string> clicks;
  // Only 50 wide, while the inner root covers 100 x 100 from the same corner. The strip up to x =
  // 50 belongs to both.
  Show([&] { Block("", 50, 300, OnClick([&] { clicks.push_back("outer"); })); });
  ZXQtViewRoot inner;
  inner.SetViewRoot(&ZXViewRoot({.native_view_root = &inner}, [&] {
    Block("", 100, 100, OnClick([&] { clicks.push_back("inner"); }));
  }));
  inner.MarkCreated();
  root().AddSubView(&inner, -1);
  inner.setGeometry(0, 0, 100, 100);

  // On both, where the outer tree handles it first. The next click, at x = 70, misses the outer
  // block and is left to the inner root.
  Click({20, 20});
  Click({70, 20});
  EXPECT_THAT(clicks, ElementsAre("outer", "inner"));

  // Without a parent the inner root becomes a window of its own and has to take its clicks
  // directly.
  inner.setParent(nullptr);
  inner.move(600, 100);
  inner.show();
  // The click is sent to the native window, which has to be on the screen before it can receive
  // one.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&inner));
  QTest::mouseClick(inner.windowHandle(), Qt::LeftButton, {}, {20, 20});
  EXPECT_THAT(clicks, ElementsAre("outer", "inner", "inner"));
}

TEST_F(InputTest, AClickMayDeleteTheRoot) {
  bool closed = false;
  Show([&] {
    Block("", 50, 50, OnClick([&] {
            closed = true;
            // Closes the view from inside its own click handler, while the click is still being
            // delivered. The mouse move below then arrives when the root is already gone.
            Close();
          }));
  });
  Click({20, 20});
  MoveMouse({25, 25});
  EXPECT_TRUE(closed);
}

TEST_F(InputTest, ATouchAndAMouseSwitchTheInputMode) {
  ZXValue<InputMode> mode;
  Show([&] {
    // Read inside the content and kept as an observable value, so later switches can be seen
    // through it without building the tree again.
    mode = InputModeManager::CurrentInputMode();
    Block("", 400, 300);
  });
  root().setAttribute(Qt::WA_AcceptTouchEvents);
  static QPointingDevice* const screen = QTest::createTouchDevice();
  // The sequence object is a temporary and sends its points when it is destroyed, so the press and
  // the release are two separate events.
  QTest::touchEvent(window().windowHandle(), screen).press(0, {50, 50});
  QTest::touchEvent(window().windowHandle(), screen).release(0, {50, 50});
  EXPECT_EQ(mode.SnapshotValue(), InputMode::Touch);
  Click({60, 60});
  EXPECT_EQ(mode.SnapshotValue(), InputMode::NonTouch);
}

TEST_F(InputTest, AKeyReachesTheTreeOnceAndThenTheWidgetUnlessItWasHandled) {
  std::vector<KeyCode> keys;
  const auto on_key = [&](const KeyEvent& event) {
    // Releases are passed over, so each key appears once.
    if (event.type == KeyEventType::kKeyDown) keys.push_back(event.key_code);
    // Only Tab counts as handled. It must stop at the tree, while Q has to go on to the widget.
    return event.key_code == KeyCode::kTab;
  };
  const auto requester = FocusRequester::Create();
  Show([&] {
    Block(
        "", 50, 50,
        Chain(std::make_unique<KeyInputEventModifierElement>(nullptr, on_key),
              std::make_unique<FocusRequesterModifierElement>(requester),
              std::make_unique<FocusTargetModifierElement>(std::function<ZXObservableObject()>())));
  });
  ASSERT_TRUE(requester->RequestFocus());
  ProbeWidget widget;
  root().AddSubView(&widget, -1);
  // The root keeps the focus, and Qt's keys go to the widget.
  widget.grabKeyboard();
  // Backtab reaches the tree as Tab and is therefore handled. The widget notes Q alone.
  PressKey(Qt::Key_Backtab);
  PressKey(Qt::Key_Q);
  widget.releaseKeyboard();
  EXPECT_THAT(keys, ElementsAre(KeyCode::kTab, KeyCode::kQ));
  EXPECT_THAT(widget.keys, ElementsAre(Qt::Key_Q));
}

// Holds back each key that the system delivers to a window and posts a copy of it to the window,
// as Qt's accessibility bridge does while a screen reader listens. A bridge that lets the key
// through as well shows that the tree takes each key once.
class KeyHoldingBridge final : public QObject {
 public:
  explicit KeyHoldingBridge(bool lets_through) : lets_through_(lets_through) {
    // A filter on the application sees events before their receivers do. Qt removes it when this
    // object is destroyed, so the bridge acts only within its scope.
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Posted copies are not spontaneous and pass here. Without that check each copy would be held
    // and posted again without end.
    if (!key || !event->spontaneous() || !watched->isWindowType()) return false;
    const auto& held = *static_cast<QKeyEvent*>(event);
    // The event queue takes ownership of the copy, which keeps the native codes and the text of
    // the original.
    QCoreApplication::postEvent(
        watched, new QKeyEvent(held.type(), held.key(), held.modifiers(), held.nativeScanCode(),
                               held.nativeVirtualKey(), held.nativeModifiers(), held.text(),
                               held.isAutoRepeat(), held.count()));
    // True stops the original, leaving the copy alone to arrive. False lets both arrive, and the
    // tree must then recognise the second as the same key.
    return !lets_through_;
  }

 private:
  const bool lets_through_;
};

TEST_F(InputTest, KeysHeldBackForAScreenReaderReachTheTreeOnceAndNothingElseDoes) {
  std::vector<KeyCode> keys;
  const auto requester = FocusRequester::Create();
  Show([&] {
    Block(
        "", 50, 50,
        Chain(std::make_unique<KeyInputEventModifierElement>(nullptr,
                                                             [&](const KeyEvent& event) {
                                                               if (event.type ==
                                                                   KeyEventType::kKeyDown)
                                                                 keys.push_back(event.key_code);
                                                               return true;
                                                             }),
              std::make_unique<FocusRequesterModifierElement>(requester),
              std::make_unique<FocusTargetModifierElement>(std::function<ZXObservableObject()>())));
  });
  ASSERT_TRUE(requester->RequestFocus());
  for (const bool lets_through : {false, true}) {
    SCOPED_TRACE(lets_through ? "the key goes through as well" : "the key is held back");
    keys.clear();
    {
      const KeyHoldingBridge bridge(lets_through);
      // The two spaces are separate presses of the same key. Both have to arrive, so dropping
      // repeats by key code alone would not do.
      PressKey(Qt::Key_Tab);
      PressKey(Qt::Key_Space);
      PressKey(Qt::Key_Space);
      PressKey(Qt::Key_Escape);
    }
    // What the application sends itself is not the user's.
    QKeyEvent own(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
    // Sent directly, with no key from the system that it could be a copy of. It must not appear
    // among the keys.
    QCoreApplication::sendEvent(&root(), &own);
    Settle();
    EXPECT_THAT(keys,
                ElementsAre(KeyCode::kTab, KeyCode::kSpace, KeyCode::kSpace, KeyCode::kEscape));
  }
}

TEST_F(InputTest, CursorShapesReachTheWidget) {
  Show([] {});
  root().SetCursorShape(Cursor(Cursor::Shape::kDragMove));
  EXPECT_EQ(root().cursor().shape(), Qt::DragMoveCursor);
  root().SetCursorShape(Cursor(static_cast<Cursor::Shape>(23)));
  EXPECT_EQ(root().cursor().shape(), Qt::DragMoveCursor);
}

TEST(KeyEventTest, QtKeysGetTheToolkitsCodes) {
  const auto convert = [](int key, Qt::KeyboardModifiers modifiers = {}) {
    return ToKeyEvent(QKeyEvent(QEvent::KeyPress, key, modifiers));
  };
  // Return and Enter share a code, and Backtab has that of Tab. Keys that have no code of their
  // own in the toolkit, such as F13 or the letter 0xE9, keep Qt's number.
  const std::pair<int, int> codes[] = {{Qt::Key_Q, 1045},          {Qt::Key_F12, 1142},
                                       {Qt::Key_Return, 1066},     {Qt::Key_Enter, 1066},
                                       {Qt::Key_Backtab, 1061},    {Qt::Key_7, 1014},
                                       {Qt::Key_F13, Qt::Key_F13}, {0xE9, 0xE9}};
  for (const auto& [key, code] : codes)
    EXPECT_EQ(static_cast<int>(convert(key).key_code), code) << key;
  // The modifier tells the keypad's 7 from the one in the digit row, because Qt uses the same key
  // for both.
  EXPECT_EQ(convert(Qt::Key_7, Qt::KeypadModifier).key_code, KeyCode::kKeypad7);
  // Qt reports Shift+Tab as Backtab, so the event has Shift even though the modifiers passed in do
  // not.
  EXPECT_EQ(convert(Qt::Key_Backtab, Qt::ControlModifier).modifiers, KeyModifiers::kShift);

  std::set<KeyCode> cyrillic;
  for (const int letter : {0x425, 0x426, 0x42A}) cyrillic.insert(convert(letter).key_code);
  // Three letters have to give three codes; any two that fell together would make the set smaller.
  EXPECT_EQ(cyrillic.size(), 3u);
  // The set is ordered, so its first element is the smallest: when that lies above Key_unknown,
  // all of them do and cannot be mistaken for one of Qt's named keys.
  EXPECT_GT(static_cast<int>(*cyrillic.begin()), Qt::Key_unknown);
}

}  // namespace
}  // namespace kelmar::test
