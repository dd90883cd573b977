/*
 * Drives pointer events through small view trees and checks which nodes get them, in what order
 * and with what local coordinates. Most tests mount a tree with Show, attach probes that write
 * entries through Note, send input and compare Journal() with the expected text. Reading the
 * journal also empties it, so an expectation covers just the events since the previous read, and a
 * bare Journal() call discards setup noise. The first and last tests need no tree: they call the
 * node parent and the event type directly.
 */
#include <array>

#include "support/headless/input_test.h"
#include "support/log_capture.h"
#include "zxui/foundation/pointer/zx_pointer_input_node.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using Pass = PointerEventPass;
using Type = PointerEventType;

TEST(PointerInputNodeTest, ANodeOfAnotherParentOrOfNoChainIsRefusedAndReported) {
  const auto unmounted = std::make_shared<PointerInputModifierNode>("unmounted", nullptr);
  PointerInputNodeParent parent;
  PointerInputNodeParent other;
  const LogCapture log;
  // The log capture is already running, so the null chain is reported here, yet a child is still
  // created: the parent holds one child at the end. Removing it through a parent that never held
  // it must log an error and leave the real parent unchanged.
  const PointerInputNode& child = parent.FindOrAddChild(unmounted);
  other.RemoveDetachedChild(&child);
  EXPECT_THAT(log.Errors(), testing::ElementsAre(
                                "null chain", "RemoveDetachedChild() called with invalid child"));
  EXPECT_EQ(parent.children().size(), 1u);
}

class PointerDispatchTest : public InputTest {
 protected:
  // Notes "name:Type" in the Main pass.
  Modifier Probe(const std::string& name, Modifier chain = {}) {
    // The handler outlives this call, so the name is captured by value. The event type's number
    // indexes kTypes, so the strings must keep the enum's order; at() throws for a number past the
    // last one. Noting one pass keeps it to one entry per event.
    return std::move(chain).OnPointerInput(name, [=, this](PointerEvent& event, Pass pass, auto) {
      constexpr std::array kTypes{"Cancel", "Press", "Release", "Move", "Enter", "Exit", "Scroll"};
      if (pass == Pass::Main) Note(name + ":" + kTypes.at(static_cast<size_t>(event.type)));
    });
  }

  // Notes "name", the pass and the local position for one type of event.
  Modifier PassProbe(const std::string& name, Type type) {
    return Modifier().OnPointerInput(name, [=, this](PointerEvent& event, Pass pass, auto) {
      if (event.type != type) return;
      // The pass number picks a letter from the literal: 0 gives I, 1 gives M, 2 gives F. The x
      // coordinate is cut to an integer, so probe "o" at x = 25 in the first pass notes "oI25".
      Note(name + "IMF"[static_cast<int>(pass)] + std::to_string(static_cast<int>(event.GetX())));
    });
  }

  // Returns just the press entries: the journal is read before the release, and the release's own
  // entries are thrown away. The release must still be sent, or the pointer would stay down for
  // the next tap. Entries left unread before the call would show up in the result.
  std::string Tap(Offset position) {
    Touch(Type::Press, {{1, position}});
    std::string pressed = Journal();
    Touch(Type::Release, {{1, position, false}});
    Journal();
    return pressed;
  }

  Cursor::Shape CursorAt(Offset position) {
    MoveMouse(position);
    // A root without a cursor counts as showing the default one, so callers need not tell the two
    // apart.
    return native_root_.cursor.value_or(Cursor()).shape;
  }
};

TEST_F(PointerDispatchTest, APressGoesInOutAndInAgainWithLocalPositions) {
  Show([&] {
    At(10, 0, [&] {
      Stack(
          "outer", [&] { At(20, 0, [&] { Block("inner", 50, 50, PassProbe("i", Type::Press)); }); },
          PassProbe("o", Type::Press));
    });
  });
  const LogCapture log;
  // The outer node starts at x = 10 and the inner one 20 further in, so x = 35 is 25 for "o" and
  // 35 - 10 - 20 = 5 for "i". The first and last passes run from outer to inner, the middle one
  // from inner to outer.
  const ProcessPointerEventResult result = Press({35, 5});
  EXPECT_EQ(Journal(), "oI25 iI5 iM5 oM25 oF25 iF5");
  EXPECT_TRUE(result.dispatched_to_handler);
  EXPECT_FALSE(result.any_change_consumed);
  EXPECT_TRUE(log.Contains("root: [Press] "));
  EXPECT_TRUE(log.Contains(" (35, 5): i#"));
}

