/*
 * Checks Qt widgets that serve as native views, both by themselves and as leaves of a shown view
 * tree. Tests of the first sort make widgets through the factory or on the stack and look at child
 * order, hiding, setters, measuring and lifetime. The others show a leaf, act on its widget or
 * modifiers, and read back events, focus or pixels. The focus and shadow tests call Settle()
 * first, since what they look at is not settled at once. The factory is shared between tests, so a
 * creator registered in one has to be dropped there.
 */
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "framework/zxui/platform/Qt/zx_qt_native_extension_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "probe_widget.h"
#include "support/log_capture.h"
#include "support/qt/qt_view_test.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_native_view_registry.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;
using testing::Pair;

class NativeViewTest : public QtViewTest {
 protected:
  // An index of -1, or one past the end, appends. The cast to a reference throws for a kind whose
  // widget is no ProbeWidget.
  ProbeWidget& Add(NativeView* parent, int index, const char* kind = ProbeWidget::kKind) {
    return dynamic_cast<ProbeWidget&>(*factory_.CreateNativeView(kind, parent, index, nullptr));
  }

  // The leaf starts 10 pixels in from the root's corner and is 100 on a side, so the point (50,
  // 50) lies in it.
  NativeLeaf& ShowKind(const char* kind) {
    NativeLeaf* leaf = nullptr;
    Show([&] { leaf = &ZXMake<NativeLeaf>(Modifier().Padding(10).Size(100), kind); });
    return *leaf;
  }

  ZXQtViewCustomizableFactory& factory_ = *ZXQtViewCustomizableFactory::Instance();
};

// Whether a kind's widget is made on its own or inside its parent.
TEST_F(NativeViewTest, ChildrenKeepTheirOrderAndWhetherTheyWereHidden) {
  for (const char* kind : {ProbeWidget::kKind, ParentedProbeWidget::kKind}) {
    SCOPED_TRACE(kind);
    ProbeWidget parent;
    ProbeWidget& first = Add(&parent, -1, kind);
    ProbeWidget& last = Add(&parent, 5, kind);
    // The list is first, last by now; index 1 puts this one between them, and index 0 then puts
    // the next in front of all.
    ProbeWidget& between = Add(&parent, 1, kind);
    ProbeWidget& before = Add(&parent, 0, kind);
    EXPECT_THAT(parent.children(), ElementsAre(&before, &first, &between, &last));
    EXPECT_FALSE(before.isWindow());
  }

  ProbeWidget parent;
  ProbeWidget& b = Add(&parent, -1);
  ProbeWidget& c = Add(&parent, 5);
  ProbeWidget& a = Add(&parent, 0);
  EXPECT_THAT(parent.children(), ElementsAre(&a, &b, &c));
  // The target counts places before the child is taken out: from a, b, c, place 2 is the one
  // before c, so a ends up at index 1.
  parent.MoveChild(0, 2);
  EXPECT_THAT(parent.children(), ElementsAre(&b, &a, &c));
  EXPECT_EQ(parent.IndexOf(&c), 2);

  b.hide();
  // Both are hidden while out of the tree, so removal has to note which was hidden before.
  // isVisible() could not tell them apart, as the parent is never shown. Appending each in turn
  // gives a, c, b and then a, b, c.
  for (ProbeWidget* child : {&b, &c}) {
    parent.RemoveChild(child);
    EXPECT_TRUE(child->isHidden());
    parent.InsertChild(child, -1);
  }
  EXPECT_TRUE(b.isHidden());
  EXPECT_FALSE(c.isHidden());
  EXPECT_THAT(parent.children(), ElementsAre(&a, &b, &c));
}

// Shown again while it was out of the tree, a child comes back as shown; one that was never hidden
// carries nothing about it.
TEST_F(NativeViewTest, AChildShownOutsideTheTreeComesBackShown) {
  ProbeWidget parent;
  QWidget elsewhere;
  ProbeWidget& shown = Add(&parent, -1);
  ProbeWidget& hidden = Add(&parent, -1);
  hidden.SetHidden(true);
  parent.RemoveChild(&hidden);
  // Needs a parent here, because SetHidden(false) leaves a widget without one hidden.
  hidden.setParent(&elsewhere);
  hidden.SetHidden(false);
  parent.InsertChild(&hidden, -1);
  EXPECT_FALSE(hidden.isHidden());

  shown.SetHidden(false);
  EXPECT_FALSE(shown.dynamicPropertyNames().contains(ProbeWidget::kRemovedHiddenProperty));
}

