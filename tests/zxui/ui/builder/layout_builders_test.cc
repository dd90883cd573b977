/*
 * Feeds layout modifiers known constraints and content and compares exact numbers. The first half
 * works on a single element without any view: Passed gives the constraints that reach the content,
 * Laid the reported size and the content's position, and Content plays the child in both. Constant
 * and bound forms of a value are run side by side, since they have to agree. The second half shows
 * whole views in a headless window and covers density, size and placement callbacks, and window
 * insets that pass from an outer view to an inner one.
 */
#include <limits>
#include <list>
#include <vector>

#include "framework/zxui/foundation/modifier/zx_layout_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_window_insets.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using kelmar::test::Block;
using kelmar::test::BlockView;
using kelmar::test::Stack;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kInf = Constraints::kInfinity;

// Content that takes its size as far as it may, and notes what is done to it.
struct Content : Measurable {
  explicit Content(ZXPSize size) : wanted(size) {}

  Variant GetParentData() const override { return {}; }
  double MeasureNegotiation(NegotiationMode mode, double) override {
    // Least sizes are the wanted ones and greatest sizes twice that, so a wanted width of 35
    // answers 35 or 70 and a test can tell which mode was asked. The extent of the other axis is
    // ignored.
    const bool least = mode == NegotiationMode::kMinWidth || mode == NegotiationMode::kMinHeight;
    return (AsksForWidth(mode) ? wanted.width : wanted.height) * (least ? 1 : 2);
  }
  Placeable Measure(const Constraints& constraints) override {
    given = constraints;
    const Constraints size = constraints.Constrain(wanted.width, wanted.height);
    // The placing callback keeps a pointer to this object, so the Content must outlive any result
    // made from it.
    return {size.min_width, size.min_height, [this](double x, double y) { position = {x, y}; }};
  }

  ZXPSize wanted;
  Constraints given;
  Offset position;
};

// One element on its own, at density 1.
class LayoutElementTest : public testing::Test, private Density {
 protected:
  // Hands out a reference into the chain, which has to stay alive while it is used. An element of
  // another kind makes the reference cast throw, which fails the test.
  static LayoutModifierElement& Only(const ModifierObject& chain) {
    EXPECT_EQ(chain.elements().size(), 1u);
    return dynamic_cast<LayoutModifierElement&>(*chain.elements().at(0));
  }

  // The constraints that reach content of that size.
  static auto Passed(const ModifierObject& chain, Constraints incoming, ZXPSize size = {}) {
    Content content(size);
    // The measured result is dropped here; the interest is in what Content noted on the way. The
    // four numbers come back as least and greatest width, then least and greatest height, the same
    // order in which Constraints takes them.
    Only(chain).Measure(&content, incoming);
    const Constraints& given = content.given;
    return std::array{given.min_width, given.max_width, given.min_height, given.max_height};
  }

  // The width and height that the element reports, then where it puts the content.
  static auto Laid(const ModifierObject& chain, Constraints incoming, ZXPSize size) {
    Content content(size);
    const MeasureResult result = Only(chain).Measure(&content, incoming);
    // Placement is a separate step: without it position would still have its initial value.
    result.PlaceChildren(0, 0);
    const auto [x, y] = content.position;
    return std::array{result.GetWidth(), result.GetHeight(), x, y};
  }

 private:
  double density() const override { return 1; }
  double font_scale() const override { return 1; }

  // Lives as long as the fixture, so the test bodies run with a density of 1 and a Dp of 30
  // becomes 30 units.
  const Scope<Density> density_{this};
};

