/*
 * Checks the value types of the layout core by themselves, without showing a tree: negotiation,
 * layout parameters, lists of children, placeables, measure results, modifier chains and window
 * insets. Two small fakes implement `Measurable` directly, so sizes follow from plain arithmetic
 * and the results can be worked out by hand. Tests of refused input catch the log and compare the
 * messages in full, so both their wording and their number matter.
 */
#include <tuple>
#include <utility>

#include "framework/zxui/foundation/layout/zx_layout_parameters.h"
#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_window_insets.h"
#include "layout_probes.h"
#include "support/log_capture.h"
#include "zxui/ui/layout/zx_row_column_measure_policy.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;

// Covers 1000 square pixels, like a text that wraps.
struct Wrapping : Measurable {
  Variant GetParentData() const override { return "data"; }
  // The mode is ignored: a width is turned into a height and a height into a width by the same
  // division.
  double MeasureNegotiation(NegotiationMode, double size) override { return 1000 / size; }
  Placeable Measure(const Constraints&) override {
    ADD_FAILURE() << "a negotiation must not measure";
    return {};
  }
};

TEST(NegotiationTest, AnElementNegotiatesByItsOwnArithmetic) {
  const LogCapture log;
  Wrapping text;
  const auto inset = Inset(5.0);
  EXPECT_EQ(inset->MeasureNegotiation(&text, NegotiationMode::kMinWidth, 110), 20);
  EXPECT_EQ(inset->MeasureNegotiation(&text, NegotiationMode::kMaxHeight, 60), 30);
  // A mode outside of the enum yields 0 and a message.
  EXPECT_EQ(inset->MeasureNegotiation(&text, static_cast<NegotiationMode>(7), 60), 0);
  EXPECT_THAT(log.Errors(), ElementsAre("illegal negotiation mode"));
}

TEST(NegotiationTest, StandInsTakeTheNegotiatedSizeAndRefuseToBePlaced) {
  const LogCapture log;
  Wrapping texts[3];
  Measurables children;
  for (Wrapping& text : texts) children.Append(&text);
  Measurables stand_ins;
  stand_ins = DefaultNegotiationMeasurable::Wrap(&children, NegotiationMode::kMaxWidth);

  ASSERT_EQ(stand_ins.Size(), 3u);
  EXPECT_EQ(stand_ins.Get(0)->GetParentData(), Variant("data"));
  const Placeable placeable = stand_ins.Get(0)->Measure({0, 300, 0, 50});
  EXPECT_EQ(ZXPSize(placeable.GetWidth(), placeable.GetHeight()), ZXPSize(20, 50));
  placeable.PlaceAt(0, 0);
  EXPECT_THAT(log.Errors(), ElementsAre("MeasureNegotiation should not call PlaceAt()"));
}

// A child that gives one entry has it read as if it came in a map, whichever name it has.
TEST(LayoutParametersTest, OneEntryReadsAsAMapOfIt) {
  // Gathers the fields to be compared. A field that is missing here escapes the comparison, so a
  // new parameter has to be added.
  const auto fields = [](const LayoutParameters& parameters) {
    const LayoutAlignments& alignments = parameters.alignments();
    return std::tuple(parameters.row.weight, parameters.row.priority, parameters.column.weight,
                      parameters.column.priority, parameters.grid_span_size,
                      parameters.matches_parent_size, alignments.row, alignments.column,
                      alignments.has_box, alignments.box);
  };
  // Besides proper values there are some of an unexpected kind, such as a span of "two", and a
  // name that is none of the compared parameters. These must be treated alike on both ways too.
  const std::pair<const char*, Variant> entries[] = {
      {"row.weight", 2.5},
      {"row.priority", 3},
      {"column.weight", 4},
      {"column.measure_priority", 5},
      {"grid.span_size", 2},
      {"grid.span_size", "two"},
      {"box.match_parent_size", true},
      {"row.alignment", 1},
      {"column.alignment", "end"},
      {"box.alignment", Variant()},
      {"box.alignment", 7},
      {"gap", 9},
  };
  for (const auto& [key, value] : entries) {
    SCOPED_TRACE(key);
    EXPECT_EQ(fields(LayoutParameters::FromEntry(key, value)),
              fields(LayoutParameters::From(VariantMap{{key, value}})));
  }
  // The loop shows only that both ways agree, which they would also do if both read nothing. These
  // lines pin some results: a span that is not a number stays 1, and an empty box alignment still
  // counts as given.
  EXPECT_EQ(LayoutParameters::FromEntry("row.weight", 2.5).row.weight, 2.5);
  EXPECT_EQ(LayoutParameters::FromEntry("grid.span_size", "two").grid_span_size, 1u);
  EXPECT_TRUE(LayoutParameters::FromEntry("box.alignment", Variant()).alignments().has_box);
}