TEST_F(PointerDispatchTest, TheTopmostShownSiblingIsHitUpToItsFarEdges) {
  View* top = nullptr;
  Show([&] {
    Block("below", 100, 100, Probe("below"));
    top = &Block("top", 50, 50, Probe("top"));
    // This block is the last sibling and covers the others, but it has no pointer handler, so it
    // must not keep events from them.
    Block("deaf", 100, 100);
  });
  EXPECT_EQ(Tap({0, 0}), "top:Press");
  // Far edges are exclusive: x = 50 is already outside the 50 wide "top" and falls through to
  // "below", and y = 100 is outside all the blocks.
  EXPECT_EQ(Tap({50, 10}), "below:Press");
  EXPECT_EQ(Tap({10, 100}), "");
  top->MarkMaintainSize(true);
  top->MarkHidden(true);
  EXPECT_EQ(Tap({0, 0}), "below:Press");
}

TEST_F(PointerDispatchTest, AnOverhangingChildIsHitOnlyIfItsParentAcceptsThat) {
  const auto tap_overhang = [&](Modifier parent) {
    Show([&] {
      Block("page", 200, 200, Probe("page"));
      Stack(
          "parent",
          [&] {
            // The shift puts the 20 wide child at x = 50 to 70, beyond its parent. The child
            // carries the flag in both runs, which shows that its own flag is not enough. With the
            // parent's flag, x = 55 reaches the child, while x = 35 lies in the gap before it and
            // still goes to "page".
            Block("child", 20, 20,
                  Probe("child", Modifier().AcceptOutOfBoundsHits().TranslateX(50)));
          },
          std::move(parent));
    });
    return Tap({55, 5}) + "," + Tap({35, 5});
  };
  EXPECT_EQ(tap_overhang(Modifier()), "page:Press,page:Press");
  EXPECT_EQ(tap_overhang(Modifier().AcceptOutOfBoundsHits()), "child:Press,page:Press");
}

TEST_F(PointerDispatchTest, APressedPointerStaysWithItsNodeAndHoverFollowsAfterwards) {
  Show([&] {
    Block("a", 50, 50, Probe("a"));
    At(50, 0, [&] { Block("b", 50, 50, Probe("b")); });
  });
  MoveMouse({10, 10});
  EXPECT_EQ(Journal(), "a:Enter");
  Press({10, 10});
  MoveMouse({70, 10});
  Release({70, 10});
  // While pressed, "a" keeps getting the moves, even at x = 70 over "b". The release ends that
  // hold and brings the Exit, but "b" is entered only by the next move, which goes to x = 71 so
  // that it is not a repeat.
  EXPECT_EQ(Journal(), "a:Press a:Move a:Release a:Exit");
  MoveMouse({71, 10});
  MoveMouse({10, 10});
  LeaveRoot();
  EXPECT_EQ(Journal(), "b:Enter b:Exit a:Enter a:Exit");
}

TEST_F(PointerDispatchTest, ARepeatedMoveIsDroppedWithoutDelayingTheExit) {
  Show([&] { Block("a", 50, 50, Probe("a")); });
  MoveMouse({10, 10});
  EXPECT_FALSE(MoveMouse({10, 10}).dispatch_ran);
  MoveMouse({70, 10});
  EXPECT_EQ(Journal(), "a:Enter a:Exit");
}