TEST_F(LayoutElementTest, SizesNarrowTheIncomingConstraints) {
  const Constraints in(10, 80, 20, 200);
  // A width of 100 is cut to the greatest 80, and in the next line a height of 15 is raised to the
  // least 20: the incoming range wins over a plain size.
  EXPECT_THAT(Passed(Modifier().Size(100, 50), in), ElementsAre(80, 80, 50, 50));
  EXPECT_THAT(Passed(Modifier().Size(15), in), ElementsAre(15, 15, 20, 20));
  EXPECT_THAT(Passed(Modifier().Size(ZXDSize(30, 40)), in), ElementsAre(30, 30, 40, 40));
  EXPECT_THAT(Passed(Modifier().SizeIn(11, 22, 33, 44), in), ElementsAre(11, 33, 22, 44));
  EXPECT_THAT(Passed(Modifier().Width(30), in), ElementsAre(30, 30, 20, 200));
  EXPECT_THAT(Passed(Modifier().Height(30), in), ElementsAre(10, 80, 30, 30));
  EXPECT_THAT(Passed(Modifier().MinWidth(30), in), ElementsAre(30, 80, 20, 200));
  EXPECT_THAT(Passed(Modifier().MaxWidth(30), in), ElementsAre(10, 30, 20, 200));
  EXPECT_THAT(Passed(Modifier().MinHeight(30), in), ElementsAre(10, 80, 30, 200));
  EXPECT_THAT(Passed(Modifier().MaxHeight(30), in), ElementsAre(10, 80, 20, 30));
}

TEST_F(LayoutElementTest, RequiredSizesOverrideThemAndAreCentred) {
  const Constraints in(0, 80, 0, 200);
  EXPECT_THAT(Passed(Modifier().RequiredWidthIn(90, 95), in), ElementsAre(90, 95, 0, 200));
  EXPECT_THAT(Passed(Modifier().RequiredHeight(300), in), ElementsAre(0, 80, 300, 300));
  // The element reports 100 although only 80 are allowed, and centres the overflow: (80 - 100) / 2
  // is -10. The height of 50 fits, so it stays at 0.
  EXPECT_THAT(Laid(Modifier().RequiredSize(100, 50), in, {}), ElementsAre(100, 50, -10, 0));
  EXPECT_THAT(Laid(Modifier().RequiredSize(40), {60, 60, 60, 60}, {}), ElementsAre(40, 40, 10, 10));
}

TEST_F(LayoutElementTest, SizesAndPaddingTakePartInNegotiation) {
  Content content({35, 70});
  const auto ask = [&](const ModifierObject& chain, NegotiationMode mode) {
    return Only(chain).MeasureNegotiation(&content, mode, 500);
  };
  EXPECT_EQ(ask(Modifier().Width(30), NegotiationMode::kMaxWidth), 30);
  EXPECT_EQ(ask(Modifier().Width(30), NegotiationMode::kMinHeight), 70);
  EXPECT_EQ(ask(Modifier().MinWidth(50), NegotiationMode::kMinWidth), 50);
  // With a least width of 50 above a greatest of 20, the greatest wins.
  EXPECT_EQ(ask(Modifier().WidthIn(50, 20), NegotiationMode::kMinWidth), 20);
  EXPECT_EQ(ask(Modifier().MaxHeight(100), NegotiationMode::kMaxHeight), 100);
  EXPECT_EQ(ask(Modifier().Padding(5), NegotiationMode::kMinWidth), 45);
}

TEST_F(LayoutElementTest, NegotiationFixesOneAxisWithinItsBounds) {
  using enum SizeNegotiationMode;
  const Constraints in(50, 200, 0, 80);
  // The width range is 50 to 200: 30 is raised to 50, 120 passes and 500 is cut to 200. The fixed
  // width then arrives as both minimum and maximum.
  for (const auto& [asked, fixed] : {std::pair{30, 50}, {120, 120}, {500, 200}}) {
    EXPECT_THAT(Passed(Modifier().WidthNegotiation(kMin), in, ZXPSize(asked, 0)),
                ElementsAre(fixed, fixed, 0, 80));
  }
  EXPECT_THAT(Passed(Modifier().WidthNegotiation(kMax), in, {60, 30}),
              ElementsAre(120, 120, 0, 80));
  EXPECT_THAT(Passed(Modifier().HeightNegotiation(kMin), in, {60, 30}),
              ElementsAre(50, 200, 30, 30));
  EXPECT_THAT(Passed(Modifier().HeightNegotiation(kMax), in, {60, 30}),
              ElementsAre(50, 200, 60, 60));
}

