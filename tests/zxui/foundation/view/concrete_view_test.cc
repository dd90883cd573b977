#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "framework/zxui/foundation/graphics/render/zx_display_list.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer.h"
#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using namespace kelmar::test;
using testing::ElementsAre;
using testing::IsEmpty;

class Widget : public LeafConcreteView {
 public:
  explicit Widget(const char* type, unsigned flags = 0, ModifierObject modifier = {})
      : LeafConcreteView(type, Tagged(type, std::move(modifier)), {}, flags) {}
};

class Panel : public ContentableConcreteView {
 public:
  Panel(const char* type, std::function<void()> content)
      : ContentableConcreteView(type, Tagged(type), std::move(content), {}) {}
};

// Puts its child at (10, 20).
class Shifted : public SingleChildNaturalView {
 public:
  explicit Shifted(std::function<void()> content)
      : SingleChildNaturalView({}, std::move(content), {}) {}

 private:
  using SingleChildNaturalView::PerformMeasure;

  MeasureResult PerformMeasure(Measurable* child, const Constraints& constraints) override {
    const Placeable placeable = child->Measure(constraints);
    return Layout(placeable.GetWidth() + 10, placeable.GetHeight() + 20, placeable, {10, 20});
  }
};

class ConcreteViewTest : public HeadlessTest {
 protected:
  FakeNativeView& native(std::string_view type) { return *native_views_.Last(type); }
  // The base layer of the view of `type`, which the platform knows by its address.
  RenderLayer& LayerOf(std::string_view type) {
    const auto id = Find(type)
                        ->GetInspectorInfo()
                        .Get("render_node")
                        .Get("layers")
                        .At(0)
                        .GetInteger("layer_id");
    return *reinterpret_cast<RenderLayer*>(id);
  }

  static std::vector<std::string> Types(const std::vector<NativeView*>& views) {
    std::vector<std::string> types;
    for (NativeView* view : views) types.push_back(static_cast<FakeNativeView*>(view)->type);
    return types;
  }

  LogCapture log_;
};

TEST_F(ConcreteViewTest, ANativeViewIsMadeAfterThoseBeforeItUnderItsConcreteAncestor) {
  Show([] {
    Stack("first", [] { Stack("inner", [] { ZXMake<Widget>("a"), ZXMake<Widget>("b"); }); });
    ZXMake<Panel>("panel", [] { ZXMake<Widget>("nested"); });
    Stack("middle", {});
    Stack("last", [] { ZXMake<Widget>("z"); });
  });
  {
    const Scope<View> scope(Find("middle"));
    ZXMake<Widget>("late");
  }
  EXPECT_THAT(Types(native_root_.children), ElementsAre("a", "b", "panel", "late", "z"));
  EXPECT_THAT(Types(native("panel").children), ElementsAre("nested"));

  ZXFree(Find("first"));
  EXPECT_THAT(Types(native_root_.children), ElementsAre("panel", "late", "z"));
  Close();
  EXPECT_THAT(native_views_.views(), IsEmpty());
}

TEST_F(ConcreteViewTest, OneMadeOutsideAScopeIsInsertedWhenItIsAttached) {
  Show([] {});
  View& view = ZXMake<Widget>("a");

  view.Attach(&root());
  EXPECT_THAT(Types(native_root_.children), ElementsAre("a"));
  view.Detach();
  EXPECT_THAT(native_root_.children, IsEmpty());
  ZXFree(&view);
}

// Before the platform is set up there is nothing to make native views with: the first view that
// needs one says so, and the others quietly take no room.
TEST_F(ConcreteViewTest, ViewsBuiltBeforeThePlatformIsSetUpSayItOnce) {
  Runtime::SharedInstance()->SetDefaultNativeViewFactory(nullptr);
  Show([] {
    ZXMake<Widget>("text");
    ZXMake<Widget>("field");
  });
  Show([] { ZXMake<Widget>("text"); });
  Runtime::SharedInstance()->SetDefaultNativeViewFactory(&native_views_);
  EXPECT_THAT(log_.Errors(), ElementsAre(testing::AllOf(testing::HasSubstr("(text)"),
                                                        testing::HasSubstr("InitializeForQt()"))));
  EXPECT_EQ(Bounds("text"), Rect());
}

