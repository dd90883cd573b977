/*
 * Builds small view trees whose modifier chains hold mutable values, changes those values or the
 * native root, and checks what is drawn, reported or walked afterwards. A chain reads from the
 * outside in: an element given earlier to Chain encloses the later ones, so an early shift or
 * inset moves what follows it. Counters on the blocks and on the native root show how little work
 * a change caused, besides its result. Drawn rects reflect a value as soon as it is set, while
 * callbacks for a changed layout are read after Settle. Several callbacks capture locals of their
 * test or free views while the tree is calling them, so the order of arming, detaching and closing
 * matters.
 */
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/modifier/zx_bring_into_view_elements.h"
#include "framework/zxui/foundation/modifier/zx_draw_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_layer_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_placement_elements.h"
#include "framework/zxui/foundation/modifier/zx_semantics_element.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/modifier/zx_window_insets.h"
#include "layout_probes.h"
#include "support/log_capture.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::IsEmpty;

// Fills its area, less its value on every side.
template <typename Element>
auto Fill(ZXValue<double> margin = 0.0) {
  return std::make_unique<Element>("fill", margin, [](Canvas& canvas, Rect area, const Variant& v) {
    canvas.DrawRect(Paint(), area.Deflate(v.AsDouble()));
  });
}

// The amount goes into both alpha and translation, and the flags choose which of them counts. A
// layer made with kAlpha and 0.25 must therefore fade without moving by 0.25.
auto Layer(LayerPropertyFlags flags, ZXValue<double> amount = 1.0) {
  const auto to_properties = [](double value) {
    return RenderLayerProperties{.alpha = value, .translation_x = value};
  };
  return std::make_unique<SimpleLayerModifierElement>(amount.Map(to_properties), flags);
}

using DrawNodeTest = LayoutTest;

TEST_F(DrawNodeTest, ElementsPaintAroundTheContentOverTheNextNodeInwards) {
  const ZXMutableValue<double> inset(5);
  const ZXMutableValue<double> margin(1);
  Show([&] {
    Block("a", 1, 1,
          Chain(Fill<SimpleDrawBeforeModifierElement>(), Inset(inset),
                Fill<SimpleDrawBehindModifierElement>(margin), Square(20.0)));
  });
  // The rects come in paint order. The square of 20 inside an inset of 5 lies at 5 to 25 in a view
  // of 30. The inner element, less its margin of 1, paints first, then the block itself, and last
  // the outer element, which covers the inset too.
  EXPECT_THAT(DrawnRects(),
              ElementsAre(Rect(6, 6, 24, 24), Rect(5, 5, 25, 25), Rect(0, 0, 30, 30)));

  margin.Set(2);
  EXPECT_EQ(DrawnRects().at(0), Rect(7, 7, 23, 23));
  // A new margin changes what is painted but no size or position, so measuring and placing must
  // not run again.
  EXPECT_EQ(block("a").measures, 1);
  EXPECT_EQ(block("a").placements, 1);

  inset.Set(6);
  // The inset of 6 puts the content at 6 to 26, and the margin of 2 that is still set leaves 8 to
  // 24.
  EXPECT_EQ(DrawnRects().at(0), Rect(8, 8, 24, 24));

  // A pass that leaves everything where it was records nothing.
  const int draws = block("a").draws;
  block("a").MarkContentUpdate();
  Settle();
  EXPECT_EQ(block("a").draws, draws);
}

// An element right over the content, which moves inside the view's layer as well as with it. A
// block draws its own rect beneath the element's.
TEST_F(DrawNodeTest, AnElementOverTheContentFollowsItsMovesAndResizes) {
  const ZXMutableValue<double> gap(0);
  const ZXMutableValue<double> inset(0);
  Show([&] {
    Column("outer", [&] {
      Block("a", 10, 10, Chain(Gap(gap), Inset(inset), Fill<SimpleDrawBehindModifierElement>()));
    });
  });
  // The block's rect and the element's must be equal after every change, or the element has been
  // left behind at an old place or size.
  const auto twice = [](Rect rect) { return ElementsAre(rect, rect); };
  EXPECT_THAT(DrawnRects(), twice(Rect(0, 0, 10, 10)));

  // This moves the content within the view's layer, while the view itself stays where it is.
  inset.Set(2);
  EXPECT_THAT(DrawnRects(), twice(Rect(2, 2, 12, 12)));
  // The gap moves the view down by 5, on top of the inset of 2 that is still set, which gives 7.
  gap.Set(5);
  EXPECT_THAT(DrawnRects(), twice(Rect(2, 7, 12, 17)));
  block("a").Resize({20, 4});
  EXPECT_THAT(DrawnRects(), twice(Rect(2, 7, 22, 11)));
}