TEST_F(LayoutElementTest, WrapContentLoosensItsAxesAndAligns) {
  const Constraints tight(100, 100, 50, 50);
  EXPECT_THAT(Passed(Modifier().WrapContentWidth(), tight), ElementsAre(0, 100, 50, 50));
  // The second argument lifts the maximum as well, so the height becomes unbounded.
  EXPECT_THAT(Passed(Modifier().WrapContentHeight(Alignment::Top(), true), tight),
              ElementsAre(100, 100, 0, kInf));
  EXPECT_THAT(Laid(Modifier().WrapContentWidth(Alignment::End()), tight, {40, 10}),
              ElementsAre(100, 50, 60, 0));
  // Content of 300 overflows the 200 that is reported and is centred at (200 - 300) / 2, which is
  // -50.
  EXPECT_THAT(
      Laid(Modifier().WrapContentSize(Alignment::Center(), true), {0, 200, 0, 200}, {300, 300}),
      ElementsAre(200, 200, -50, -50));
}

TEST_F(LayoutElementTest, FillTakesAFractionOfTheMaximum) {
  EXPECT_THAT(Passed(Modifier().FillMaxWidth(0.5), {0, 300, 0, 100}),
              ElementsAre(150, 150, 0, 100));
  // Half of 300 is 150, below the least width of 200, so the minimum holds; a factor of 2 in the
  // next line is capped at the maximum of 100 in the same way.
  EXPECT_THAT(Passed(Modifier().FillMaxWidth(0.5), {200, 300, 0, 9}), ElementsAre(200, 200, 0, 9));
  EXPECT_THAT(Passed(Modifier().FillMaxHeight(2), {0, 300, 0, 100}), ElementsAre(0, 300, 100, 100));
  EXPECT_THAT(Passed(Modifier().FillMaxSize(), {0, 300, 0, 100}), ElementsAre(300, 300, 100, 100));
}

TEST_F(LayoutElementTest, ASizeFollowsItsBoundLengthAndKeepsAConstantOne) {
  const ZXMutableValue<Dp> width(Dp(30));
  const ModifierObject bound = Modifier().Width(width);
  const ModifierObject constant = Modifier().Height(40);
  // The third step keeps the width at 50 and lowers the maximum to 45, so a result kept from the
  // step before would be wrong. The expected widths are 30, 50, 45 and 20, while the constant
  // height stays 40.
  for (const auto& [next, max] :
       {std::pair{30.0, 80.0}, {50.0, 80.0}, {50.0, 45.0}, {20.0, 80.0}}) {
    width.Set(Dp(next));
    const Constraints in(10, max, 20, max);
    const double expected = std::min(next, max);
    EXPECT_THAT(Passed(bound, in), ElementsAre(expected, expected, 20, max)) << next;
    const double height = std::min(40.0, max);
    EXPECT_THAT(Passed(constant, in), ElementsAre(10, max, height, height)) << max;
  }
}

// A constant range stays typed until its variant is read; each form of size must read and measure
// as the same size bound to a value does.
TEST_F(LayoutElementTest, AConstantSizeReadsAndMeasuresAsABoundOne) {
  // A list never moves its entries when it grows, so the mutable values stay where they were made
  // while chains are bound to them.
  std::list<ZXMutableValue<Dp>> lengths;
  std::list<ZXMutableValue<ZXDSize>> sizes;
  const auto bound = [&](Dp length) { return lengths.emplace_back(length).AsValue(); };
  const auto bound_size = [&](ZXDSize size) { return sizes.emplace_back(size).AsValue(); };
  const ZXDSize small{Dp(10), Dp(20)};
  const ZXDSize large{Dp(30), Dp(40)};
  const auto chains = [&](auto length, auto size) {
    std::vector<ModifierObject> made;
    made.push_back(Modifier().Width(length(Dp(30))));
    made.push_back(Modifier().RequiredHeight(length(Dp(45))));
    made.push_back(Modifier().SizeIn(length(Dp(5)), length(Dp(6)), length(Dp(50)), length(Dp(60))));
    made.push_back(Modifier().RequiredSizeIn(size(small), size(large)));
    return made;
  };
  const std::vector<ModifierObject> constants =
      chains([](Dp d) { return ZXValue<Dp>(d); }, [](ZXDSize s) { return ZXValue<ZXDSize>(s); });
  const std::vector<ModifierObject> bounds = chains(bound, bound_size);
  for (size_t i = 0; i < constants.size(); ++i) {
    const Constraints in(0, 80, 0, 80);
    EXPECT_EQ(Passed(constants[i], in), Passed(bounds[i], in)) << i;
    EXPECT_EQ(Only(constants[i]).property().Value(), Only(bounds[i]).property().Value()) << i;
    // Once read, the constant still measures by its range.
    EXPECT_EQ(Passed(constants[i], in), Passed(bounds[i], in)) << i;
  }
}