TEST_F(ConcreteViewTest, WithoutANativeViewItTakesNoRoom) {
  Show([] { ZXMake<Widget>(FakeNativeViewFactory::kUnknownType, ConcreteViewFlags::kFocusable); });

  EXPECT_EQ(Bounds(FakeNativeViewFactory::kUnknownType), Rect());
  EXPECT_THAT(Drawn<DisplayListOp::DrawView>(), testing::SizeIs(1));  // the root's
  EXPECT_THAT(native_root_.children, IsEmpty());
}

TEST_F(ConcreteViewTest, PropertiesGoOutAtCreationAndThenAsTheyChange) {
  const ZXMutableValue<int> level(1);
  Show([&] {
    ZXMake<Widget>("a", 0, Chain(std::make_unique<PropertyModifierElement>("level", level)));
  });
  EXPECT_EQ(native("a").properties.GetInteger("level"), 1);
  EXPECT_THAT(native("a").changed_keys, IsEmpty());

  level.Set(2);
  EXPECT_EQ(native("a").properties.GetInteger("level"), 2);
}

// The native view learns the id of the view's semantics node, and whether accessibility reads the
// view through it: by default it does, unless the caller's chain says otherwise, and never for a
// view with semantics of its own, whatever the chain says.
TEST_F(ConcreteViewTest, ItsNativeViewLearnsItsSemanticsIdAndWhetherItDescribesTheView) {
  const auto saying = [](bool native) {
    return Chain(std::make_unique<PropertyModifierElement>("native_semantics_node",
                                                           ZXObservableObject(Variant(native))));
  };
  const struct {
    const char* type;
    unsigned flags;
    std::function<ModifierObject()> modifier;
    bool native;
  } kCases[] = {
      {"plain", 0, [] { return ModifierObject(); }, true},
      {"said not to", 0, [&] { return saying(false); }, false},
      {"with its own", ConcreteViewFlags::kOwnSemantics, [] { return ModifierObject(); }, false},
      {"with its own, said to", ConcreteViewFlags::kOwnSemantics, [&] { return saying(true); },
       false},
  };
  std::vector<View*> views;
  Show([&] {
    for (const auto& each : kCases) {
      views.push_back(&ZXMake<Widget>(each.type, each.flags, each.modifier()));
    }
  });
  std::set<int32_t> ids;
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Variant& properties = native(kCases[i].type).properties;
    EXPECT_EQ(properties.GetBoolean("native_semantics_node", !kCases[i].native), kCases[i].native)
        << kCases[i].type;
    const int32_t id = properties.GetInt32("semantics_id");
    const auto semantics = MergedSemanticsNode::From(
        SemanticsNode::FirstOf(*views[i]->layout_node()->modifier_tree()), false);
    ASSERT_TRUE(semantics) << kCases[i].type;
    EXPECT_EQ(id, semantics->id) << kCases[i].type;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), std::size(kCases));
}

TEST_F(ConcreteViewTest, NativeViewsArePlacedRelativeToTheirConcreteAncestor) {
  Show([&] {
    ZXMake<Shifted>([&] {
      ZXMake<Panel>("panel", [&] {
        ZXMake<Shifted>([] { ZXMake<Widget>("a"); });
        ZXMake<Widget>("b");
        native("a").natural_size = {30, 10};
        native("b").natural_size = {20, 40};
        native("a").batches_updates = native("b").batches_updates = true;
      });
    });
  });

  EXPECT_EQ(native("panel").constraints, Constraints::FixedSize(40, 40));
  EXPECT_EQ(native("panel").placement, Rect::FromLTWH(10, 20, 40, 40));
  EXPECT_EQ(native("a").placement, Rect::FromLTWH(10, 20, 30, 10));
  EXPECT_EQ(native_root_.calls.place_native_views, 1);

  native("b").natural_size = {70, 40};
  native("b").MarkNeedsMeasureAndLayout();
  EXPECT_EQ(Bounds("panel"), Rect::FromLTWH(10, 20, 70, 40));
}