// The node that the pointer leaves serves the next one it enters: "a"'s serves "c" here.
TEST_F(PointerDispatchTest, ANodeLeftBehindServesTheNextWithoutTiesToTheFirst) {
  const auto token = std::make_shared<int>();
  Show([&] {
    Block("a", 50, 50, Probe("a").OnPointerInput("a held", [token](auto&&...) {}));
    At(50, 0, [&] { Block("b", 50, 50, Probe("b")); });
    At(100, 0, [&] { Block("c", 50, 50, Probe("c")); });
  });
  MoveMouse({10, 10});
  MoveMouse({60, 10});
  MoveMouse({110, 10});
  EXPECT_EQ(Journal(), "a:Enter a:Exit b:Enter b:Exit c:Enter");
  ZXFree(Find("a"));
  // The handler's lambda holds a copy of the token, so a count of 1 proves that freeing "a"
  // destroyed the handler, although the node that once served "a" now serves "c". The move that
  // follows shows that "c" was not cancelled along with it.
  EXPECT_EQ(token.use_count(), 1);
  MoveMouse({111, 10});
  MoveMouse({10, 10});
  EXPECT_EQ(Journal(), "c:Move c:Exit");
  MoveMouse({60, 10});
  ZXFree(Find("b"));
  EXPECT_EQ(Journal(), "b:Enter b:Cancel");
}

TEST_F(PointerDispatchTest, EachNodeSeesOnlyItsOwnPointers) {
  std::vector<size_t> counts;
  const auto count = [&](PointerEvent& event, auto) {
    counts.push_back(event.changes.size());
    return false;
  };
  Show([&] {
    Stack(
        "both",
        [&] {
          Block("a", 50, 50, Modifier().OnPointerEvent("a", Type::Move, count));
          At(50, 0, [&] { Block("b", 50, 50, Modifier().OnPointerEvent("b", Type::Move, count)); });
        },
        Modifier().OnPointerEvent("both", Type::Move, count));
  });
  Touch(Type::Press, {{1, {10, 10}}});
  // The second press lists pointer 1 again because it is still down. In the move, "a" and "b" get
  // one change each and their common parent gets both, after its children: 1, 1, 2.
  Touch(Type::Press, {{1, {10, 10}}, {2, {60, 10}}});
  Touch(Type::Move, {{1, {12, 10}}, {2, {62, 10}}});
  EXPECT_THAT(counts, testing::ElementsAre(1, 1, 2));
}

TEST_F(PointerDispatchTest, ANodeUnmountedMidGestureIsCancelledAtOnce) {
  Show([&] { Block("a", 50, 50, PassProbe("a", Type::Cancel)); });
  Press({10, 10});
  ZXFree(Find("a"));
  // The Cancel arrives during the free, in all three passes, and carries x = 0, not the pressed x
  // = 10. The later release then has no node left to go to.
  EXPECT_EQ(Journal(), "aI0 aM0 aF0");
  EXPECT_TRUE(Release({10, 10}).hit_path_was_empty);
}

TEST_F(PointerDispatchTest, APlatformCancelOrAPressElsewhereCancelsTheGesture) {
  Show([&] {
    Block("a", 50, 50, Probe("a"));
    At(50, 0, [&] { Block("b", 50, 50, Probe("b")); });
  });
  Touch(Type::Press, {{1, {10, 10}}});
  Touch(Type::Cancel, {});
  Touch(Type::Move, {{1, {11, 10}}});
  EXPECT_EQ(Journal(), "a:Press a:Cancel a:Move");

  MoveMouse({10, 10});
  Journal();
  // The mouse jumps from "a" to "b" with no move between, so "a" gets a Cancel instead of an Exit,
  // and it comes before the Press of "b".
  Press({60, 10});
  EXPECT_EQ(Journal(), "a:Cancel b:Press");
}

TEST_F(PointerDispatchTest, AnEventLetInByAHandlerLeavesTheOuterOneIntact) {
  Show([&] {
    Stack(
        "outer",
        [&] {
          Block("inner", 50, 50,
                Modifier().OnPointerEvent("menu", Type::Release, [&](PointerEvent& event, auto) {
                  // Sends a second event while the release is still being dispatched. The pointer
                  // leaves the tree, so the outer node sees its Exit before the Release, and the
                  // release event held here must keep its type and position.
                  MoveMouse({300, 300});
                  EXPECT_EQ(event.type, Type::Release);
                  EXPECT_EQ(event.GetX(), 10);
                  return false;
                }));
        },
        Probe("outer"));
  });
  Click(Offset(10, 10));
  EXPECT_EQ(Journal(), "outer:Enter outer:Press outer:Exit outer:Release");
  MoveMouse({10, 10});
  Click(Offset(10, 10));
  EXPECT_EQ(Journal(), "outer:Enter outer:Press outer:Exit outer:Release");
}

