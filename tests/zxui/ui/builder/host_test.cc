/*
 * Runs builder chains and looks at what comes out: first the element lists, names, flags and
 * values of bare ModifierObjects, then the semantics tree and the mouse cursor of views shown in a
 * headless window. LabelModifier is a host made for these tests, with a setting in its context and
 * a starting element, so that settings and elements can be told apart as chains are appended to,
 * joined, moved and dropped. Names turns a chain into a list of strings to compare. Later tests
 * build through Show, and several then change a bound value and read the outcome again.
 */
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/zxui/foundation/graphics/paint/zx_background.h"
#include "framework/zxui/foundation/layout/zx_layout_parameters.h"
#include "framework/zxui/foundation/modifier/sizing/zx_parent_data_elements.h"
#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/view/zx_semantics_owner.h"
#include "framework/zxui/ui/builder/zx_enable_builder.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/builder/zx_pinnable_container_modifier.h"
#include "framework/zxui/ui/builder/zx_reset_focus_target_modifier.h"
#include "framework/zxui/ui/builder/zx_tooltip_builder.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_grid.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"
#include "zxui/foundation/modifier/zx_spare_block.h"

namespace zxui {
namespace {

using kelmar::test::Block;
using kelmar::test::LogCapture;
using kelmar::test::Stack;
using testing::ElementsAre;
using testing::IsEmpty;

// The setting lives in the context beside the chain and not as an element, so it never turns up in
// Names.
struct LabelContext : ModifierContext {
  std::string label;
};

// A host with all that a host can have: settings, extra kinds and an element to start with.
class LabelModifier : public ModifierT<LabelModifier>,
                      public EnableModifierT<LabelModifier>,
                      public TooltipModifierT<LabelModifier> {
 public:
  KELMAR_MODIFIER_HOST(LabelModifier);

  LabelModifier Label(std::string text) && {
    GetContext<LabelContext>()->label = std::move(text);
    return Self();
  }
  // Read it before the host is moved into a chain, as the tests here do, because a host that was
  // moved from is spent.
  const std::string& label() const { return GetContext<LabelContext>()->label; }
};

// The context must be a LabelContext from the start, because Label and label() fetch it as that
// type. A plain ModifierContext would have no room for the string.
LabelModifier::LabelModifier() : LabelModifier(new LabelContext) {
  // Called on the base by name, this adds to the host under construction. Every LabelModifier
  // chain therefore begins with tag_name, which the expected lists below count on.
  ModifierBase::Then(Modifier().TagName("label"));
}
KELMAR_DEFINE_MODIFIER_HAND_OVER(LabelModifier);

// Passing a moved host makes a temporary ModifierObject that lives until the call ends. The names
// are copied into strings, so the list stays valid after the elements are gone.
std::vector<std::string> Names(const ModifierObject& chain) {
  std::vector<std::string> names;
  for (const auto& element : chain.elements()) names.push_back(element->name());
  return names;
}

// Label stands between two builders to show that later calls hand the context on. Four names come
// out for five parts: tag_name from the constructor, one for each of Width, Padding and
// Background, and none for Label.
TEST(HostTest, CallsAppendInOrderAndCarryTheHostsSettingsAlong) {
  LabelModifier host = LabelModifier().Width(10).Label("kept").Padding(1).Background(Color::Red());
  EXPECT_EQ(host.label(), "kept");
  EXPECT_THAT(Names(std::move(host)), ElementsAre("tag_name", "size", "padding", "background"));
}

TEST(HostTest, ACallSpendsItsReceiverAndASpentHostIsHarmless) {
  Modifier named = Modifier().Padding(1);
  Modifier result = named.MinWidth(5);
  EXPECT_FALSE(named);
  EXPECT_FALSE(named.Self());
  // A spent host has nothing to append to, so the new element is dropped too; the list is empty
  // and not just size.
  EXPECT_THAT(Names(named.MinWidth(1)), IsEmpty());
  EXPECT_THAT(Names(std::move(result)), ElementsAre("padding", "size"));
}

TEST(HostTest, AssignmentReplacesTheChainAndReleasesTheOldOne) {
  const auto witness = std::make_shared<int>();
  // The callback holds a copy of witness, so the count is above 1 for as long as the old chain of
  // target lives.
  LabelModifier target = LabelModifier().OnMeasured([witness](ZXPSize) {});
  LabelModifier source = LabelModifier().Label("new").Padding(1);
  target = std::move(source);
  // Back to 1: the assignment destroyed the old elements with their callback and did not leave
  // them inside source.
  EXPECT_EQ(witness.use_count(), 1);

  // The reference hides the self-move from compilers that warn of it. Assigning a host to itself
  // must leave its chain whole.
  LabelModifier& same = target;
  target = std::move(same);
  // The right side runs first and leaves target spent, then the longer chain is moved back into
  // the same object.
  target = std::move(target).Width(1);
  LabelModifier moved(std::move(target));
  EXPECT_EQ(moved.label(), "new");
  EXPECT_THAT(Names(std::move(moved)), ElementsAre("tag_name", "padding", "size"));
}

TEST(HostTest, CopyWithTakesTheElementsOfAnotherHostButNotItsSettings) {
  LabelModifier other = LabelModifier().Label("stays").Padding(1);
  // The joined order is that of the calls: size from Width, then tag_name and padding from other,
  // then fill.
  Modifier joined = Modifier().Width(1).CopyWith(other.Self()).Then(Modifier().FillMaxSize());
  EXPECT_THAT(Names(std::move(joined)), ElementsAre("size", "tag_name", "padding", "fill"));
  EXPECT_EQ(LabelModifier().Label("own").CopyWith(LabelModifier().Label("other")).label(), "own");
}

// Dropped contexts are handed to later builders: each comes out empty, builders alive together
// never share one, and a host's larger context is never given the memory of a plain one.
TEST(HostTest, ContextsThatBuildersDropStartAgainEmpty) {
  // The first round may find no dropped context to reuse; the later ones follow drops of both a
  // plain and a label context.
  for (int round = 0; round < 3; ++round) {
    std::ignore = ModifierObject(Modifier().Padding(1).Width(2));
    Modifier first = Modifier().Height(3);
    Modifier second = Modifier();
    EXPECT_THAT(Names(std::move(second)), IsEmpty());
    std::ignore = ModifierObject(Modifier().Padding(4));
    // A string of 200 characters does not fit inside the string object in the usual libraries, so
    // it owns heap memory. A context that was shared, not cleared or too small could show up as a
    // damaged label or a memory error.
    LabelModifier label = LabelModifier().Label(std::string(200, 'x')).Padding(5);
    EXPECT_THAT(Names(std::move(first)), ElementsAre("size"));
    EXPECT_EQ(label.label(), std::string(200, 'x'));
    EXPECT_THAT(Names(std::move(label)), ElementsAre("tag_name", "padding"));
  }
}

// The hosts that the focus builders make have no builder kinds, but join and hand over alike.
TEST(HostTest, TheFocusTargetHostsJoinAndHandOverLikeEveryHost) {
  const auto kinds = [](const ModifierObject& chain) {
    std::vector<std::string> kinds;
    for (const auto& element : chain.elements()) {
      const ModifierElement* raw = element.get();
      kinds.push_back(
          dynamic_cast<const ResetPropertiesElement*>(raw)                    ? "properties"
          : dynamic_cast<const ResetFocusEventElement*>(raw)                  ? "event"
          : dynamic_cast<const ResetFocusFocusRequesterModifierElement*>(raw) ? "requester"
          : dynamic_cast<const PinnableContainerModifierElement*>(raw)        ? "pinnable"
                                                                              : element->name());
    }
    return kinds;
  };
  // A new host already holds three elements, properties, event and requester, so padding becomes
  // the fourth.
  ResetFocusTargetModifier reset = ResetFocusTargetModifier().Then(Modifier().Padding(1));
  ResetFocusTargetModifier handed =
      reset.Then(std::make_unique<PinnableContainerModifierElement>(nullptr));
  EXPECT_FALSE(reset);
  EXPECT_THAT(kinds(handed.Self()),
              ElementsAre("properties", "event", "requester", "padding", "pinnable"));
  EXPECT_THAT(kinds(Modifier().Width(1).CopyWith(ResetFocusTargetModifier())),
              ElementsAre("size", "properties", "event", "requester"));

  PinnableContainerModifier pinned = PinnableContainerModifier().PinnableContainerProvider(nullptr);
  EXPECT_THAT(kinds(std::move(pinned).CopyWith(Modifier().Padding(1)).Self()),
              ElementsAre("pinnable", "padding"));
}

// The elements that nearly every box has keep their data inside themselves; what their bases write
// there must survive, and so must a bound value, until the element goes.
TEST(HostTest, ElementsThatHoldTheirOwnDataKeepWhatTheyWereMadeWith) {
  const ZXMutableValue<Color> color(Color::Red());
  const ZXMutableValue<double> weight(2);
  ModifierObject chain = Modifier()
                             .Then(ZXParentData("row.weight", weight.AsValue()))
                             .FillMaxHeight()
                             .Background(color.AsValue());
  const auto& elements = chain.elements();
  ASSERT_EQ(elements.size(), 3u);
  const std::tuple<ModifierElement::Type, std::string> made[] = {
      {ModifierElement::kParentDataElement, "row.weight"},
      {ModifierElement::kLayoutElement, "fill"},
      {ModifierElement::kDrawElement, "background"}};
  for (size_t i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(elements[i]->type(), std::get<0>(made[i]));
    EXPECT_EQ(elements[i]->name(), std::get<1>(made[i]));
  }
  EXPECT_TRUE(elements[1]->IsOfItsTypeClass());
  EXPECT_TRUE(elements[2]->IsOfItsTypeClass());

  weight.Set(3);
  color.Set(Color::Blue());
  // The chain was built with 2 and red; reading 3 and blue proves that the elements kept the
  // binding and not a copy of the value.
  EXPECT_EQ(elements[0]->property().Value(), Variant(3.0));
  EXPECT_EQ(Background::From(elements[2]->property().Value()).color, Color::Blue());
  // Dropping the chain ends the elements while color and weight live on. The two Set calls after
  // it must not reach the freed elements, and the reference named elements must not be used any
  // more.
  chain = ModifierObject();
  color.Set(Color::Green());
  weight.Set(4);
}

// A kind that is made and dropped once for each view hands the block of the last to the next; it
// never hands one block to two living objects, nor keeps more than one, nor one of another size.
TEST(HostTest, ASpareBlockServesOneObjectAtATime) {
  struct Made {
    std::array<char, 40> bytes;
  };
  using Spare = internal::SpareBlock<Made>;
  constexpr size_t kSize = sizeof(Made);
  constexpr size_t kLarger = kSize + 16;

  void* first = Spare::Take(kSize);
  Spare::GiveBack(first, kSize);
  void* again = Spare::Take(kSize);
  EXPECT_EQ(again, first);
  void* second = Spare::Take(kSize);
  EXPECT_NE(second, again);
  void* larger = Spare::Take(kLarger);
  // The slot is empty at this moment, so only the size check keeps this block out. Had it been
  // kept, again would have found the slot taken below.
  Spare::GiveBack(larger, kLarger);
  Spare::GiveBack(again, kSize);
  Spare::GiveBack(second, kSize);  // The slot is taken: this one goes back to the heap.
  void* third = Spare::Take(kSize);
  EXPECT_EQ(third, again);
  void* fourth = Spare::Take(kSize);
  EXPECT_NE(fourth, third);
  Spare::GiveBack(fourth, kSize);
  Spare::GiveBack(third, kSize);
}

// Kinds that keep their name once for all their elements must still give each element that name,
// its type and its value, whether the value is a constant or bound.
TEST(HostTest, ElementsOfKeptNamesBearTheirNamesAndValues) {
  const ZXMutableValue<double> weight(2);
  const ZXMutableValue<bool> match(true);
  std::vector<std::unique_ptr<ModifierElement>> data;
  // Entries 0 and 1 share a name but differ in kind, one constant and one bound, so a name kept
  // once must not bring a value along with it.
  data.push_back(ZXRowWeight(2.0));
  data.push_back(ZXRowWeight(weight.AsValue()));
  data.push_back(ZXRowAlignment(Alignment::Bottom()));
  data.push_back(ZXRowMeasurePriority(3));
  data.push_back(ZXColumnWeight(2.0));
  data.push_back(ZXColumnAlignment(Alignment::End()));
  data.push_back(ZXColumnMeasurePriority(3));
  data.push_back(ZXBoxAlignment(Alignment::Center()));
  data.push_back(ZXBoxMatchParentSize(match.AsValue()));
  data.push_back(ZXGridSpanSize(2u));
  const std::string names[] = {kRowLayoutKeys.weight,      kRowLayoutKeys.weight,
                               kRowLayoutKeys.alignment,   kRowLayoutKeys.priority,
                               kColumnLayoutKeys.weight,   kColumnLayoutKeys.alignment,
                               kColumnLayoutKeys.priority, kBoxAlignmentKey,
                               kBoxMatchParentSizeKey,     kGridSpanSizeKey};
  ASSERT_EQ(data.size(), std::size(names));
  for (size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(data[i]->type(), ModifierElement::kParentDataElement) << i;
    EXPECT_EQ(data[i]->name(), names[i]) << i;
  }
  weight.Set(3);
  // Only the bound element follows the change to 3; the constant one beside it stays at 2.
  EXPECT_EQ(data[0]->property().Value(), Variant(2.0));
  EXPECT_EQ(data[1]->property().Value(), Variant(3.0));
  EXPECT_EQ(data[9]->property().Value().AsUint64(), 2u);

  const ZXMutableValue<double> fraction(0.5);
  const ZXMutableValue<Color> color(Color::Red());
  for (const bool constant : {true, false}) {
    const ModifierObject chain =
        constant ? Modifier().FillMaxWidth(0.5).Background(Color::Red())
                 : Modifier().FillMaxWidth(fraction.AsValue()).Background(color.AsValue());
    const auto& elements = chain.elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->type(), ModifierElement::kLayoutElement);
    EXPECT_EQ(elements[0]->name(), "fill");
    EXPECT_TRUE(elements[0]->IsOfItsTypeClass());
    EXPECT_EQ(ZXFill::From(elements[0]->property().Value()).fraction, 0.5);
    EXPECT_EQ(elements[1]->type(), ModifierElement::kDrawElement);
    EXPECT_EQ(elements[1]->name(), "background");
    EXPECT_TRUE(elements[1]->IsOfItsTypeClass());
    EXPECT_EQ(Background::From(elements[1]->property().Value()).color, Color::Red());
  }
}

// Elements share their names and keep their type and flags in little room; each still reads as it
// was made, whichever of those that share its name goes first, and whatever its name was made of.
TEST(HostTest, AnElementKeepsItsNameTypeAndFlagsWhateverGoesBeforeIt) {
  // The name is built in a local string whose buffer dies on return, so the element has to keep
  // the characters itself or in shared storage.
  const auto make = [](int id, uint64_t flags = ModifierElement::kNoFlags) {
    const std::string name = "a property that is named at run time " + std::to_string(id);
    return std::make_unique<PropertyModifierElement>(name.c_str(), Variant(id), flags);
  };
  auto first = make(1);
  auto same = make(1);
  const auto other = make(2);
  const auto copy = first->Clone();
  // Both elements that were made with this name go before the clone does; the clone must not read
  // a name that was freed with either.
  first.reset();
  same.reset();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "a property that is named at run time 1");
  EXPECT_EQ(other->name(), "a property that is named at run time 2");
  EXPECT_EQ(make(1)->name(), copy->name());
  EXPECT_EQ(ModifierElement(ModifierElement::kPlainElement, ModifierElement::kNoFlags).name(), "");