TEST_F(DrawNodeTest, AnElementMayWithholdTheContent) {
  Show([] {
    // The third argument draws the content. As it is never called, the block's own rect is missing
    // as well.
    const auto draw_nothing = [](Canvas&, Rect, const DrawFunction&) {};
    Block("a", 10, 10,
          Chain(std::make_unique<DrawModifierElement>("veil", Variant(), draw_nothing)));
  });
  EXPECT_THAT(DrawnRects(), IsEmpty());
}

using LayerNodeTest = LayoutTest;

TEST_F(LayerNodeTest, ElementsShareALayerWhereTheyCan) {
  using enum LayerProperty;
  // Shows a new tree for every chain and counts the layers that the view's render node lists, so
  // the cases below do not influence each other.
  const auto layers_for = [&](ModifierObject modifier) {
    Show([&] { Block("a", 10, 10, std::move(modifier)); });
    return block("a").GetInspectorInfo().Get("render_node").Get("layers").Size();
  };
  // The shift is 0, as what matters is the separate content layer and not a movement.
  const auto scroll = [] { return Shift(0.0, ModifierElement::kContentLayer); };

  // Elements that set different properties fit in one layer.
  EXPECT_EQ(layers_for(Chain(Layer(kAlpha), Layer(kScale))), 1u);
  // The layer already has an alpha, so the second one needs another layer.
  EXPECT_EQ(layers_for(Chain(Layer(kAlpha), Layer(kScale), Layer(kAlpha))), 2u);
  // The last scale joins the layer that the second alpha opened, since that one has no scale yet.
  EXPECT_EQ(layers_for(Chain(Layer(kAlpha), Layer(kScale), Layer(kAlpha), Layer(kScale))), 2u);
  // The alpha lies inside the inset, so it gets a layer of its own beside the view's.
  EXPECT_EQ(layers_for(Chain(Inset(1.0), Layer(kAlpha))), 2u);
  // A content layer comes on top of the view's own layer even when nothing else asks for one.
  EXPECT_EQ(layers_for(Chain(scroll())), 2u);
  // The alpha joins the content layer that the shift has already made.
  EXPECT_EQ(layers_for(Chain(scroll(), Layer(kAlpha))), 2u);
}

TEST_F(LayerNodeTest, ALayerFollowsItsValueAndItsPlaceWithoutBeingRecordedAgain) {
  const ZXMutableValue<double> alpha(0.5);
  const ZXMutableValue<double> shift(0);
  Show([&] { Block("a", 10, 10, Chain(Shift(shift), Layer(LayerProperty::kAlpha, alpha))); });
  EXPECT_EQ(Drawn().back().alpha, 0.5);

  // Both values change before anything is read, and neither may cost a new recording or a new
  // measure.
  alpha.Set(0.25);
  shift.Set(7);
  EXPECT_EQ(Drawn().back().alpha, 0.25);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect(7, 0, 17, 10)));  // Not translated by the value.
  EXPECT_EQ(block("a").draws, 1);
  EXPECT_EQ(block("a").measures, 1);
}

TEST_F(LayerNodeTest, ScrollingAContentLayerTouchesNoChild) {
  const ZXMutableValue<double> shift(0);
  Show([&] {
    Column(
        "list", [] { Block("a", 10, 10); }, Chain(Shift(shift, ModifierElement::kContentLayer)));
  });
  // Taken before the shift and compared after DrawnRects, which shows that the shift has come into
  // effect by then.
  const int redrawn = native_root_.calls.layers_redrawn;
  shift.Set(-4);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect(-4, 0, 6, 10)));
  EXPECT_EQ(native_root_.calls.layers_redrawn, redrawn);
  // The rect of "a" moved from 0 to -4 on the screen, yet "a" was not placed again: its position
  // within the list is unchanged.
  EXPECT_EQ(block("a").placements, 1);
}

TEST_F(LayerNodeTest, AChildsLayerFollowsEveryModifierOfItsParentThatMovesIt) {
  const ZXMutableValue<double> outer(0), middle(0), inner(0), innermost(0);
  Show([&] {
    Column(
        "list", [] { Block("a", 10, 10); },
        Chain(Shift(outer), Shift(middle), Shift(inner), Shift(innermost)));
  });
  // Each shift moves the child by its own amount, however far out it is.
  double step = 0, total = 0;
  for (const auto* shift : {&outer, &middle, &inner, &innermost}) {
    // The shifts set earlier stay, so the totals are 1, 3, 6 and 10. Every amount is different,
    // which tells a shift that was missed from one that was applied twice.
    shift->Set(++step);
    total += step;
    EXPECT_THAT(DrawnRects(), ElementsAre(Rect(total, 0, total + 10, 10))) << "shift " << step;
  }
}

// The -1 is what a consumer reads when there is no provider outside it.
const ModifierLocal<int> kNumber(std::make_shared<int>(-1));