// Qt deletes a widget's children with it, so native children must be taken out first. They then
// live on without a parent until they are destroyed by a call of their own.
TEST_F(NativeViewTest, DestroyingAViewSparesTheNativeViewsInIt) {
  ProbeWidget& parent = Add(nullptr, -1);
  ProbeWidget& child = Add(&parent, -1);
  const QPointer<QWidget> plain = new QWidget(&parent);
  // Read now, since the parent is gone after the next call.
  const int64_t parent_ref = parent.NativeViewRef();
  factory_.DestroyNativeView(&parent);

  EXPECT_TRUE(plain.isNull());
  EXPECT_FALSE(NativeViewRegistry::Instance().IsAlive(parent_ref));
  // Given a reference instead of a kind, the factory hands back the living view and makes none.
  ASSERT_EQ(factory_.CreateNativeView(child.NativeViewRef()), &child);
  child.SetHidden(false);
  EXPECT_TRUE(child.isHidden()) << "it would open as a window";
  factory_.DestroyNativeView(&child);

  const LogCapture log;
  EXPECT_EQ(factory_.CreateNativeView("test.none", nullptr, 0, nullptr), nullptr);
  EXPECT_THAT(log.Errors(), ElementsAre("unknown view type: test.none"));
}

// A detached leaf belongs to whoever detached it and keeps its widget, which goes only when the
// leaf is freed.
TEST_F(NativeViewTest, ADetachedViewOutlivesTheRoot) {
  NativeLeaf& leaf = ShowKind(ProbeWidget::kKind);
  const QPointer<QWidget> widget = &leaf.widget();
  leaf.Detach();
  Close();
  ASSERT_FALSE(widget.isNull());
  ZXFree(&leaf);
  EXPECT_TRUE(widget.isNull());
}

TEST_F(NativeViewTest, MeasuringStaysWithinTheConstraints) {
  ProbeWidget view;
  Variant size;
  // The probe asks for 60 x 40. The width is cut to 50 and the height raised to 45; the negative
  // minimum and the absent maximum height limit nothing.
  view.Measure(VariantMap{{"min_width", -5}, {"max_width", 50}, {"min_height", 45}}, size);
  EXPECT_EQ(size, Variant(VariantMap{{"width", 50.0}, {"height", 45.0}}));
  double answer = -1;
  view.MeasureNegotiation(3, 100, answer);
  EXPECT_EQ(answer, 40);
  // An unanswered question sets 0, and does not leave the 40 from before.
  view.MeasureNegotiation(7, 100, answer);
  EXPECT_EQ(answer, 0);
}

// A second setter for a name replaces the first, so no -1 is recorded. A name without a setter is
// passed over, and a tooltip that is no string clears the tip.
TEST_F(NativeViewTest, PropertiesGoToTheLatestSetter) {
  ProbeWidget view;
  std::vector<int> levels;
  view.RegisterSetter("level", [&](const Variant*) { levels.push_back(-1); });
  view.RegisterSetter("level", [&](const Variant* level) { levels.push_back(level->AsInt32()); });
  view.SetProperties(VariantMap{{"tooltip", "tip"}, {"level", 3}, {"other", 1}});
  EXPECT_THAT(levels, ElementsAre(3));
  EXPECT_EQ(view.toolTip(), "tip");
  view.SetProperty("tooltip", 5);
  EXPECT_EQ(view.toolTip(), "");
}