  // Far more names than a program writes down: those beyond the shared ones are each element's.
  std::vector<std::unique_ptr<ModifierElement>> copies;
  // Each original is a temporary that dies in the same statement, which leaves 2000 clones as the
  // only bearers of their names.
  for (int id = 100; id < 2100; ++id) copies.push_back(make(id)->Clone());
  for (int id = 100; id < 2100; ++id) {
    EXPECT_EQ(copies[id - 100]->name(),
              "a property that is named at run time " + std::to_string(id));
  }

  // A derived element may name flags of its own anywhere in the 64 bits.
  constexpr uint64_t kDerivedFlag = uint64_t{1} << 40;
  // The shift needs a 64-bit operand; bit 63 is the highest one and bit 40 lies beyond 32 bits, so
  // flags squeezed into a smaller field would lose them.
  constexpr uint64_t kTopFlag = uint64_t{1} << 63;
  const uint64_t all_flags =
      ModifierElement::kModifierLocalProvider | ModifierElement::kModifierLocalConsumer |
      ModifierElement::kPlaceOnlyOnChange | ModifierElement::kPropertyAffectsMeasure |
      ModifierElement::kPropertyAffectsDraw | kDerivedFlag | kTopFlag;
  const auto flagged = make(3, all_flags);
  EXPECT_EQ(flagged->flags(), all_flags);
  EXPECT_TRUE(flagged->HasFlag(ModifierElement::kPropertyAffectsDraw));
  EXPECT_FALSE(flagged->HasFlag(ModifierElement::kLayoutAware));
  EXPECT_TRUE(flagged->HasFlag(kDerivedFlag | kTopFlag));
  EXPECT_FALSE(make(4, kDerivedFlag)->HasFlag(kTopFlag));
  EXPECT_EQ(flagged->Clone()->flags(), all_flags);
  for (const auto type : {ModifierElement::kPlainElement, ModifierElement::kParentDataElement,
                          ModifierElement::kKeyInputEventElement}) {
    EXPECT_EQ(ModifierElement(type, ModifierElement::kNoFlags).type(), type);
  }
}