// One that goes where its layer draws it is not told where it lies, unless it batches updates.
TEST_F(ConcreteViewTest, OnlyNativeViewsThatTakePlacementsOrBatchUpdatesArePlaced) {
  for (const auto& [takes, batches, placed] :
       {std::tuple{true, false, true}, {false, false, false}, {false, true, true}}) {
    Show([&] {
      ZXMake<Shifted>([&] {
        ZXMake<Widget>("a");
        native("a").natural_size = {30, 10};
        native("a").takes_placements = takes;
        native("a").batches_updates = batches;
      });
    });
    const std::optional<Rect> where =
        placed ? std::optional(Rect::FromLTWH(10, 20, 30, 10)) : std::nullopt;
    EXPECT_EQ(native("a").placement, where) << takes << batches;
  }
}

TEST_F(ConcreteViewTest, HidingAnAncestorHidesNativeViewsOldAndNew) {
  Show([] { Stack("stack", [] { ZXMake<Widget>("old"); }); });

  Find("stack")->MarkHidden(true);
  {
    const Scope<View> scope(Find("stack"));
    ZXMake<Widget>("new");
  }
  EXPECT_TRUE(native("old").hidden && native("new").hidden);

  Find("stack")->MarkHidden(false);
  EXPECT_FALSE(native("old").hidden || native("new").hidden);
}

TEST_F(ConcreteViewTest, OnlySubscribedEventsAreDelivered) {
  Show([] { ZXMake<Widget>("a"); });
  for (const char* key : {"first", "second"}) {
    Find("a")->OnEvent(7, [key](View*, const Variant* in, Variant* out) { out->Set(key, *in); });
  }

  EXPECT_THAT(native("a").subscriptions, ElementsAre(7));
  EXPECT_EQ(native("a").Raise(7, 5), Variant(VariantMap{{"first", 5}, {"second", 5}}));

  Find("a")->UnsubscribeEvent(7);
  EXPECT_EQ(native("a").Raise(7, 5).Size(), 0u);
  EXPECT_THAT(log_.Errors(), ElementsAre("waring:unexpected event dispatched, please check!"));
}

TEST_F(ConcreteViewTest, InputReachesTheNativeViewThatAsksForIt) {
  Show([&] {
    ZXMake<Widget>("edit", ConcreteViewFlags::kPointerInput | ConcreteViewFlags::kFocusable);
    native("edit").natural_size = {50, 20};
  });

  EXPECT_TRUE(Press({5, 5}).any_change_consumed);
  EXPECT_THAT(native("edit").pointer_events, testing::Contains(PointerEventType::Press));
  EXPECT_FALSE(PressKey(KeyCode::kA));

  native("edit").RequestFocus();
  EXPECT_TRUE(PressKey(KeyCode::kA));
  EXPECT_EQ(native("edit").key_events.size(), 2u);
  EXPECT_TRUE(Find("edit")->GetInspectorInfo().Get("semantics_properties").GetBoolean("focused"));
}

TEST_F(ConcreteViewTest, ASingleChildViewReportsAndIgnoresFurtherChildren) {
  BlockView* extra;
  Show([&] { ZXMake<Shifted>([&] { Block("a", 1, 1), extra = &Block("b", 1, 1); }); });

  EXPECT_EQ(extra->measures, 0);
  EXPECT_THAT(log_.Errors(),
              ElementsAre("warning:virtual view can have no more than one child, please check!"));
}