TEST_F(NativeViewTest, WidgetsOfAKindShareOneTableOfSetters) {
  // Static because the setter in the table captures nothing, and cleared because it then outlasts
  // a run of the test.
  static std::vector<std::pair<ZXQtView*, int>> levels;
  levels.clear();
  static constexpr ProbeWidget::SharedSetterEntry kSetters[] = {
      {"level",
       [](ZXQtView& view, const Variant& level) { levels.emplace_back(&view, level.AsInt32()); }}};
  ProbeWidget a;
  ProbeWidget b;
  a.ShareSetters(kSetters);
  b.ShareSetters(kSetters);
  // A widget's own setter goes before the shared one, for this widget alone: b records -1, and its
  // 4 never reaches the table's setter.
  b.RegisterSetter("level", [&](const Variant*) { levels.emplace_back(nullptr, -1); });
  a.SetProperties(VariantMap{{"tooltip", "tip"}, {"level", 3}, {"other", 1}});
  b.SetProperty("level", 4);
  EXPECT_THAT(levels, ElementsAre(Pair(&a, 3), Pair(nullptr, -1)));
  EXPECT_EQ(a.toolTip(), "tip");
}

// A kind registered again, or dropped and registered anew, is made by the creator it was given
// last, also right after a view of that kind was made by the one before.
TEST_F(NativeViewTest, AKindIsMadeByTheCreatorItWasLastGiven) {
  static constexpr char kKind[] = "test.replaced";
  std::vector<char> made;
  const auto creator = [&made](char mark) {
    return [&made, mark](NativeView*, int) -> NativeView* {
      made.push_back(mark);
      return new ProbeWidget;
    };
  };
  const auto make = [this](const char* kind) {
    NativeView* view = factory_.CreateNativeView(kind, nullptr, -1, nullptr);
    if (view) factory_.DestroyNativeView(view);
    return view != nullptr;
  };
  factory_.RegisterCreator(kKind, creator('a'));
  EXPECT_TRUE(make(kKind));
  factory_.RegisterCreator(kKind, creator('b'));
  EXPECT_TRUE(make(kKind));
  factory_.UnregisterCreator(kKind);
  {
    const LogCapture log;
    EXPECT_FALSE(make(kKind));
    EXPECT_THAT(log.Errors(), ElementsAre("unknown view type: test.replaced"));
  }
  factory_.RegisterCreator(kKind, creator('c'));
  // Another kind is made in between, so the new creator must also be found when the last kind
  // asked for was a different one.
  EXPECT_TRUE(make(ProbeWidget::kKind));
  EXPECT_TRUE(make(kKind));
  // The creator holds a reference to the local list, so it must not stay in the factory past this
  // test.
  factory_.UnregisterCreator(kKind);
  EXPECT_THAT(made, ElementsAre('a', 'b', 'c'));
}

TEST_F(NativeViewTest, EventsReachOnlyAnAttachedViewThatListens) {
  NativeLeaf& leaf = ShowKind(ProbeWidget::kKind);
  int heard = 0;
  leaf.OnEvent(7, [&](View*, const Variant*, Variant*) { ++heard; });
  leaf.probe().DispatchEvent(7);
  leaf.probe().DispatchEvent(8);
  leaf.Detach();
  leaf.probe().DispatchEvent(7);
  EXPECT_EQ(heard, 1);
  ZXFree(&leaf);
}

// Losing focus and regaining it before the event loop settles reports no loss, yet the second gain
// is reported, hence true twice. A loss that lasts is reported once.
TEST_F(NativeViewTest, OnlyALastingLossOfFocusIsReportedAndTheRootTakesOver) {
  ProbeWidget& view = ShowKind(ProbeWidget::kKind).probe();
  std::vector<bool> reports;
  view.SetFocusCallback([&](bool focused) { reports.push_back(focused); });
  EXPECT_TRUE(view.RequestFocus());
  view.ClearFocus();
  view.RequestFocus();
  Settle();
  EXPECT_THAT(reports, ElementsAre(true, true));

  view.ClearFocus();
  Settle();
  EXPECT_THAT(reports, ElementsAre(true, true, false));
  EXPECT_TRUE(root().hasFocus());
}