// A child that keeps no parameters of its own, and gives them only as parent data.
struct Weighted : Measurable {
  explicit Weighted(Variant data) : data(std::move(data)) {}
  Variant GetParentData() const override { return data; }
  double MeasureNegotiation(NegotiationMode, double) override { return 10; }
  Placeable Measure(const Constraints& constraints) override {
    // A row gives a weighted child its share as the least width. A child without a share gets 0
    // there and takes 10.
    const double width = constraints.min_width > 0 ? constraints.min_width : 10;
    // The function writes into this object, so the object must stay in its place until the row has
    // been placed.
    return {width, 10, [this](double x, double) { left = x; }};
  }
  Variant data;
  // No placing in this test gives -1, so it shows a child that was left out.
  double left = -1;
};

// A row reads the weight, priority and alignment of a child that keeps none from its parent data,
// and through a stand-in alike.
TEST(LayoutParametersTest, ChildrenWithoutKeptParametersAreReadFromTheirParentData) {
  constexpr LayoutOrientationPolicy kRow{.horizontal = true,
                                         .alignment_key = kRowLayoutKeys.alignment,
                                         .weight_key = kRowLayoutKeys.weight,
                                         .priority_key = kRowLayoutKeys.priority,
                                         .parameters = &LayoutParameters::row,
                                         .alignment = &LayoutAlignments::row};
  Weighted children[] = {Weighted(VariantMap{{"row.weight", 1.0}}),
                         Weighted(VariantMap{{"row.weight", 3.0}, {"row.priority", 2}}),
                         Weighted(VariantMap{{"row.alignment", 1}})};
  Measurables measurables;
  for (Weighted& child : children) {
    EXPECT_EQ(child.KeptLayoutParameters(), nullptr);
    measurables.Append(&child);
  }
  const Measurables stand_ins =
      DefaultNegotiationMeasurable::Wrap(&measurables, NegotiationMode::kMaxWidth);
  EXPECT_EQ(stand_ins.Get(1)->ReadLayoutParameters(
                [](const LayoutParameters& parameters) { return parameters.row.priority; }),
            2);

  // Entry 0 is the alignment of the row itself, used by children that name none. The third child
  // adds its own as entry 1, hence the size of 2.
  std::vector<AlignmentHandle> alignments{Alignment::From(Variant())};
  std::vector<MeasurableChild> read;
  MeasurableChild::Of(stand_ins, kRow, alignments, read);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(alignments.size(), 2u);
  const auto fields = [](const MeasurableChild& child) {
    return std::tuple(child.position, child.weight, child.priority, child.alignment);
  };
  // The children come sorted by priority: the two with 0 keep their order, and the one with 2 goes
  // last. `position` still tells where each stood in the list.
  EXPECT_EQ(fields(read[0]), std::tuple(0u, 1.0, 0, 0u));
  EXPECT_EQ(fields(read[1]), std::tuple(2u, 0.0, 0, 1u));
  EXPECT_EQ(fields(read[2]), std::tuple(1u, 3.0, 2, 0u));

  const RowColumnMeasurePolicy row(kRow, measurables, Arrangement(), Alignment::From(Variant()));
  // The child without a weight takes 10 of the 90. The other 80 are shared 1 to 3, as 20 and 60,
  // so the children start at 0, 20 and 80 in the order of the list and not of the priorities.
  row.PerformMeasure({0, 90, 0, 50}).PlaceChildren(0, 0);
  EXPECT_EQ(children[0].left, 0);
  EXPECT_EQ(children[1].left, 20);
  EXPECT_EQ(children[2].left, 80);
}

TEST(MeasurablesTest, RefusesDuplicatesAndImpossibleMoves) {
  const LogCapture log;
  Wrapping a, b, c;
  Measurables list;
  // An index of -1 appends. The second `&a` is refused, which leaves a, b, c.
  for (Measurable* measurable : {&a, &b, &c, &a}) list.InsertAt(measurable, -1);
  list.Move(&c, 2, 0);
  // The first move made it c, a, b. This one names 1 as the present index of `c`, which is at 0,
  // so it is refused and the order stays. Reading past the end gives null.
  list.Move(&c, 1, 2);

  EXPECT_THAT((std::vector{list.Get(0), list.Get(1), list.Get(2), list.Get(3)}),
              ElementsAre(&c, &a, &b, nullptr));
  EXPECT_THAT(log.Errors(), ElementsAre("waring:measurable already exist, please check!",
                                        "warning:invalid measurable index, please check!"));
}