// A layer out of sight waits to be recorded while its native view says that it paints within the
// layer. That answer is kept through the refreshes that follow, so each way in which the view may
// come to paint elsewhere must be heard: a measure at another size, and the view's own request to
// be drawn again, here with the same size.
TEST_F(ConcreteViewTest, ALayerOutOfSightWaitsOnlyWhileItsNativeViewSaysThatItPaintsWithinIt) {
  Show([] { Stack("column", [] { ZXMake<Widget>("a"); }); });
  FakeNativeView& widget = native("a");
  RenderLayer& layer = LayerOf("a");
  layer.NoteOutOfSight(true);
  // The platform reads what it is handed over at once, which records a layer that waits.
  std::optional<bool> waits;
  native_root_.on_update_layers = [&] { waits = layer.AwaitsRecording(); };

  enum class Change { kSize, kDrawing };
  const struct {
    const char* name;
    Change change;
    ZXPSize size;
    std::optional<Rect> painted;
    bool waits;
  } kSteps[] = {
      {"within", Change::kSize, {60, 20}, Rect(2, 2, 40, 18), true},
      {"narrowed past what it paints", Change::kSize, {30, 20}, Rect(2, 2, 40, 18), false},
      {"repainted within", Change::kDrawing, {30, 20}, Rect(0, 0, 30, 20), true},
      {"repainted past its left edge", Change::kDrawing, {30, 20}, Rect(-5, 0, 30, 20), false},
      {"widened", Change::kSize, {40, 20}, Rect(-5, 0, 30, 20), false},
      {"repainted within again", Change::kDrawing, {40, 20}, Rect(1, 1, 39, 19), true},
      {"repainted where it cannot tell", Change::kDrawing, {40, 20}, std::nullopt, false},
      {"grown where it cannot tell", Change::kSize, {50, 20}, std::nullopt, false},
      {"grown within", Change::kSize, {60, 20}, Rect(0, 0, 60, 20), true},
      {"repainted past its top edge", Change::kDrawing, {60, 20}, Rect(0, -3, 60, 20), false},
      {"heightened, painting as before", Change::kSize, {60, 30}, Rect(0, 0, 60, 20), true},
      {"lowered past what it paints", Change::kSize, {60, 10}, Rect(0, 0, 60, 20), false},
  };
  for (const auto& step : kSteps) {
    widget.painted_area = step.painted;
    widget.natural_size = step.size;
    step.change == Change::kSize ? widget.MarkNeedsMeasureAndLayout() : widget.MarkNeedsDraw();
    waits.reset();
    Settle();
    EXPECT_EQ(waits, step.waits) << step.name;
  }
}

// A layer out of sight that the platform awaits reads its new size when it is first read, and is
// handed over again only once it paints beyond its bounds: the pass that resizes it may leave it
// waiting as soon as it is placed, but only from where it now lies.
TEST_F(ConcreteViewTest, AResizedLayerThatThePlatformAwaitsWaitsOnlyWhileItPaintsWithinIt) {
  Show([] { Stack("column", [] { ZXMake<Widget>("a"); }); });
  FakeNativeView& widget = native("a");
  RenderLayer& layer = LayerOf("a");
  ASSERT_FALSE(layer.RecordsIntoParent());
  // The width at which a list draws the view.
  const auto drawn_width = [](const DisplayList& list) {
    for (const DisplayListOp& op : list) {
      if (const auto* view = std::get_if<DisplayListOp::DrawView>(&op.params)) {
        return view->rect.Width();
      }
    }
    return -1.0;
  };
  const struct {
    const char* name;
    double width;
    Rect painted;
    bool handed_over;
  } kSteps[] = {
      {"narrowed, painting within", 50, Rect(2, 2, 40, 18), false},
      {"narrowed past what it paints", 30, Rect(2, 2, 40, 18), true},
      {"widened, painting within", 60, Rect(2, 2, 40, 18), false},
      {"widened again", 70, Rect(2, 2, 40, 18), false},
  };
  for (const auto& step : kSteps) {
    layer.NoteOutOfSight(true);
    layer.NoteAwaitedByPlatform(true);
    widget.painted_area = step.painted;
    widget.natural_size = {step.width, 20};
    widget.MarkNeedsMeasureAndLayout();
    Settle();
    const LayerMirror::Layer* mirrored = native_root_.layers.Find(layer.id());
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(drawn_width(mirrored->display_list) == step.width, step.handed_over) << step.name;
    EXPECT_FALSE(layer.IsDirty()) << step.name;
    EXPECT_EQ(layer.AwaitsRecording(), !step.handed_over) << step.name;
    EXPECT_EQ(drawn_width(layer.display_list()), step.width) << step.name;
  }
}