// Notes the number that it is offered, and offers its own.
class Relay : public ModifierElement,
              public ModifierLocalConsumer,
              public SimpleModifierLocalProvider<int> {
 public:
  // The element registers both as consumer and as provider of the same key. It still must not read
  // its own number, only one from further out.
  Relay(int number, std::function<void(int)> on_number)
      : ModifierElement(kPlainElement, kModifierLocalConsumer | kModifierLocalProvider),
        SimpleModifierLocalProvider(&kNumber),
        number_(number),
        on_number_(std::move(on_number)) {}

  void OnModifierLocalsUpdated(ModifierLocalScope& scope) override {
    const auto callback = on_number_;  // It may free this element.
    callback(*scope.Get(kNumber));
  }
  std::shared_ptr<int> Provide() override { return std::make_shared<int>(number_); }

 private:
  int number_;
  std::function<void(int)> on_number_;
};

using ModifierLocalTest = LayoutTest;

TEST_F(ModifierLocalTest, AConsumerReadsTheNearestProviderOutsideItWhileMounted) {
  std::vector<int> seen(4);
  const auto relay = [&](int n) {
    // The callback writes to the slot of its own relay, so seen[n] is the number last offered to
    // relay n.
    return std::make_unique<Relay>(n, [&seen, n](int number) { seen[n] = number; });
  };
  Show([&] {
    Column(
        "outer", [&] { Column("plain", [&] { Block("a", 1, 1, Chain(relay(2))); }); },
        Chain(relay(0), relay(1)));
    Column(
        "other", [] {}, Chain(relay(3)));
  });
  // Relay 0 has no provider outside it, relay 1 reads its neighbour in the same chain, and relay 2
  // reads relay 1 through "plain", which provides nothing. Relay 3 is in a sibling view, which
  // does not count as outside, so it gets the default.
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, -1));

  // Detaching cuts "a" off from the relays of "outer" along with "plain", and its consumer is told
  // the default again.
  View* plain = Find("plain")->Detach();
  EXPECT_EQ(seen[2], -1);
  plain->Attach(Find("other"));
  EXPECT_EQ(seen[2], 3);
  // The callbacks also run on unmount and write to the local seen, so the tree has to be closed
  // while seen still exists.
  Close();
}

TEST_F(ModifierLocalTest, AConsumerMayFreeItsViewWhenItIsUnmounted) {
  View* doomed = nullptr;
  Show([&] {
    // While the tree is mounted, doomed is null and no view is freed. Once it is set, the first
    // relay to be called frees the view, and the exchange keeps the second from freeing it again.
    const auto free_doomed = [&](int) { ZXFree(std::exchange(doomed, nullptr)); };
    Block("a", 1, 1,
          Chain(std::make_unique<Relay>(0, free_doomed), std::make_unique<Relay>(1, free_doomed)));
  });
  // Set only after Show, so that the callbacks act on the unmount and not on the mount.
  doomed = Find("a");
  // The view is freed in the middle of its own Detach, which then has no view to return.
  EXPECT_EQ(Find("a")->Detach(), nullptr);
}

class PlacementTest : public LayoutTest {
 protected:
  template <typename Element>
  auto Report(ZXValue<bool> aware) {
    return std::make_unique<Element>([this](const Rect& rect) { reports_.push_back(rect); }, aware);
  }
  // Settles first, so that a report due from the last change is included, and then empties the
  // list. Each call thus returns only what came since the one before.
  std::vector<Rect> TakeReports() {
    Settle();
    return std::exchange(reports_, {});
  }
  // "a" lies three levels below a view that `shift_` moves.
  void ShowDeep(
      ModifierObject modifier, std::function<void()> content = [] {}) {
    // The builders capture by reference and move the modifier out, so they have to run once,
    // before ShowDeep returns.
    Show([&] {
      Column(
          "moved",
          [&] {
            Column("x", [&] { Column("y", [&] { Column("a", content, std::move(modifier)); }); });
          },
          Chain(Shift(shift_)));
    });
  }

  // Both values are bound into the tree by ShowDeep and Report, so a test changes the shown tree
  // by setting them.
  ZXMutableValue<double> shift_{0};
  ZXMutableValue<bool> aware_{true};
  std::vector<Rect> reports_;
};

TEST_F(PlacementTest, OnPlacedHearsOfAnAncestorsMoveWhileAware) {
  ShowDeep(Chain(Inset(10.0), Report<OnPlacedModifierElement>(aware_), Square(5.0)));
  EXPECT_THAT(TakeReports(), ElementsAre(Rect(10, 10, 15, 15)));
  // Nothing in the chain of "a" changes here; the report comes from a move three levels further
  // up.
  shift_.Set(1);
  EXPECT_THAT(TakeReports(), ElementsAre(Rect(11, 10, 16, 15)));

  aware_.Set(false);
  shift_.Set(2);
  EXPECT_THAT(TakeReports(), IsEmpty());
  // Becoming aware again reports the present place at once. It includes the move to 2 that went
  // unreported meanwhile.
  aware_.Set(true);
  EXPECT_THAT(TakeReports(), ElementsAre(Rect(12, 10, 17, 15)));
}