TEST(PlaceableTest, CopiesAndMovesKeepEachPlaceFunctionAndReleaseItOnce) {
  std::vector<Offset> placed;
  const auto held_alive = std::make_shared<int>();
  {
    // One that a placeable keeps on the heap, for it holds a reference count, and one in line.
    const auto record = [&placed, held_alive](double x, double y) { placed.push_back({x, y}); };
    Placeable held(1, 2, record);
    const Placeable in_line(3, 4, [&placed](double x, double y) { placed.push_back({-x, -y}); });
    const Placeable copy = held;
    const Placeable moved = std::move(held);
    Placeable assigned(5, 6, record);
    // Replaces a function kept on the heap by one kept in line, and must release the former. The
    // size is taken over as well, so `assigned` reports 3 by 4 below and not 5 by 6.
    assigned = in_line;

    EXPECT_TRUE(held.Empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(ZXPSize(moved.GetWidth(), moved.GetHeight()), ZXPSize(1, 2));
    for (const Placeable* placeable :
         std::array<const Placeable*, 4>{&copy, &moved, &in_line, &assigned}) {
      // Each placeable is placed at its own size, so the recorded offsets tell whose function and
      // whose size were used.
      placeable->PlaceAt(placeable->GetWidth(), placeable->GetHeight());
    }
    // The fourth reference is `held_alive` itself. `held` passed its own on to `moved`, and
    // `assigned` gave up the one it had.
    EXPECT_EQ(held_alive.use_count(), 4);  // `record`, `copy` and `moved`
  }
  EXPECT_EQ(held_alive.use_count(), 1);
  EXPECT_THAT(placed, ElementsAre(Offset(1, 2), Offset(1, 2), Offset(-3, -4), Offset(-3, -4)));

  // A function that is null makes the placeable empty, even though it has a size. This goes for an
  // empty wrapper and for a plain null pointer alike.
  EXPECT_TRUE(Placeable(1, 1, PlaceFunction()).Empty());
  EXPECT_TRUE(Placeable(1, 1, static_cast<void (*)(double, double)>(nullptr)).Empty());
  EXPECT_TRUE(Layout(1, 1, PlaceFunction()).IsEmpty());
}

TEST(MeasureResultTest, ACopiedPlaceFunctionKeepsTheChildsOffset) {
  Offset placed;
  const Placeable child(1, 1, [&](double x, double y) { placed = {x, y}; });
  // The offset of the child is added to the place of its parent: 10 + 2 and 20 + 3.
  Layout(10, 10, child, {2, 3}).GetChildrenPlaceFunc()(10, 20);
  EXPECT_EQ(placed, Offset(12, 23));

  const LogCapture log;
  // Of these two calls just one may log; the other has to pass in silence.
  Layout(10, 20).PlaceChildren(0, 0);
  Layout(10, 20, {}).PlaceChildren(0, 0);
  EXPECT_THAT(log.Errors(), ElementsAre("error:children_place_func is null, please check!"));
}

// Three elements share the name "gap", but the first is parent data and not a property. Cloning
// leaves it out with a message, and removing by name passes over it.
TEST(ModifierObjectTest, PropertiesAreFoundByNameRemovedOneByOneAndAloneCloned) {
  const LogCapture log;
  const ZXMutableValue<int> first(1);
  ModifierObject chain = Chain(Gap(9.0), std::make_unique<PropertyModifierElement>("gap", first),
                               std::make_unique<PropertyModifierElement>("gap", Variant(2)));
  const auto clone = chain.Clone();
  EXPECT_THAT(log.Errors(), ElementsAre("Clone is only supported on property modifier element"));

  // Each call takes out the first property of that name. When none is left the given default comes
  // back, here -1.
  for (const int expected : {1, 2, -1}) {
    EXPECT_EQ(chain.RemoveProperty("gap", Variant(-1)).Value().AsInt32(), expected);
  }
  EXPECT_EQ(chain.elements().size(), 1u);
  // The clone has a list of its own, so it keeps both properties. The values are shared, however:
  // setting `first` shows through the clone, whose first match it is.
  EXPECT_EQ(clone->elements().size(), 2u);
  first.Set(5);
  EXPECT_EQ(clone->GetProperty("gap").Value().AsInt32(), 5);
}

TEST(WindowInsetsTest, UnitesTheTypesOfAMaskAndSurvivesItsVariantForm) {
  using Type = WindowInsets::Type;
  // The keys are type masks written as numbers. "4x" is not a whole number and must be dropped;
  // its 99s would show in the united insets otherwise.
  const auto insets = WindowInsets::From(
      VariantMap{{"insets", VariantMap{{"1", Insets{0, 24, 0, 2}.ToVariant()},
                                       {"2", Insets{0, 0, 0, 48}.ToVariant()},
                                       {"4x", Insets{99, 99, 99, 99}.ToVariant()}}},
                 {"visible_insets", VariantArray{2, 1}}});

  // Uniting takes the greatest inset of each side: 24 from the first type at the top, and 48 over
  // 2 at the bottom.
  EXPECT_EQ(insets.GetInsets(Type::SafeContent()), (Insets{0, 24, 0, 48}));
  EXPECT_EQ(insets.GetInsets(Type::Ime()), Insets::None());
  EXPECT_TRUE(insets.IsVisible(Type::StatusBars() | Type::NavigationBars()));
  // A mask is visible only if all of its types are, and this one takes in more than the two
  // listed.
  EXPECT_FALSE(insets.IsVisible(Type::SystemBars()));
  EXPECT_EQ(WindowInsets::From(insets.ToVariant()), insets);
  // The types were given as 2, 1 and come back in rising order, so equal insets have equal
  // variants.
  EXPECT_EQ(insets.ToVariant().Get("visible_insets"), Variant(VariantArray{1, 2}));
  // Each side is reduced by the other's and stops at 0: 10 - 20 gives 0, and 10 - 5 gives 5.
  EXPECT_EQ((Insets{10, 10, 10, 10}.Exclude({0, 20, 5, 0})), (Insets{10, 0, 5, 10}));
}

}  // namespace
}  // namespace kelmar::test