TEST_F(LayoutElementTest, FillFollowsItsFractionFromOneMeasureToTheNext) {
  const ZXMutableValue<double> fraction(0.5);
  const ModifierObject chain = Modifier().FillMaxWidth(fraction);
  for (const auto& [next, width] : {std::pair{0.5, 150}, {0.25, 75}, {0.25, 75}, {1.0, 300}}) {
    fraction.Set(next);
    EXPECT_THAT(Passed(chain, {0, 300, 0, 100}), ElementsAre(width, width, 0, 100)) << next;
  }
}

TEST_F(LayoutElementTest, AConstantFillAppliesToEveryMeasure) {
  const ModifierObject chain = Modifier().FillMaxHeight(0.5);
  for (const auto& [max, height] : {std::pair{100.0, 50}, {40.0, 20}, {100.0, 50}}) {
    EXPECT_THAT(Passed(chain, {0, 300, 0, max}), ElementsAre(0, 300, height, height)) << max;
  }
}

// A constant fill stays typed until its variant is read; it must read and measure as the same fill
// bound to a value does, before its property is read and after.
TEST_F(LayoutElementTest, AConstantFillReadsAndMeasuresAsABoundOne) {
  std::list<ZXMutableValue<double>> fractions;
  const auto chains = [](const auto& fraction) {
    std::vector<ModifierObject> made;
    for (const double share : {1.0, 0.5}) {
      made.push_back(Modifier().FillMaxWidth(fraction(share)));
      made.push_back(Modifier().FillMaxHeight(fraction(share)));
      made.push_back(Modifier().FillMaxSize(fraction(share)));
    }
    return made;
  };
  std::vector<ModifierObject> constants =
      chains([](double share) { return ZXValue<double>(share); });
  std::vector<ModifierObject> bounds =
      chains([&](double share) { return fractions.emplace_back(share).AsValue(); });
  // Without a fraction, the whole.
  constants.push_back(Modifier().FillMaxWidth());
  constants.push_back(Modifier().FillMaxHeight());
  constants.push_back(Modifier().FillMaxSize());
  // The bound partners spell out 1.0 and must be pushed in the same order as the three chains
  // without a fraction, because the loop pairs them by index.
  bounds.push_back(Modifier().FillMaxWidth(fractions.emplace_back(1.0).AsValue()));
  bounds.push_back(Modifier().FillMaxHeight(fractions.emplace_back(1.0).AsValue()));
  bounds.push_back(Modifier().FillMaxSize(fractions.emplace_back(1.0).AsValue()));
  const Constraints in(0, 300, 10, 100);
  for (size_t i = 0; i < constants.size(); ++i) {
    EXPECT_TRUE(Only(constants[i]).IsPropertyStateless()) << i;
    EXPECT_EQ(Passed(constants[i], in), Passed(bounds[i], in)) << i;
    EXPECT_EQ(Only(constants[i]).property().Value(), Only(bounds[i]).property().Value()) << i;
    EXPECT_EQ(Passed(constants[i], in), Passed(bounds[i], in)) << i;
  }
}