TEST(HostTest, ObtainingElementsTakesThoseThatMatchAndClosesUpTheRestInOrder) {
  const auto names = [](const ModifierObject::Elements& elements) {
    std::vector<std::string> seen;
    for (const auto& element : elements) seen.push_back(element->name());
    return seen;
  };
  const auto is_parent_data = [](const ModifierElement* element) {
    return element->type() == ModifierElement::kParentDataElement;
  };
  // The seven elements put matches at both ends, and two of them, b and c, next to each other.
  // Taking a, b, c and d leaves gaps at 0, 2, 3 and 6 that padding, size and background must close
  // in order.
  ModifierObject chain = Modifier()
                             .Then(ZXParentData("a", Variant(1)))
                             .Padding(1)
                             .Then(ZXParentData("b", Variant(2)))
                             .Then(ZXParentData("c", Variant(3)))
                             .Width(2)
                             .Background(Color::Red())
                             .Then(ZXParentData("d", Variant(4)));
  EXPECT_THAT(names(chain.ObtainElements(is_parent_data)), ElementsAre("a", "b", "c", "d"));
  EXPECT_THAT(Names(chain), ElementsAre("padding", "size", "background"));
  // What stays lasts as long as its view, and keeps no room for the elements taken.
  EXPECT_EQ(chain.elements().capacity(), 3u);
  EXPECT_THAT(names(chain.ObtainElements(is_parent_data)), IsEmpty());
  EXPECT_THAT(names(chain.ObtainElements([](const ModifierElement*) { return true; })),
              ElementsAre("padding", "size", "background"));
  EXPECT_THAT(Names(chain), IsEmpty());
}