// The platform keeps the bounds that it was last sent of a layer whose width alone changed, while
// it awaits the layer and has noted that no width brings it into sight. Any other change of the
// layers brings the new bounds along: in the pass that makes it, or ahead of it outside a pass.
// Such a change also makes the note stale, and a width alone changes the platform's bounds again
// until the layer is noted anew.
TEST_F(ConcreteViewTest, AWidthThatNoWidthBringsIntoSightReachesThePlatformWithTheNextOtherChange) {
  Show([] { Stack("column", [] { ZXMake<Widget>("a"), ZXMake<Widget>("b"); }); });
  FakeNativeView& a = native("a");
  FakeNativeView& b = native("b");
  RenderLayer& layer = LayerOf("a");
  const auto platform_width = [&] {
    return native_root_.layers.Find(layer.id())->properties.bounds.Width();
  };
  const auto note = [&] {
    layer.NoteOutOfSight(true, /*at_any_width=*/true);
    layer.NoteAwaitedByPlatform(true);
  };
  const auto resize = [&](FakeNativeView& view, ZXPSize size) {
    view.painted_area = Rect::FromSize(size);
    view.natural_size = size;
    view.MarkNeedsMeasureAndLayout();
    Settle();
  };
  resize(a, {50, 20});
  ASSERT_EQ(platform_width(), 50);

  note();
  resize(a, {60, 20});
  EXPECT_EQ(platform_width(), 50) << "held back";
  resize(a, {70, 20});
  EXPECT_EQ(platform_width(), 50) << "held back again";
  resize(b, {30, 25});
  EXPECT_EQ(platform_width(), 70) << "with a sibling's new height";

  note();
  resize(a, {40, 20});
  EXPECT_EQ(platform_width(), 70) << "held back";
  RenderLayerProperties faded;
  faded.alpha = 0.5;
  LayerOf("b").UpdateLayerProperties(faded, LayerProperty::kAlpha);
  EXPECT_EQ(platform_width(), 40) << "with a sibling's new property, outside a pass";

  note();
  resize(b, {30, 30});
  resize(a, {45, 20});
  EXPECT_EQ(platform_width(), 45) << "noted before another change";

  note();
  resize(a, {45, 25});
  EXPECT_EQ(platform_width(), 45) << "with a new height of its own";
  EXPECT_EQ(native_root_.layers.Find(layer.id())->properties.bounds.Height(), 25);
}

// A layer without sub layers that a width before it moves along x is held back as a width alone
// is, and the move makes no note stale. A layer with sub layers takes its new place at once: they
// move with it, and may lie in sight beyond its bounds.
TEST_F(ConcreteViewTest, AMoveAlongXIsHeldBackOnlyForALayerWithoutSubLayers) {
  Show([] {
    ZXRow([] {
      ZXMake<Widget>("a");
      ZXMake<Widget>("b");
      Stack("p", [] { ZXMake<Widget>("c"); });
    });
  });
  RenderLayer& leaf = LayerOf("b");
  RenderLayer& parent = LayerOf("p");
  ASSERT_FALSE(leaf.node()->HasSubLayersOf(leaf));
  ASSERT_TRUE(parent.node()->HasSubLayersOf(parent));
  const auto platform_bounds = [&](const RenderLayer& layer) {
    return native_root_.layers.Find(layer.id())->properties.bounds;
  };
  const auto resize = [&](std::string_view type, ZXPSize size) {
    FakeNativeView& view = native(type);
    view.painted_area = Rect::FromSize(size);
    view.natural_size = size;
    view.MarkNeedsMeasureAndLayout();
    Settle();
  };
  const auto note = [](RenderLayer& layer) {
    layer.NoteOutOfSight(true, /*at_any_width=*/true);
    layer.NoteAwaitedByPlatform(true);
  };
  resize("b", {20, 20});
  resize("a", {50, 20});
  ASSERT_EQ(platform_bounds(leaf).left, 50);
  ASSERT_EQ(platform_bounds(parent).left, 70);

  note(leaf);
  note(parent);
  resize("a", {40, 20});
  EXPECT_EQ(platform_bounds(leaf).left, 50) << "held back";
  EXPECT_EQ(platform_bounds(parent).left, 60) << "with its sub layer";
  resize("a", {30, 20});
  EXPECT_EQ(platform_bounds(leaf).left, 50) << "still held back after the other's move";
  EXPECT_EQ(platform_bounds(parent).left, 50);

  resize("b", {20, 25});
  EXPECT_EQ(platform_bounds(leaf), Rect::FromLTWH(30, 0, 20, 25)) << "with its new height";
}

}  // namespace
}  // namespace zxui