TEST_F(NativeViewTest, ADropListsItsLocalFiles) {
  NativeLeaf& leaf = ShowKind("system.drop_target");
  std::vector<int64_t> ids;
  Variant drop;
  for (const int64_t id : {ViewEvent::kDropEnter, ViewEvent::kDropMove, ViewEvent::kDropDown}) {
    // Each event overwrites the parameters, so those checked at the end are the drop's. The id is
    // captured by value, as the loop variable ends with its round.
    leaf.OnEvent(id, [&, id](View*, const Variant* params, Variant*) {
      ids.push_back(id);
      drop = *params;
    });
  }
  QMimeData data;
  data.setUrls(
      {QUrl::fromLocalFile("/a.png"), QUrl("https://example.org/"), QUrl::fromLocalFile("/b.txt")});
  QDragEnterEvent enter({5, 6}, Qt::CopyAction, &data, Qt::LeftButton, {});
  QDragMoveEvent move({5, 6}, Qt::CopyAction, &data, Qt::LeftButton, {});
  QDropEvent down({5, 6}, Qt::CopyAction, &data, Qt::LeftButton, {});
  for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &down}) {
    QCoreApplication::sendEvent(&leaf.widget(), event);
  }

  EXPECT_THAT(ids, ElementsAre(38, 39, 41));
  // The web address is left out, and the files are given as plain paths without a scheme.
  EXPECT_THAT(drop.Get("details").AsArray(),
              ElementsAre(Variant(VariantMap{{"uri", "/a.png"}, {"mine_type", "image/png"}}),
                          Variant(VariantMap{{"uri", "/b.txt"}, {"mine_type", "text/plain"}})));
  EXPECT_EQ(Offset::From(drop.Get("local_position")), Offset(5, 6));
}

TEST_F(NativeViewTest, AShadowViewGivesTheRootAnEffect) {
  NativeView& shadow = *ShowKind("system.shadow").GetNativeView();
  shadow.SetProperty("shadow_elevation", 6.0);
  Settle();
  shadow.SetProperty("shadow_elevation", 0.0);
  Settle();
  const auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(root().graphicsEffect());
  ASSERT_NE(effect, nullptr);
  // The effect remains after the elevation returns to 0. Its lengths are in device pixels: at a
  // ratio of 2, the blur is 31.2 and the offset 4.
  EXPECT_DOUBLE_EQ(effect->blurRadius(), 15.6 * root().devicePixelRatio());
  EXPECT_EQ(effect->offset(), QPointF(0, 2) * root().devicePixelRatio());
}

TEST_F(NativeViewTest, AHoverTipCarriesItsHints) {
  NativeLeaf& tip = ShowKind("system.hover_tip");
  // The width is cut to a whole number, 300.9 to 300, and word_wrap is stored inverted, as a
  // property that disables wrapping.
  tip.GetNativeView()->SetProperties(
      VariantMap{{"content", "Hi"}, {"tips_max_width", 300.9}, {"word_wrap", false}});
  EXPECT_EQ(tip.widget().toolTip(), "Hi");
  EXPECT_EQ(tip.widget().property("tips_max_width").toInt(), 300);
  EXPECT_TRUE(tip.widget().property("disable_tooltips_word_wrap").toBool());
  EXPECT_EQ(root().childAt(50, 50), &tip.widget());
}

TEST_F(NativeViewTest, AnExtensionViewIsBuiltFromItsDescriptor) {
  struct Extension : ZXQtNativeExtensionView {
    Extension() : ZXQtNativeExtensionView("test.extension") {}
    bool OnViewCreated(const ext::ViewModelDescriptor& descriptor) override {
      built.emplace_back(descriptor.view_model_type, init_param().AsStr());
      return false;
    }
    std::vector<std::pair<int, std::string>> built;
  } view;
  const LogCapture log;
  // Without a descriptor nothing is built and no error is logged; the one error comes from
  // OnViewCreated returning false below.
  view.SetProperty("view_created_params", VariantMap());
  view.SetProperty(
      "view_created_params",
      VariantMap{{"view_model_descriptor", ext::ViewModelDescriptor{4, nullptr, "x"}.ToVariant()}});
  EXPECT_THAT(view.built, ElementsAre(std::pair(4, "x")));
  EXPECT_THAT(log.Errors(), ElementsAre("create native view failed"));
}

TEST_F(NativeViewTest, AWidgetThatRepaintsItselfIsRepaintedWhereATransformShowsIt) {
  NativeLeaf* leaf = nullptr;
  Show([&] { leaf = &ZXMake<NativeLeaf>(Modifier().Offset(100, 100)); });
  leaf->probe().color = Qt::red;
  leaf->widget().update();
  EXPECT_EQ(Pixel({110, 110}), Qt::red);
}