TEST(HostTest, EnabledFeedsBothThePropertyAndTheSemantics) {
  const ZXMutableValue<bool> enabled(false);
  const ModifierObject chain = LabelModifier().Enabled(enabled).Tooltip("tip");
  enabled.Set(true);
  const auto& elements = chain.elements();
  ASSERT_EQ(elements.size(), 4u);
  EXPECT_TRUE(chain.GetProperty("enabled").Value().AsBoolean());
  EXPECT_EQ(elements[2]->type(), ModifierElement::kSemanticsElement);
  EXPECT_EQ(chain.GetProperty("tooltip").ValueAsStr(), "tip");
}

class SemanticsBuilderTest : public kelmar::test::HeadlessTest {
 protected:
  // The one view with semantics below the root.
  MergedSemanticsNode Described() {
    // Settling first lets pending changes of bound values reach the tree. The node is returned by
    // value, so it can be kept while the tree changes.
    Settle();
    return *root().owner()->GetSemanticsOwner()->GetMergedRoot()->children.at(0);
  }
};

TEST_F(SemanticsBuilderTest, TheFirstRoleHoldsAndTheLastOfAnythingElse) {
  Show([] {
    Block("a", 10, 10,
          Modifier()
              .SemanticsRole(SemanticsRole::kCheckBox)
              .SemanticsChecked(false)
              .SemanticsRole(SemanticsRole::kText)
              .SemanticsChecked(true)
              .ContentDescription("Mute")
              .SemanticsId(7777));
  });
  const MergedSemanticsNode node = Described();
  EXPECT_EQ(node.properties.Get("role").AsEnum<SemanticsRole>(), SemanticsRole::kCheckBox);
  EXPECT_TRUE(node.properties.GetBoolean("checked"));
  EXPECT_EQ(node.properties.GetString("content_description"), "Mute");
  EXPECT_EQ(node.id, 7777);
}