TEST_F(LayoutElementTest, AspectRatioPrefersASizeThatFits) {
  struct Case {
    double ratio;
    bool height_first;
    Constraints in;
    std::array<double, 4> out;
  };
  // With a ratio of 2, a width of 300 would need a height of 150, which exceeds 100, so the first
  // case falls back to the height and gives 200 by 100. In the second the height is unbounded and
  // cannot serve, so the width gives 300 by 150. With no finite maximum, the least width of 50
  // decides. Ratio 1 with nothing to go by, ratio 0 and NaN all pass the constraints on unchanged.
  const Case cases[] = {
      {2, false, {0, 300, 0, 100}, {200, 200, 100, 100}},
      {2, true, {0, 300, 0, kInf}, {300, 300, 150, 150}},
      {2, false, {50, kInf, 0, kInf}, {50, 50, 25, 25}},
      // Nothing fits, so the axis that comes first decides.
      {2, false, {100, 100, 100, 100}, {100, 100, 50, 50}},
      {2, true, {100, 100, 100, 100}, {200, 200, 100, 100}},
      {1, false, {0, kInf, 0, kInf}, {0, kInf, 0, kInf}},
      {0, false, {0, 300, 0, 100}, {0, 300, 0, 100}},
      {std::numeric_limits<double>::quiet_NaN(), false, {0, 300, 0, 100}, {0, 300, 0, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Passed(Modifier().AspectRadio(c.ratio, c.height_first), c.in), c.out);
  }
}

TEST_F(LayoutElementTest, PaddingInsetsTheContent) {
  const Constraints in(0, 300, 0, 300);
  const ZXPSize size(50, 20);
  // Start, top, end and bottom in that order: 50 + 1 + 3 is 54 wide, 20 + 2 + 4 is 26 high, and
  // the content sits at 1, 2.
  EXPECT_THAT(Laid(Modifier().Padding(1, 2, 3, 4), in, size), ElementsAre(54, 26, 1, 2));
  EXPECT_THAT(Laid(Modifier().Padding(4, 10), in, size), ElementsAre(58, 40, 4, 10));
  EXPECT_THAT(Laid(Modifier().PaddingStart(8), in, size), ElementsAre(58, 20, 8, 0));
  EXPECT_THAT(Laid(Modifier().PaddingTop(8), in, size), ElementsAre(50, 28, 0, 8));
  EXPECT_THAT(Laid(Modifier().PaddingEnd(8), in, size), ElementsAre(58, 20, 0, 0));
  EXPECT_THAT(Laid(Modifier().PaddingBottom(8), in, size), ElementsAre(50, 28, 0, 0));
  EXPECT_THAT(Laid(Modifier().Padding(200, 0), in, size), ElementsAre(300, 20, 200, 0));
  EXPECT_THAT(Passed(Modifier().Padding(10), {100, 100, 40, 40}), ElementsAre(80, 80, 20, 20));
}

// A constant padding stays typed until its variant is read; each form of padding must read and
// lay out as the same padding bound to values does.
TEST_F(LayoutElementTest, AConstantPaddingReadsAndLaysOutAsABoundOne) {
  std::list<ZXMutableValue<Dp>> lengths;
  const auto bound = [&](Dp length) { return lengths.emplace_back(length).AsValue(); };
  const auto chains = [&](auto length) {
    std::vector<ModifierObject> made;
    made.push_back(Modifier().Padding(length(Dp(6))));
    made.push_back(Modifier().Padding(length(Dp(4)), length(Dp(10))));
    made.push_back(Modifier().Padding(length(Dp(1)), length(Dp(2)), length(Dp(3)), length(Dp(4))));
    made.push_back(Modifier().PaddingEnd(length(Dp(8))));
    return made;
  };
  const std::vector<ModifierObject> constants = chains([](Dp d) { return ZXValue<Dp>(d); });
  const std::vector<ModifierObject> bounds = chains(bound);
  const Constraints in(0, 300, 0, 300);
  const ZXPSize size(50, 20);
  for (size_t i = 0; i < constants.size(); ++i) {
    EXPECT_EQ(Laid(constants[i], in, size), Laid(bounds[i], in, size)) << i;
    EXPECT_EQ(Only(constants[i]).property().Value(), Only(bounds[i]).property().Value()) << i;
    // Once read, the constant still measures by its typed padding.
    EXPECT_EQ(Laid(constants[i], in, size), Laid(bounds[i], in, size)) << i;
  }
}

TEST_F(LayoutElementTest, OffsetsMoveTheContentAndKeepTheSize) {
  const Constraints in(0, 300, 0, 300);
  const ZXPSize size(200, 40);
  // The ratio is taken of the content's own size, not of the room: 0.25 * 200 is 50, and in the
  // next line -1 * 40 is -40.
  EXPECT_THAT(Laid(Modifier().RatioOffsetX(0.25), in, size), ElementsAre(200, 40, 50, 0));
  EXPECT_THAT(Laid(Modifier().RatioOffsetY(-1), in, size), ElementsAre(200, 40, 0, -40));
  EXPECT_THAT(Laid(Modifier().TranslateX(7), in, size), ElementsAre(200, 40, 7, 0));
  EXPECT_THAT(Laid(Modifier().TranslateY(7), in, size), ElementsAre(200, 40, 0, 7));
}

using LayoutBuilderTest = kelmar::test::HeadlessTest;

TEST_F(LayoutBuilderTest, BoundLengthsAreFollowedAndScaledByTheDensity) {
  const ZXMutableValue<Dp> width(30), top(2), x(10), y(4);
  SetDensity(2);
  Show([&] { Block("a", 5, 5, Modifier().Translate(x, y).Padding(1, top, 3, 4).Width(width)); });
  // Left is 2 * 10 for the translation plus 2 * 1 for the padding, top is 2 * 4 plus 2 * 2, and
  // the width is 2 * 30. The block's own height of 5 is not scaled.
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(22, 12, 60, 5)));
  width.Set(40);
  top.Set(10);
  y.Set(0);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(22, 20, 80, 5)));
  EXPECT_EQ(Bounds("a"), Rect(0, 0, 88, 33));
}