TEST_F(PlacementTest, AParentAndItsChildAreAwareIndependently) {
  ShowDeep(Chain(Report<OnPlacedModifierElement>(aware_), Square(5.0)),
           [&] { Block("child", 1, 1, Chain(Report<OnPlacedModifierElement>(true))); });
  TakeReports();

  aware_.Set(false);
  shift_.Set(1);
  // The parent is silent, but the child below it still hears of the same move. Its rect is 1 wide,
  // which tells it from the parent's rect of 5.
  EXPECT_THAT(TakeReports(), ElementsAre(Rect(1, 0, 2, 1)));

  aware_.Set(true);
  // When the aware child goes, its parent must stay registered for moves from above, as the next
  // shift shows.
  ZXFree(Find("child"));
  TakeReports();
  shift_.Set(2);
  EXPECT_THAT(TakeReports(), ElementsAre(Rect(2, 0, 7, 5)));
}

TEST_F(PlacementTest, OnPlacedAbsolutelyFollowsTheWindowWithoutAPass) {
  native_root_.MoveOnScreen({100, 100});
  ShowDeep(Chain(Report<OnPlacedAbsolutelyModifierElement>(aware_), Square(5.0)));
  EXPECT_THAT(TakeReports(), ElementsAre(Rect(100, 100, 105, 105)));

  native_root_.MoveOnScreen({105, 107});
  // The same position a second time makes no second report.
  native_root_.MoveOnScreen({105, 107});
  // Checked before TakeReports, whose Settle would run a pending pass. The window's move alone
  // must have produced the report.
  EXPECT_FALSE(native_root_.layout_pending);
  EXPECT_THAT(TakeReports(), ElementsAre(Rect(105, 107, 110, 112)));

  aware_.Set(false);
  native_root_.MoveOnScreen({0, 50});
  EXPECT_THAT(TakeReports(), IsEmpty());
  aware_.Set(true);
  // The window moved while nobody was listening, and the new position is reported on becoming
  // aware.
  EXPECT_THAT(TakeReports(), ElementsAre(Rect(0, 50, 5, 55)));
}

TEST_F(PlacementTest, ViewsMayFreeThemselvesWhenTheWindowMoves) {
  ShowDeep({}, [&] {
    for (const char* tag : {"b", "c", "d"}) {
      const auto leave = [this, tag](const Rect& rect) {
        // The first placement reports a left edge of 0 and frees nothing. The window's move to 5
        // then makes every view free itself while the listeners are being called.
        if (rect.left > 0) ZXFree(Find(tag));
      };
      Block(tag, 1, 1, Chain(std::make_unique<OnPlacedAbsolutelyModifierElement>(leave, true)));
    }
  });
  native_root_.MoveOnScreen({5, 7});
  // A listener that frees its view must not keep the later ones from being called, so all three
  // views are gone.
  EXPECT_EQ(Find("a")->GetChildrenCount(), 0u);
}

TEST_F(PlacementTest, OnSizeChangedReportsOnlyNewSizes) {
  std::vector<double> changed;
  std::vector<double> measured;
  const auto note = [](std::vector<double>& widths, bool only_on_change) {
    return std::make_unique<OnSizeChangedModifierElement>(
        [&widths](ZXPSize size) { widths.push_back(size.width); }, only_on_change);
  };
  Show([&] { Block("a", 1, 1, Chain(note(changed, true), note(measured, false))); });
  for (const double width : {1, 2}) {
    // The first width equals the initial one, so that round measures again without a change: one
    // listener hears 1 and 2, the other 1, 1 and 2. Settling within the loop gives each width a
    // pass of its own.
    block("a").Resize({width, 1});
    Settle();
  }
  EXPECT_THAT(changed, ElementsAre(1, 2));
  EXPECT_THAT(measured, ElementsAre(1, 1, 2));
}