TEST_F(SemanticsBuilderTest, ABoundPropertyReachesTheTree) {
  const ZXMutableValue<bool> clickable(false);
  Show([&] { Block("a", 10, 10, Modifier().SemanticsClickable(clickable)); });
  EXPECT_FALSE(Described().properties.GetBoolean("clickable"));
  clickable.Set(true);
  EXPECT_TRUE(Described().properties.GetBoolean("clickable"));
}

// The block is 10 by 10 behind a padding of 5, so it spans 5 to 15 on both axes. Moving the outer
// view by 100 shifts only the horizontal edges, to 105 and 115.
TEST_F(SemanticsBuilderTest, BoundsAreThoseAtTheirPlaceInTheChainAndFollowAnAncestor) {
  const ZXMutableValue<Dp> shift(0);
  Show([&] {
    Stack(
        "outer", [] { Block("a", 10, 10, Modifier().Padding(5).SemanticsBounds()); },
        Modifier().TranslateX(shift));
  });
  EXPECT_EQ(Described().bounds, Rect(5, 5, 15, 15));
  shift.Set(100);
  EXPECT_EQ(Described().bounds, Rect(105, 5, 115, 15));
}

using CursorBuilderTest = kelmar::test::HeadlessTest;

// The inner block covers 20 to 30 on both axes, its padding makes the outer view 50 by 50, and the
// room adds 100 at the end. So 25,25 hits the inner shape, 5,5 the padding of the outer one, and
// 100,5 a place with no shape, where the arrow shows.
TEST_F(CursorBuilderTest, TheInnermostHoveredCursorShows) {
  Show([] {
    Stack(
        "room",
        [] {
          Stack(
              "outer",
              [] { Block("inner", 10, 10, Modifier().CursorShape(Cursor::Shape::kIBeam)); },
              Modifier().CursorShape(Cursor::Shape::kPointingHand).Padding(20));
        },
        Modifier().PaddingEnd(100));
  });
  MoveMouse({25, 25});
  EXPECT_EQ(native_root_.cursor, Cursor(Cursor::Shape::kIBeam));
  MoveMouse({5, 5});
  EXPECT_EQ(native_root_.cursor, Cursor(Cursor::Shape::kPointingHand));
  MoveMouse({100, 5});
  EXPECT_EQ(native_root_.cursor, Cursor(Cursor::Shape::kArrow));
}