TEST_F(LayoutBuilderTest, OnSizeChangedSkipsRepeatsAndOnMeasuredDoesNot) {
  std::vector<double> changed, measured;
  BlockView* block = nullptr;
  Show([&] {
    block = &Block("a", 100, 50,
                   Modifier()
                       .OnSizeChanged([&](ZXPSize size) { changed.push_back(size.height); })
                       .OnMeasured([&](ZXPSize size) { measured.push_back(size.height); }));
  });
  // The first two heights equal the one shown at the start, and settling after each gives it a
  // layout of its own. So measured gets 50 three times before 60, and changed gets each height
  // once.
  for (const double height : {50, 50, 60}) {
    block->Resize({100, height});
    Settle();
  }
  EXPECT_THAT(changed, ElementsAre(50, 60));
  EXPECT_THAT(measured, ElementsAre(50, 50, 50, 60));
}

TEST_F(LayoutBuilderTest, OnPlacedSeesTheBoxAtItsPlaceInTheChain) {
  Rect outer, inner;
  Show([&] {
    Block("a", 100, 50,
          Modifier()
              .OnPlaced([&](const Rect& bounds) { outer = bounds; })
              .Padding(10, 20)
              .OnPlaced([&](const Offset& at, const ZXPSize& size) {
                inner = Rect::FromOffsetAndSize(at, size);
              })
              .OnPlaced(std::function<void(const Offset&, const ZXPSize&)>()));
  });
  // The first callback stands outside the padding and sees 100 + 20 by 50 + 40; the second stands
  // inside and sees the bare block at 10, 20. The empty function at the end of the chain must be
  // tolerated as well.
  EXPECT_EQ(outer, Rect(0, 0, 120, 90));
  EXPECT_EQ(inner, Rect(10, 20, 110, 70));
}

TEST_F(LayoutBuilderTest, OnPlacedAbsolutelyFollowsTheWindowOnlyWhileAware) {
  std::vector<Rect> aware, unaware;
  Show([&] {
    Block("a", 10, 10,
          Modifier()
              .OnPlacedAbsolutely([&](const Rect& bounds) { aware.push_back(bounds); })
              .OnPlacedAbsolutely([&](const Rect& bounds) { unaware.push_back(bounds); }, false));
  });
  native_root_.MoveOnScreen({5, 7});
  Settle();
  EXPECT_THAT(aware, ElementsAre(Rect(0, 0, 10, 10), Rect(5, 7, 15, 17)));
  EXPECT_THAT(unaware, IsEmpty());
}

class InsetsBuilderTest : public kelmar::test::HeadlessTest {
 protected:
  // A navigation bar of 48 at the bottom, and a status bar at the top.
  void SetBars(double status_bar) {
    const VariantMap by_type{{"1", Insets{.top = status_bar}.ToVariant()},
                             {"2", Insets{.bottom = 48}.ToVariant()}};
    native_root_.InvokeOnWindowInsetsChanged(VariantMap{{"insets", by_type}});
  }
};