TEST_F(PlacementTest, CoordinatesConvertBothWaysAndOutliveTheirView) {
  std::shared_ptr<LayoutCoordinates> inner;
  native_root_.window_offset = {0, 30};
  native_root_.MoveOnScreen({100, 200});
  shift_.Set(5);
  ShowDeep(Chain(Inset(1.0), std::make_unique<OnSelfPlacedModifierElement>(
                                 [&](const auto& coordinates) { inner = coordinates; })));

  // The shift of 5 and the inset of 1 add up to 6 across, and down there is just the inset.
  EXPECT_EQ(inner->PositionInRoot(), Offset(6, 1));
  // In the window, the root's offset of 30 is added: 1 + 30 = 31.
  EXPECT_EQ(inner->PositionInWindow(), Offset(6, 31));
  // The screen position is that of the root, so the window offset does not enter: 107 - 100 - 6 =
  // 1 and 203 - 200 - 1 = 2.
  EXPECT_EQ(inner->ScreenToLocal({107, 203}), Offset(1, 2));
  // The shift belongs to a view above "x", so only the inset lies between "x" and the inner
  // coordinates.
  EXPECT_EQ(inner->LocalToAncestor(node("x").coordinates().get(), {}), Offset(1, 1));
  // Coordinates that are no ancestor, owned or not, convert to the root.
  EXPECT_EQ(inner->LocalToAncestor(LayoutCoordinates::Create().get(), {}), Offset(6, 1));
  EXPECT_EQ(node("x").coordinates()->LocalToAncestor(inner.get(), {}), Offset(5, 0));
  // The shift lies inside the coordinates of "moved", so seen from there the point is (6, 1),
  // while seen from "x" it is (1, 1).
  EXPECT_EQ(inner->AncestorToLocal(node("moved").coordinates().get(), {6, 1}), Offset());
  EXPECT_EQ(inner->AncestorToLocal(node("x").coordinates().get(), {1, 1}), Offset());
  EXPECT_EQ(inner->AncestorToLocal(LayoutCoordinates::Create().get(), {6, 1}), Offset());

  // The shared pointer keeps the coordinates alive after their view. Detached, they report empty
  // bounds and return points unchanged, instead of reaching into a tree that is gone.
  Close();
  EXPECT_FALSE(inner->IsAttached());
  EXPECT_EQ(inner->BoundsInRoot(), Rect());
  EXPECT_EQ(inner->LocalToScreen({3, 4}), Offset(3, 4));
  EXPECT_EQ(inner->AncestorToLocal(nullptr, {3, 4}), Offset(3, 4));
}