TEST_F(PointerDispatchTest, AHandlerMayFreeTheWholeTree) {
  Show([&] {
    // The click fires during the release and takes the tree down, so "outer" ends with a Cancel
    // and never sees the Release.
    Stack(
        "outer", [&] { Block("close", 50, 50, Modifier().Clickable([&] { Close(); })); },
        Probe("outer"));
  });
  Click(Offset(10, 10));
  EXPECT_EQ(Journal(), "outer:Enter outer:Press outer:Cancel");
}

TEST_F(PointerDispatchTest, ADragThatMovesTheWindowStillSeesThePointerMove) {
  Offset moved;
  Show([&] {
    Block("a", 50, 50, Modifier().OnPointerEvent("a", Type::Move, [&](PointerEvent& event, auto) {
      moved = event.changes[0].position - event.changes[0].previous_position;
      return false;
    }));
  });
  Press({10, 10});
  native_root_.MoveOnScreen({5, 0});
  MoveMouse({12, 10});
  // The pointer goes from 10 to 12 inside the window while the window itself moves by 5, so the
  // distance on screen is 2 + 5 = 7.
  EXPECT_EQ(moved, Offset(7, 0));
}

TEST_F(PointerDispatchTest, TheInnermostHoveredCursorShows) {
  using Shape = Cursor::Shape;
  const ZXMutableValue<Shape> outer(Shape::kPointingHand);
  Show([&] {
    Stack(
        "outer",
        [&] { At(50, 0, [] { Block("inner", 50, 50, Modifier().CursorShape(Shape::kIBeam)); }); },
        Modifier().CursorShape(outer));
  });
  EXPECT_EQ(CursorAt({10, 10}), Shape::kPointingHand);
  EXPECT_EQ(CursorAt({60, 10}), Shape::kIBeam);
  EXPECT_EQ(CursorAt({10, 10}), Shape::kPointingHand);
  EXPECT_EQ(CursorAt({300, 10}), Shape::kArrow);

  CursorAt({60, 10});
  // The inner cursor is showing, so this change stays hidden until "inner" is freed. Then the
  // outer cursor must appear with its latest value and without a mouse move, and further changes
  // to it show at once.
  outer.Set(Shape::kWait);
  EXPECT_EQ(native_root_.cursor->shape, Shape::kIBeam);
  ZXFree(Find("inner"));
  EXPECT_EQ(native_root_.cursor->shape, Shape::kWait);
  outer.Set(Shape::kCross);
  EXPECT_EQ(native_root_.cursor->shape, Shape::kCross);
}

TEST(PointerEventTest, ReadsItsVariantFormAndSharesConsumptionWithCopies) {
  const VariantMap change{{"id", 7}, {"pressed", true}, {"position", Offset(3, 4).ToVariant()}};
  PointerEvent event = PointerEvent::From(VariantMap{
      {"type", 1}, {"buttons", 2}, {"keyboard_modifiers", 32}, {"changes", VariantArray{change}}});
  EXPECT_EQ(event.type, Type::Press);
  EXPECT_EQ(event.GetPosition(), Offset(3, 4));
  EXPECT_TRUE(event.buttons.IsSecondaryPressed() && event.keyboard_modifiers.IsShiftPressed());
  EXPECT_TRUE(event.InitialPointerChangedToPressed());

  // Consuming a copy must count for the original too: the press no longer passes as unconsumed,
  // but it does when a consumed one is asked for.
  event.changes[0].CopyWith({}, {}).Consume();
  EXPECT_FALSE(event.InitialPointerChangedToPressed());
  EXPECT_TRUE(event.InitialPointerChangedToPressed(PointerEvent::Require::Consumed));
  EXPECT_FALSE(PointerEvent::CreateCancelEvent(0).AllPointersChangedToReleased());
}

}  // namespace
}  // namespace kelmar::test