TEST_F(InsetsBuilderTest, NestedPaddingsPadOnceAndFollowTheWindow) {
  const ZXMutableValue<bool> outer_enabled(true);
  SetBars(24);
  Show([&] {
    Stack(
        "outer", [] { Block("inner", 10, 10, Modifier().SystemBarsPadding()); },
        Modifier().StatusBarsPadding(outer_enabled));
  });
  // The outer view pads 24 for the status bar and thereby uses it up, so the inner one adds only
  // the 48 at the bottom: 10 + 48 is 58.
  EXPECT_EQ(Bounds("inner"), Rect::FromLTWH(0, 24, 10, 58));
  SetBars(30);
  EXPECT_EQ(Bounds("inner"), Rect::FromLTWH(0, 30, 10, 58));
  outer_enabled.Set(false);
  EXPECT_EQ(Bounds("inner"), Rect::FromLTWH(0, 0, 10, 88));
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(0, 30, 10, 10)));
}

TEST_F(InsetsBuilderTest, ConsumedInsetsAreNotPaddedForAndAreReportedOnce) {
  const ZXMutableValue<ZXPadding> consumed(ZXPadding(0, 10, 0, 0));
  std::vector<double> outside, inside, window;
  SetBars(24);
  Show([&] {
    Block("a", 10, 10,
          Modifier()
              .OnRootWindowInsetsChanged([&](const WindowInsets& root) {
                window.push_back(root.GetInsets(WindowInsets::Type::StatusBars()).top);
              })
              .OnConsumedWindowInsetsChanged(
                  [&](const Insets& insets) { outside.push_back(insets.top); })
              .ConsumeWindowInsets(consumed)
              .StatusBarsPadding()
              .OnConsumedWindowInsetsChanged(
                  [&](const Insets& insets) { inside.push_back(insets.top); }));
  });
  // 10 of the 24 are already consumed, which leaves 14 to pad. At 20 consumed 4 remain, and at 30
  // against a bar of 25 the padding stops at 0 and does not go negative.
  EXPECT_EQ(Bounds("a").Height(), 10 + 14);
  consumed.Set({0, 20, 0, 0});
  EXPECT_EQ(Bounds("a").Height(), 10 + 4);
  consumed.Set({0, 30, 0, 0});
  SetBars(25);
  EXPECT_EQ(Bounds("a").Height(), 10);
  // Nothing is consumed above this callback, so it is not called. Behind the padding the consumed
  // top is the larger of the two: 24 for 10 and also for 20, which is why the second change goes
  // unreported, then 30.
  EXPECT_THAT(outside, IsEmpty());
  EXPECT_THAT(inside, ElementsAre(24, 30));
  EXPECT_THAT(window, ElementsAre(24, 25));
}

// A callback may use what it knows of the tree, which by then may be freed.
TEST_F(InsetsBuilderTest, ATreeThatIsFreedReportsNoInsets) {
  SetBars(24);
  std::vector<std::string> reports;
  const auto report = [&](std::string who) {
    // who is copied, because the parameter is gone once report returns; reports is only referred
    // to and has to outlive the callbacks.
    return [&reports, who](const Insets& insets) {
      reports.push_back(who + " " + std::to_string(static_cast<int>(insets.top)));
    };
  };
  Show([&] {
    Stack(
        "outer",
        [&] { Block("inner", 10, 10, Modifier().OnConsumedWindowInsetsChanged(report("inner"))); },
        Modifier()
            .ConsumeWindowInsets(ZXPadding(0, 30, 0, 0))
            .StatusBarsPadding()
            .OnConsumedWindowInsetsChanged(report("outer")));
  });
  // 30 consumed exceeds the status bar of 24, so both see 30; the order in which they hear of it
  // is left open.
  EXPECT_THAT(reports, testing::UnorderedElementsAre("outer 30", "inner 30"));
  // Clearing first means that whatever the list holds after Close was reported while the tree went
  // away.
  reports.clear();
  Close();
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(InsetsBuilderTest, AChainBuiltOutsideAViewPadsByNothing) {
  const kelmar::test::LogCapture log;
  Modifier early = Modifier().SafeContentPadding();
  // Logged once when the builder runs outside a view; showing the chain later, with a bar of 24
  // set, still pads by nothing.
  EXPECT_EQ(log.Count("must be called in view scope"), 1);
  SetBars(24);
  Show([&] { Block("a", 10, 10, std::move(early)); });
  EXPECT_EQ(Bounds("a"), Rect(0, 0, 10, 10));
}

}  // namespace
}  // namespace zxui