// Notes what it hears, and leaves the coordinates when `leaves` says so.
struct Watcher : LayoutCoordinates::LayoutListener {
  void OnPlaced(const std::shared_ptr<LayoutCoordinates>& coordinates) override {
    heard.push_back("placed at " + std::to_string(coordinates->PositionInRoot().x));
    // Removes the listener while the coordinates are still going through their listeners.
    if (leaves) coordinates->RemoveLayoutListener(this);
  }
  void OnMeasured(ZXPSize size) override {
    // std::to_string writes six decimals, hence "measured 4.000000" in the expectations.
    heard.push_back("measured " + std::to_string(size.width));
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  bool leaves = false;
};

TEST_F(PlacementTest, CoordinatesThatNobodyHeardAtFirstAreHeardOnceSomebodyJoins) {
  ZXMutableValue<double> room{1.0};
  std::shared_ptr<LayoutCoordinates> content;
  ShowDeep(Chain(Inset(room), std::make_unique<OnSelfPlacedModifierElement>(
                                  [&](const auto& coordinates) { content = coordinates; })));
  // Those of the inset, which no element of the chain listens to.
  const std::shared_ptr<LayoutCoordinates> inset = content->ParentCoordinates();

  Watcher staying, leaving, following;
  leaving.leaves = true;
  // This one is added first, so that its removal during the call would show if it made the next
  // listener be skipped.
  inset->AddLayoutListener(&leaving);
  inset->AddLayoutListener(&staying);
  room.Set(2.0);
  Settle();
  // The column is empty, so its inset alone gives the size: 2 on either side makes 4.
  EXPECT_THAT(leaving.Take(), ElementsAre("measured 4.000000", "placed at 0.000000"));
  EXPECT_THAT(staying.Take(), ElementsAre("measured 4.000000", "placed at 0.000000"));

  // A follower alone is still told, and each of them as it joins.
  inset->RemoveLayoutListener(&staying);
  inset->AddFollower(&following);
  room.Set(3.0);
  Settle();
  EXPECT_THAT(leaving.Take(), IsEmpty());
  // A follower is told of placements but not of sizes, so there is no "measured" here.
  EXPECT_THAT(following.Take(), ElementsAre("placed at 0.000000"));
  inset->RemoveFollower(&following);
  inset->AddLayoutListener(&staying);
  room.Set(4.0);
  Settle();
  EXPECT_THAT(staying.Take(), ElementsAre("measured 8.000000", "placed at 0.000000"));
  EXPECT_THAT(following.Take(), IsEmpty());
  // Watchers are registered by address and are locals, so each one leaves before it goes out of
  // scope.
  inset->RemoveLayoutListener(&staying);
}

// A follower hears the first placement after it joins, and after that only those that move what it
// follows, whether or not a listener hears the others.
TEST_F(PlacementTest, AFollowerHearsOfMovesAlone) {
  ZXMutableValue<double> shift{0.0};
  ZXMutableValue<double> room{1.0};
  std::shared_ptr<LayoutCoordinates> content;
  Show([&] {
    Column("outer", [&] {
      Column(
          "a", [] {},
          Chain(Shift(shift), Inset(room),
                std::make_unique<OnSelfPlacedModifierElement>(
                    [&](const auto& placed) { content = placed; })));
    });
  });
  // The inset's coordinates lie inside the shift and move with it. Those of the view lie outside
  // it and stay at 0.
  const std::shared_ptr<LayoutCoordinates> inset = content->ParentCoordinates();
  const std::shared_ptr<LayoutCoordinates> view = node("a").coordinates();
  Watcher follows_inset, follows_view, listener;
  inset->AddFollower(&follows_inset);
  view->AddFollower(&follows_view);

  // Changes one value, lets the layout run, and returns what the inset's follower and then the
  // view's follower heard of it.
  const auto step = [&](ZXMutableValue<double>& value, double to) {
    value.Set(to);
    Settle();
    return std::vector<std::vector<std::string>>{follows_inset.Take(), follows_view.Take()};
  };
  using Heard = std::vector<std::vector<std::string>>;
  // Neither has moved, but this is the first placement since they joined.
  EXPECT_EQ(step(room, 2.0), (Heard{{"placed at 0.000000"}, {"placed at 0.000000"}}));
  // From now on a new size alone is not worth a call.
  EXPECT_EQ(step(room, 3.0), (Heard{{}, {}}));
  // The shift moves the inset within the view, but not the view itself.
  EXPECT_EQ(step(shift, 5.0), (Heard{{"placed at 5.000000"}, {}}));
  view->AddLayoutListener(&listener);
  // The listener makes the view report its placements again, and the follower must still be spared
  // those without a move.
  EXPECT_EQ(step(room, 4.0), (Heard{{}, {}}));
  EXPECT_THAT(listener.Take(), ElementsAre("measured 8.000000", "placed at 0.000000"));
  view->RemoveLayoutListener(&listener);
  // One that joins late is told of the next placement, and so is the one that was there.
  Watcher joins_late;
  inset->AddFollower(&joins_late);
  EXPECT_EQ(step(room, 5.0), (Heard{{"placed at 5.000000"}, {}}));
  EXPECT_THAT(joins_late.Take(), ElementsAre("placed at 5.000000"));
  inset->RemoveFollower(&joins_late);
  inset->RemoveFollower(&follows_inset);
  view->RemoveFollower(&follows_view);
}

// A view's position is relative to its parent's content, wherever the view is put.
TEST_F(PlacementTest, AViewThatChangesParentsIsPlacedWithinItsNewParent) {
  Show([&] {
    Column("outer", [&] {
      Column(
          "first", [&] { Block("a", 10, 10); }, Chain(Inset(1.0)));
      Column(
          "second", [] {}, Chain(Inset(3.0)));
    });
  });
  ASSERT_EQ(node("a").coordinates()->PositionInRoot(), Offset(1, 1));
  LayoutNode& moved = node("a");
  // The node is not removed from "first" beforehand; inserting it elsewhere takes it out of there.
  node("second").InsertChildNode(&moved, -1);
  Settle();
  // "first" has shrunk to its inset.
  EXPECT_EQ(moved.coordinates()->PositionInRoot(), Offset(3, 2 + 3));
  // Without discarding, the node stays alive and the reference to it stays good for the insertion
  // below. While it has no parent, its own position is all there is to its position in the root.
  node("second").RemoveChildNode(&moved, /*discard=*/false);
  EXPECT_EQ(moved.coordinates()->PositionInRoot(), moved.position());
  node("first").InsertChildNode(&moved, -1);
  Settle();
  EXPECT_EQ(moved.coordinates()->PositionInRoot(), Offset(1, 1));
}

auto Semantics(const char* key, Variant value,
               SemanticsPropertyMergePolicy policy = SemanticsPropertyMergePolicy::kOverwrite) {
  return std::make_unique<SemanticsModifierElement>(key, std::move(value), policy);
}

using ModifierTreeTest = LayoutTest;

TEST_F(ModifierTreeTest, WalksCrossViewsLastChildFirst) {
  Show([] {
    Column(
        "outer",
        [] {
          Column("plain", [] { Block("a", 1, 1, Chain(Semantics("a", 0))); });
          Column(
              "b", [] { Block("c", 1, 1, Chain(Semantics("c", 0))); },
              Chain(Semantics("b1", 0), Semantics("b2", 0)));
        },
        Chain(Semantics("outer", 0)));
  });
  const auto first_of = [&](const char* tag) {
    // Gives the outermost semantics node of a view's chain, from which the later ones are reached
    // as descendants.
    return SemanticsNode::FirstOf(*node(tag).modifier_tree());
  };
  // Lists the keys in the order visited, giving the answer at one key and going on at all others.
  // An empty key matches none, so that walk is complete.
  const auto walk_down = [&](const std::string& at, TraverseResult answer) {
    std::vector<std::string> keys;
    first_of("outer")->TraverseDescendants([&](const auto& visited) {
      keys.push_back(visited->key());
      return visited->key() == at ? answer : TraverseResult::kContinue;
    });
    return keys;
  };
  // The walk leaves out its own start. It takes "b" before "plain" and finds "a" although "plain"
  // has no semantics of its own.
  EXPECT_THAT(walk_down("", TraverseResult::kStop), ElementsAre("b1", "b2", "c", "a"));
  // Both "b2" and "c" are descendants of "b1", so both are skipped, and the walk goes on with the
  // sibling view.
  EXPECT_THAT(walk_down("b1", TraverseResult::kSkipDescendants), ElementsAre("b1", "a"));
  EXPECT_THAT(walk_down("b2", TraverseResult::kStop), ElementsAre("b1", "b2"));

  std::vector<std::string> above;
  first_of("c")->TraverseAncestors([&](const auto& visited) {
    above.push_back(visited->key());
    return visited->key() != "outer";
  });
  EXPECT_THAT(above, ElementsAre("b2", "b1", "outer"));

  EXPECT_TRUE(first_of("c")->IsValid());
  // A node is no longer valid once a view above its own is hidden.
  Find("b")->MarkHidden(true);
  EXPECT_FALSE(first_of("c")->IsValid());
}

// Constant semantics are linked into their view's chain only once somebody reads them, which must
// leave them as a chain built at once would have them.
TEST_F(ModifierTreeTest, ConstantSemanticsReadLateAreLinkedAndAttachedAsIfReadAtOnce) {
  auto role = Semantics("role", 3);
  auto text = Semantics("text", "a");
  // Taken before the element is moved into the chain. The move hands over ownership but leaves the
  // element at its address.
  SemanticsModifierElement* asked = text.get();
  Show([&] {
    Block("asked", 1, 1, Chain(std::move(role), std::move(text)));
    Block("left", 1, 1, Chain(Semantics("text", "b")));
  });

  // Asked of its element, a node comes linked to the others of its view, and mounted.
  const std::shared_ptr<SemanticsNode> inner = asked->GetNode();
  ASSERT_TRUE(inner->parent());
  EXPECT_EQ(std::static_pointer_cast<SemanticsNode>(inner->parent())->key(), "role");
  // The walk must find the very node that was handed out, not a second one for the same element.
  EXPECT_EQ(SemanticsNode::FirstOf(*node("asked").modifier_tree())->FindChild(), inner);
  EXPECT_TRUE(inner->IsValid());

  // Read first after its view left the tree, a node is attached to its chain as the first mount
  // attached those that were there, and is mounted again with its view.
  View* left = Find("left")->Detach();
  const auto node_left = SemanticsNode::FirstOf(*left->layout_node()->modifier_tree());
  ASSERT_TRUE(node_left);
  EXPECT_EQ(node_left->chain(), left->layout_node()->modifier_tree());
  EXPECT_FALSE(node_left->IsMounted());
  left->Attach(&root());
  EXPECT_TRUE(node_left->IsValid());
}

TEST_F(ModifierTreeTest, UnmountListenersRunLatestFirstUntilTheyDecline) {
  Show([] { Block("a", 1, 1); });
  std::string calls;
  for (const char name : {'k', 'd'}) {
    node("a").modifier_tree()->AddUnmountListener([&calls, name] {
      calls += name;
      // Returning true keeps a listener for the next unmount, and returning false drops it.
      return name == 'k';
    });
  }
  // The first unmount calls "d", added last, and then "k". Only "k" is left for the second one, by
  // Close, which makes "dkk".
  Find("a")->Detach()->Attach(&root());
  Close();
  EXPECT_EQ(calls, "dkk");
}

TEST_F(ModifierTreeTest, SemanticsMergeByPolicyAndSeeThroughPlainViews) {
  constexpr auto kKeepFirst = SemanticsPropertyMergePolicy::kKeepFirst;
  Show([] {
    Column(
        "outer",
        [] {
          Block("plain", 10, 10);
          Column("between", [] {
            Block("a", 5, 5, Chain(Semantics("clickable", true)));
            Block("b", 5, 5, Chain(Semantics("bounds", Rect(1, 2, 3, 4).ToVariant())));
          });
        },
        Chain(Semantics("role", 3, kKeepFirst), Semantics("role", 5, kKeepFirst),
              Semantics("text", "a"), Semantics("text", "b"), Semantics("text", Variant()),
              Semantics("id", 42)));
  });
  const auto outer =
      MergedSemanticsNode::From(SemanticsNode::FirstOf(*node("outer").modifier_tree()), true);

  // The id ends up in a field of the merged node rather than among its properties.
  EXPECT_EQ(outer->id, 42);
  // With kKeepFirst the 3 stands against the later 5.
  EXPECT_EQ(outer->properties.GetInt32("role"), 3);
  // By default a later value overwrites, so "b" replaces "a", but the empty value after it does
  // not erase "b".
  EXPECT_EQ(outer->properties.GetString("text"), "b");
  // Neither "plain" nor "between" has semantics, so the two blocks inside "between" count as
  // children of "outer".
  ASSERT_EQ(outer->children.size(), 2u);
  // This block starts below "plain", which is 10 high. The other one states its bounds itself, and
  // these win over its layout.
  EXPECT_EQ(outer->children[0]->bounds, Rect(0, 10, 5, 15));
  EXPECT_EQ(outer->children[1]->bounds, Rect(1, 2, 3, 4));
  const Variant a = node("a").GetSemanticsProperties();
  EXPECT_EQ(a.Size(), 9u);
  EXPECT_TRUE(a.GetBoolean("clickable") && a.GetBoolean("enabled"));
}

// Will scroll its content up by 100 pixels.
struct Scroller : BringIntoViewResponder {
  // Keeps the function instead of calling it, so that a test can ask for the rect later and see
  // the layout of that moment.
  void BringIntoView(std::function<Rect()> rect) override { requests.push_back(std::move(rect)); }
  // Gives the rect as it will lie after the scroll, since that is where the next container out has
  // to look for it.
  Rect CalculateRectForParent(Rect local) override { return local.Translate(0, -100); }