TEST_F(CursorBuilderTest, AShapeMadeOutsideAnyViewSaysSoAndStillWorks) {
  // Capture starts before the builder runs, because the message is logged while the chain is made
  // and not when it is shown.
  const LogCapture log;
  Modifier early = Modifier().CursorShape(Cursor::Shape::kIBeam);
  EXPECT_THAT(log.Errors(), ElementsAre("null view"));
  Show([&] { Block("a", 10, 10, std::move(early)); });
  MoveMouse({5, 5});
  EXPECT_EQ(native_root_.cursor, Cursor(Cursor::Shape::kIBeam));
  EXPECT_THAT(log.Errors(), ElementsAre("null view"));
}

TEST_F(CursorBuilderTest, AnImageCursorFollowsItsHotSpot) {
  const Drawable pen = Drawable::AssetImage("pen.png");
  const ZXMutableValue<Offset> hotspot({3, 5});
  Show([&] { Block("a", 10, 10, Modifier().CursorShape(pen, hotspot)); });
  MoveMouse({5, 5});
  EXPECT_EQ(native_root_.cursor, Cursor(pen, {3, 5}, Cursor::Shape::kCustom));
  // The mouse does not move again, so the shown cursor itself must follow the new hot spot.
  hotspot.Set({0, 0});
  EXPECT_EQ(native_root_.cursor, Cursor(pen, {0, 0}, Cursor::Shape::kCustom));
}

}  // namespace
}  // namespace zxui