TEST_F(NativeViewTest, RepaintingPartOfATransformedWidgetLeavesNoSeam) {
  Show([] {
    // Half-pixel offsets and a scale of 1.3 put widget edges between pixels, where a strip three
    // pixels high could blend an edge twice or leave it out.
    ZXMake<NativeLeaf>(Modifier().Offset(Dp(50.5), Dp(7.5)));
    ZXMake<NativeLeaf>(Modifier().Padding(20).Scale(1.3));
  });
  for (int y = 10; y < 60; y += 7) {
    root().update(25, y, 40, 3);
    ASSERT_TRUE(EqualsFullRepaint()) << y;
  }
}

TEST_F(NativeViewTest, AViewThatFillsAnUnboundedAxisIsPainted) {
  Show([] {
    ZXMake<NativeLeaf>(Modifier()
                           .Padding(50)
                           .WrapContentHeight(Alignment::Top(), true)
                           .FillMaxHeight()
                           .Shadow(4, Shape::RoundedRectShape(Dp(4)), true));
  });
  // This lies 150 below the leaf's top, far past the 40 that the probe asks for, so only a filled
  // height paints it.
  EXPECT_EQ(Pixel({60, 200}), Qt::green);
}

// A view whose native view face lies further into the object than a probe's does.
struct Ballast {
  // The bytes matter: an empty base may take no room and would leave the next base where it was.
  char bytes[40] = {};
};
// Without Q_OBJECT its meta-object is QWidget's own, so the meta-object alone does not tell that
// it has a native view face.
class PaddedView : public QWidget, public Ballast, public ZXQtView {
 public:
  PaddedView() : ZXQtView("test.padded") {}
};

TEST_F(NativeViewTest, TheFaceOfAnObjectIsFoundWhateverItsTypeAndAgain) {
  ProbeWidget probe;
  PaddedView padded;
  QLineEdit plain;
  // The test proves something only if the faces lie at different distances from their QObject;
  // otherwise one offset would fit both.
  ASSERT_NE(reinterpret_cast<char*>(static_cast<ZXQtAbstractView*>(&padded)) -
                reinterpret_cast<char*>(static_cast<QObject*>(&padded)),
            reinterpret_cast<char*>(static_cast<ZXQtAbstractView*>(&probe)) -
                reinterpret_cast<char*>(static_cast<QObject*>(&probe)));
  // The second pass asks again once every type has been seen, so an answer kept from the first
  // must still fit its own type.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(ZXQtAbstractView::From(&probe), &probe);
    EXPECT_EQ(ZXQtAbstractView::From(&padded), &padded);
    EXPECT_EQ(ZXQtAbstractView::From(&plain), nullptr);
    EXPECT_EQ(ZXQtAbstractView::From(nullptr), nullptr);
  }
}

TEST_F(NativeViewTest, TheWidgetUnderThePointerMayBeFreedAsThePointerEnters) {
  base::WeakRef<View> leaf;
  const auto free_leaf = [&] { ZXFree(leaf.get()); };
  Show([&] { leaf = ZXMake<NativeLeaf>(Modifier().Hoverable(free_leaf, nullptr)).AsWeak(); });
  // Starts outside the leaf, so that the next move enters it and runs the callback that frees it.
  MoveMouse({-5, 10});
  MoveMouse({10, 10});
  EXPECT_FALSE(leaf);
  EXPECT_THAT(WidgetsOf(ProbeWidget::kKind), testing::IsEmpty());
}

TEST_F(NativeViewTest, AListenerOfALeavingViewMayFreeItsParent) {
  View* parent = nullptr;
  View* leaving = nullptr;
  Show([&] {
    parent = &Stack("parent", [&] {
      leaving = &Stack("leaving", [&] {
        // The pointer is cleared before the free, so the parent is freed at most once. This block
        // comes before the native leaf, whose widget must still leave the screen although the
        // former parent is gone.
        Block("first", 1, 1).OnDetached([&](View*) { ZXFree(std::exchange(parent, nullptr)); });
        ZXMake<NativeLeaf>();
      });
    });
  });
  EXPECT_EQ(leaving->Detach(), leaving);
  EXPECT_EQ(Pixel({10, 10}), Qt::white);
  // Already detached, it did not go with its parent and is the test's to free.
  ZXFree(leaving);
}

}  // namespace
}  // namespace kelmar::test