  std::vector<std::function<Rect()>> requests;
};

using BringIntoViewTest = LayoutTest;

TEST_F(BringIntoViewTest, ARequestClimbsThroughNestedContainersAndFollowsTheLayout) {
  const auto requester = BringIntoViewRequester::Create();
  const auto outer = std::make_shared<Scroller>();
  const auto inner = std::make_shared<Scroller>();
  const auto respond = [](const auto& scroller) {
    return Chain(std::make_unique<BringIntoViewResponderModifierElement>(scroller));
  };
  const auto list = [&] {
    Block("above", 10, 200);
    Block("a", 40, 30, Chain(std::make_unique<BringIntoViewRequestModifierElement>(requester)));
  };
  Show([&] {
    Column(
        "outer",
        [&] {
          Block("header", 10, 7);
          Column("inner", list, respond(inner));
        },
        respond(outer));
  });

  // Asks for the whole view, the next call for a part of it. Both reach the inner container first
  // and then the outer one.
  requester->BringIntoView();
  requester->BringIntoView(Rect(1, 1, 2, 2));
  // The block "above" is 200 high, so "a" covers 200 to 230.
  EXPECT_EQ(inner->requests.at(0)(), Rect(0, 200, 40, 230));
  // The inner scroll takes 100 off, and the header above "inner" adds 7: 200 - 100 + 7 = 107.
  EXPECT_EQ(outer->requests.at(0)(), Rect(0, 107, 40, 137));
  EXPECT_EQ(inner->requests.at(1)(), Rect(1, 201, 2, 202));

  block("above").Resize({10, 300});
  Settle();
  // The function kept from the first request is called again and follows the new layout without a
  // new request.
  EXPECT_EQ(inner->requests.at(0)(), Rect(0, 300, 40, 330));

  Close();
  requester->BringIntoView();
  // Once the tree is closed, a request reaches no container, and a function kept from before
  // returns an empty rect.
  EXPECT_EQ(inner->requests.size(), 2u);
  EXPECT_EQ(outer->requests.at(0)(), Rect());
}

using RootInsetsTest = LayoutTest;

TEST_F(RootInsetsTest, FollowThePlatformInsideATreeAndAreNoneOutside) {
  ZXValue<WindowInsets> insets;
  // The insets have to be fetched while the tree is being built. The value is kept outside, where
  // it follows later changes.
  Show([&] { Column("outer", [&] { insets = ZXGetRootWindowInsets(); }); });
  native_root_.InvokeOnWindowInsetsChanged(
      VariantMap{{"insets", VariantMap{{"8", VariantMap{{"bottom", 300}}}}}});
  EXPECT_EQ(insets.SnapshotValue().GetInsets(WindowInsets::Type::Ime()).bottom, 300);

  // Starts capturing just before the call outside a tree, which must log one error and still
  // return a usable value.
  const LogCapture log;
  EXPECT_EQ(ZXGetRootWindowInsets().SnapshotValue(), WindowInsets::None());
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace kelmar::test
