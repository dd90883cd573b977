/*
 * Checks what drawing and layer modifiers put on the screen, by reading the recorded drawing
 * operations and layer properties of a headless window. Most tests show one black block of 100 by
 * 40, change a bound value and read the result again; reading lets the pending pass run first.
 * Counters of measures and draws show how much work a change caused, which the pixels alone would
 * not tell. The first part covers backgrounds, borders and indications, the rest the layers for
 * offset, scale, clip and shadow, with the density that their lengths depend on.
 */
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/shape/zx_path.h"
#include "framework/zxui/foundation/interaction/zx_interaction_source.h"
#include "framework/zxui/foundation/modifier/drawing/zx_background_elements.h"
#include "framework/zxui/foundation/modifier/drawing/zx_indication.h"
#include "framework/zxui/foundation/modifier/zx_draw_modifier_element.h"
#include "framework/zxui/foundation/modifier/zx_layer_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using kelmar::test::Block;
using kelmar::test::BlockView;
using testing::ElementsAre;
using testing::IsEmpty;
using Op = DisplayListOp;
using enum Paint::Style;

constexpr Color kRed = Color::Red();
constexpr Color kBlue = Color::Blue();

class DrawingBuilderTest : public kelmar::test::HeadlessTest {
 protected:
  // A black block of 100 by 40.
  BlockView& ShowBlock(Modifier modifier) {
    // The modifier is moved into the builder, so a call shows it once. Callers finish with the
    // returned reference before they show another tree.
    BlockView* block = nullptr;
    Show([&] { block = &Block("a", 100, 40, std::move(modifier)); });
    return *block;
  }

  // Lists plain rectangles only, in the order of drawing: rounded fills are left out, and a
  // stroked rectangle appears with its unset fill, Color(). The block's own black fill is one of
  // the entries.
  std::vector<Color> RectFills() {
    std::vector<Color> colors;
    for (const auto& op : Drawn<Op::DrawRect>()) colors.push_back(op.paint.fill_color());
    return colors;
  }

  // The layers for which `matches` holds.
  template <typename Predicate>
  std::vector<ScalarizedLayerProperties> Layers(Predicate matches) {
    // The pending pass has to run first, or the layers would still show the state before the last
    // change. Properties are copied out, so a result stays usable after the next change.
    Settle();
    std::vector<ScalarizedLayerProperties> found;
    for (const auto* layer : native_root_.layers.Shown()) {
      if (matches(layer->properties)) found.push_back(layer->properties);
    }
    return found;
  }

  // The window has other layers too; these tests pick out the ones that a modifier has moved or
  // clipped.
  static bool IsMoved(const ScalarizedLayerProperties& layer) {
    return layer.translation_x != 0 || layer.translation_y != 0;
  }
  static bool IsClipped(const ScalarizedLayerProperties& layer) { return layer.clip; }

  const Shape rounded_ = Shape::RoundedRectShape(8);
  const Shape oval_ = Shape::GenericShape([](Path& path, const Rect& rect) { path.AddOval(rect); });
  const Brush gradient_ = Brush::HorizontalGradient({Color::Green(), Color::Yellow()});
};

TEST_F(DrawingBuilderTest, OnlyTheBorderIsPaintedOverTheContent) {
  const auto mark = [](Canvas& canvas, Rect bounds) {
    canvas.DrawRect(Paint().SetFillColor(Color::Green()), bounds);
  };
  ShowBlock(
      Modifier().Border(kRed, 4).Background(kBlue).DrawBehind(mark).DrawBehind({}).IndicatorLine(
          kRed, 2));
  // The border comes first in the chain but is drawn last, after the black content. The empty
  // DrawBehind adds no entry.
  EXPECT_THAT(RectFills(), ElementsAre(kBlue, Color::Green(), kRed, Color::Black(), Color()));
  const Rect whole(0, 0, 100, 40);
  // Rect takes left, top, right and bottom. The indicator line of width 2 is centred on the lower
  // edge, 40, and so spans 39 to 41. The border of width 4 is stroked along a line half its width
  // inside the bounds: 2, 2, 98, 38.
  EXPECT_THAT(DrawnRects(),
              ElementsAre(whole, whole, Rect(0, 39, 100, 41), whole, Rect(2, 2, 98, 38)));
}

TEST_F(DrawingBuilderTest, ABoundColourRedrawsWithoutMeasuring) {
  const ZXMutableValue<Color> color(kRed);
  const BlockView& block = ShowBlock(Modifier().Background(color));
  color.Set(kBlue);
  EXPECT_THAT(RectFills(), ElementsAre(kBlue, Color::Black()));
  // The single measure is the one from when the block was first shown; the new colour must add
  // none.
  EXPECT_EQ(block.measures, 1);
}

// The platform may run a pass of its own while it takes the layers that a pass has drawn anew;
// each pass hands over its own layers.
TEST_F(DrawingBuilderTest, APassThatThePlatformRunsWhileTakingDrawnLayersHandsOverItsOwn) {
  const ZXMutableValue<Color> first(kRed), second(kRed);
  Show([&] {
    kelmar::test::Stack("both", [&] {
      Block("a", 100, 40, Modifier().Padding(Dp(2)).Background(first));
      Block("b", 100, 40, Modifier().Padding(Dp(4)).Background(second));
    });
  });
  // Clears the counts left from showing the tree, so that the two passes below are the only ones
  // counted.
  native_root_.calls = {};
  native_root_.on_update_layers = [&] {
    native_root_.on_update_layers = nullptr;
    second.Set(Color::Green());
    native_root_.RunLayoutPass();
  };
  first.Set(kBlue);
  // Reading the fills runs the outer pass for the blue block; the inner pass, started while the
  // first layers are handed over, brings the green one. If the two shared one list of layers, a
  // block could be left out or handed over twice.
  EXPECT_THAT(RectFills(), ElementsAre(kBlue, Color::Black(), Color::Green(), Color::Black()));
  EXPECT_EQ(native_root_.calls.update_layers, 2);
}

// A constant colour is taken as a plain fill from the start; it must keep the value that the
// element shows and paint as a colour bound to it does.
TEST_F(DrawingBuilderTest, AConstantColourPaintsAndReadsAsABoundOne) {
  struct Seen {
    Variant value;
    std::vector<Op::DrawRect> fills;
  };
  const auto seen = [&](const ZXValue<Color>& color) {
    ModifierObject chain = Modifier().Background(color);
    // The value is read before the chain is moved into the view, so this is what the element shows
    // before any drawing.
    Seen result{chain.elements().at(0)->property().Value(), {}};
    ShowBlock(Modifier().Then(std::move(chain)));
    result.fills = Drawn<Op::DrawRect>();
    return result;
  };
  const ZXMutableValue<Color> red(kRed);
  const Seen constant = seen(kRed);
  const Seen bound = seen(red);
  EXPECT_EQ(constant.value, Background(kRed).ToVariant());
  EXPECT_EQ(constant.value, bound.value);
  // Two fills are expected, the background and then the block's own, so index 0 is the background.
  // The sizes are asserted because the lines below index into the lists.
  ASSERT_EQ(constant.fills.size(), 2u);
  ASSERT_EQ(bound.fills.size(), 2u);
  const Paint& paint = constant.fills[0].paint;
  EXPECT_EQ(paint.fill_color(), kRed);
  EXPECT_EQ(paint.style(), bound.fills[0].paint.style());
  EXPECT_EQ(paint.anti_alias(), bound.fills[0].paint.anti_alias());
  EXPECT_EQ(paint.shader(), nullptr);
  EXPECT_EQ(constant.fills[0].rect, bound.fills[0].rect);
}

// A plain colour, constant or bound, makes its value only when somebody reads it, which drawing
// does not; every reader after a draw must still find the background, and a bound one its changes.
TEST_F(DrawingBuilderTest, APlainColourIsReadAsItsBackgroundAfterItIsDrawn) {
  const auto in_inspector = [](const BlockView& block, DrawModifierElement&) {
    const Variant records = block.GetInspectorInfo().Get("layout_node").Get("modifiers");
    // The chain may hold records without a colour, so the search goes by the key and not by
    // position. With no match an empty value comes back, and the comparison fails.
    for (size_t i = 0; i < records.Size(); ++i) {
      if (records.At(i).Get("property").Has("color")) return records.At(i).Get("property");
    }
    return Variant();
  };
  const auto by_a_content = [](const BlockView&, DrawModifierElement& element) {
    Canvas canvas;
    Variant given;
    // Draws the element by hand on a canvas of its own, to catch the value that it passes on to a
    // custom content callback.
    element.DrawWithContent(canvas, Rect(0, 0, 10, 10),
                            [&](Canvas&, Rect, const Variant& value) { given = value; });
    return given;
  };
  const auto as_property = [](const BlockView&, DrawModifierElement& element) {
    return element.property().Value();
  };
  using Reader = std::function<Variant(const BlockView&, DrawModifierElement&)>;
  for (const Reader& read : {Reader(in_inspector), Reader(by_a_content), Reader(as_property)}) {
    const ZXMutableValue<Color> bound(kRed);
    // A new element is made for every pairing of reader and colour. That way each reader is the
    // first to ask for the value, after a draw that did not need it.
    for (const ZXValue<Color>& color : {ZXValue<Color>(kRed), bound.AsValue()}) {
      ModifierObject chain = Modifier().Background(color);
      // The reference has to go on meaning the element that the view draws, even after the chain
      // has been moved into the modifier.
      auto& element = static_cast<DrawModifierElement&>(*chain.elements().at(0));
      const BlockView& block = ShowBlock(Modifier().Then(std::move(chain)));
      ASSERT_THAT(RectFills(), ElementsAre(kRed, Color::Black()));
      EXPECT_EQ(read(block, element), Background(kRed).ToVariant());
      // A constant has nothing to follow, so the second half is for the bound colour only.
      if (color.IsStateless()) continue;
      // Once read, the bound one still follows its colour, in its paint and in what it reads.
      bound.Set(kBlue);
      EXPECT_THAT(RectFills(), ElementsAre(kBlue, Color::Black()));
      EXPECT_EQ(read(block, element), Background(kBlue).ToVariant());
    }
  }
}

// A bound colour is read at each draw; a view shown before any read must paint every value.
TEST_F(DrawingBuilderTest, ABoundColourPaintsEachValueWhetherOrNotItIsRead) {
  const ZXMutableValue<Color> color(kRed);
  ModifierObject chain = Modifier().Background(color);
  // The colour changes after the chain is made but before it is shown. Red, the value at the time
  // of building, must not appear.
  color.Set(Color::Green());
  ShowBlock(Modifier().Then(std::move(chain)));
  EXPECT_THAT(RectFills(), ElementsAre(Color::Green(), Color::Black()));
  // The second red is no change at all; it must neither lose the fill nor bring back an older one.
  for (const Color next : {kBlue, kRed, kRed}) {
    color.Set(next);
    EXPECT_THAT(RectFills(), ElementsAre(next, Color::Black()));
  }
}

// A bound colour in a constant shape follows the colour alone. It must draw and read as the same
// background bound as a whole does, before it is first read and after.
TEST_F(DrawingBuilderTest, ABoundColourInAConstantShapeDrawsAndReadsAsAWholeBackground) {
  using Seen = std::tuple<Variant, Color, bool, RoundRect>;
  // Runs one chain through the same three colours and notes, for each, the value read and the fill
  // drawn. The first fill is drawn before the property has ever been read, the later ones after.
  // Green comes twice to cover a set that changes nothing.
  const auto steps = [&](ModifierObject chain, const std::function<void(Color)>& set) {
    ModifierElement& element = *chain.elements().at(0);
    const BlockView& block = ShowBlock(Modifier().Then(std::move(chain)));
    std::vector<Seen> seen;
    for (const Color next : {kBlue, Color::Green(), Color::Green()}) {
      set(next);
      const std::vector<Op::DrawRoundedRect> drawn = Drawn<Op::DrawRoundedRect>();
      // An empty result makes the size check or the comparison below fail, so a wrong number of
      // fills cannot pass unnoticed.
      if (drawn.size() != 1) return std::vector<Seen>();
      const Paint& paint = drawn[0].paint;
      seen.emplace_back(element.property().Value(), paint.fill_color(), paint.anti_alias(),
                        drawn[0].rounded_rect);
    }
    EXPECT_EQ(block.measures, 1);
    return seen;
  };
  const ZXMutableValue<Color> color(kRed);
  const ZXMutableValue<Background> whole{Background(kRed, rounded_)};
  const std::vector<Seen> following =
      steps(Modifier().Background(color, rounded_), [&](Color next) { color.Set(next); });
  ASSERT_EQ(following.size(), 3u);
  // These fixed values come before the comparison, because two runs that are wrong in the same way
  // would still be equal.
  EXPECT_EQ(std::get<0>(following[0]), Background(kBlue, rounded_).ToVariant());
  EXPECT_EQ(std::get<1>(following[1]), Color::Green());
  EXPECT_EQ(following, steps(Modifier().Background(whole),
                             [&](Color next) { whole.Set(Background(next, rounded_)); }));
}

// A new colour alone is written into the recorded fill by the pass, and the layer is not recorded
// again; any other change to the layer before the pass, before the colour or after it, is recorded
// with it.
TEST_F(DrawingBuilderTest, ANewColourAloneRecolorsTheRecordedFillAndAnyOtherChangeIsRecorded) {
  // The steps run one after another on the same block, so each starts from what the last one left:
  // the width goes 100, 80, 60 and then stays, and the content turns yellow and back to black. A
  // step moved elsewhere needs new expected values.
  struct Step {
    const char* name;
    std::function<void(BlockView&)> change;
    Color content;  // the block's own fill
    double width;
    bool recorded;
  };
  const ZXMutableValue<Color> color(kRed);
  // Remembers the last colour set, for comparison with the recorded one. Each step ends on a
  // colour other than the one it started with, so an old fill cannot be taken for a new one.
  Color set = kRed;
  const auto recolor = [&](Color next) { color.Set(set = next); };
  const Step steps[] = {
      {"the colour alone", [&](BlockView&) { recolor(kBlue); }, Color::Black(), 100, false},
      {"the colour, then the size",
       [&](BlockView& block) {
         recolor(Color::Green());
         block.Resize({80, 40});
       },
       Color::Black(), 80, true},
      {"the size, then the colour",
       [&](BlockView& block) {
         block.Resize({60, 40});
         recolor(kBlue);
       },
       Color::Black(), 60, true},
      {"the colour, then the content",
       [&](BlockView& block) {
         recolor(kRed);
         block.Recolor(Color::Yellow());
       },
       Color::Yellow(), 60, true},
      {"the content, then the colour",
       [&](BlockView& block) {
         block.Recolor(Color::Black());
         recolor(Color::Green());
       },
       Color::Black(), 60, true},
      {"the colour twice", [&](BlockView&) { recolor(kRed), recolor(kBlue); }, Color::Black(), 60,
       false},
  };
  // What an inspector reads of the rounded fill's colour before the pass.
  const auto inspected = [](const BlockView& block) {
    const Variant layers = block.GetInspectorInfo().Get("render_node").Get("layers");
    for (size_t i = 0; i < layers.Size(); ++i) {
      const Variant ops = layers.At(i).Get("layer_info").Get("display_list");
      for (size_t j = 0; j < ops.Size(); ++j) {
        const Variant& op = ops.At(j);
        if (op.GetString("op_type") == "DrawRoundedRect") {
          return Color(op.Get("op_params").Get("paint").GetUint32("fill_color"));
        }
      }
    }
    return Color();
  };
  BlockView& block = ShowBlock(Modifier().Background(color, rounded_));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Both are noted before the change, as the draw count tells afterwards whether the block was
    // recorded again.
    const int draws = block.draws;
    const Color before = set;
    step.change(block);
    // The list holds what was recorded until the pass, new colour or not.
    EXPECT_EQ(inspected(block), before);
    const std::vector<Op::DrawRoundedRect> fills = Drawn<Op::DrawRoundedRect>();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].paint.fill_color(), set);
    EXPECT_TRUE(fills[0].paint.anti_alias());
    EXPECT_EQ(fills[0].rounded_rect.rect.Width(), step.width);
    EXPECT_THAT(RectFills(), ElementsAre(step.content));
    // For the colour alone, and for the colour set twice, the count must stay as it was even
    // though the new fill is on the screen. The other steps must raise it.
    EXPECT_EQ(block.draws != draws, step.recorded);
  }
}

TEST_F(DrawingBuilderTest, ABoundBackgroundDrawsEveryKindOfValueItTakes) {
  const ZXMutableValue<Background> background{Background(kRed)};
  ShowBlock(Modifier().Background(background));
  // The fill and stroke colours of the rounded rectangles that are drawn.
  const auto rounded = [&] {
    std::vector<std::pair<Color, Color>> paints;
    for (const auto& op : Drawn<Op::DrawRoundedRect>()) {
      paints.emplace_back(op.paint.fill_color(), op.paint.stroke_color());
    }
    return paints;
  };
  ASSERT_THAT(RectFills(), ElementsAre(kRed, Color::Black()));

  // Fill and border have one shape and plain colours, so a single operation carries both; the only
  // plain rectangle left is the content.
  background.Set(Background(kBlue, rounded_, Border(kRed, 2, rounded_)));
  EXPECT_THAT(RectFills(), ElementsAre(Color::Black()));
  EXPECT_THAT(rounded(), ElementsAre(std::pair(kBlue, kRed)));

  background.Set(Background(kBlue));
  EXPECT_THAT(RectFills(), ElementsAre(kBlue, Color::Black()));
  EXPECT_THAT(rounded(), IsEmpty());

  background.Set(Background(kRed, rounded_));
  EXPECT_THAT(RectFills(), ElementsAre(Color::Black()));
  ASSERT_EQ(rounded().size(), 1u);
  // Only the fill is compared, as this background has no border and its stroke colour does not
  // matter.
  EXPECT_EQ(rounded()[0].first, kRed);
}

TEST_F(DrawingBuilderTest, PlainColoursOfOneShapeArePaintedInOnePass) {
  const auto expect_one_pass = [&](Modifier modifier) {
    ShowBlock(std::move(modifier));
    const auto ops = Drawn<Op::DrawRoundedRect>();
    ASSERT_EQ(ops.size(), 1u);
    // One outline serves both fill and stroke, so it lies half the border's width inside the
    // bounds: a width of 2 moves each edge of 100 by 40 in by 1.
    EXPECT_EQ(ops[0].rounded_rect.rect, Rect(1, 1, 99, 39));
    EXPECT_EQ(ops[0].paint.style(), kFillAndStroke);
    EXPECT_EQ(ops[0].paint.fill_color(), kRed);
    EXPECT_EQ(ops[0].paint.stroke_color(), kBlue);
    EXPECT_EQ(ops[0].paint.stroke_width(), 2);
  };
  // Three ways to say the same thing: width and colour given directly, the border's colour as a
  // solid brush, and the fill's colour as a solid brush. A solid brush must count as a plain
  // colour, not as a shader.
  expect_one_pass(Modifier().Background(kRed, rounded_, 2, kBlue));
  expect_one_pass(
      Modifier().Background(kRed, rounded_, Border(Brush::SolidColor(kBlue), 2, rounded_)));
  expect_one_pass(
      Modifier().Background(Brush::SolidColor(kRed), rounded_, Border(kBlue, 2, rounded_)));
}

TEST_F(DrawingBuilderTest, AGradientOrAnotherShapeSeparatesFillAndStroke) {
  const auto expect_two_passes = [&](Modifier modifier, bool shaded_fill, bool shaded_stroke) {
    ShowBlock(std::move(modifier));
    const auto ops = Drawn<Op::DrawRoundedRect>();
    ASSERT_EQ(ops.size(), 2u);
    // The fill comes first and covers the whole bounds, not the inset rectangle of the single
    // pass; the stroke then goes over its edge.
    EXPECT_EQ(ops[0].rounded_rect.rect, Rect(0, 0, 100, 40));
    EXPECT_EQ(ops[0].paint.style(), kFill);
    EXPECT_EQ(ops[0].paint.shader() != nullptr, shaded_fill);
    EXPECT_EQ(ops[1].paint.style(), kStroke);
    EXPECT_EQ(ops[1].paint.shader() != nullptr, shaded_stroke);
  };
  // Both colours are plain here, but the radius is 3 against 8 for the fill, and one operation
  // cannot follow two outlines.
  const Border other_shape(kBlue, 2, Shape::RoundedRectShape(3));
  expect_two_passes(Modifier().Background(gradient_, rounded_, Border(kBlue, 2, rounded_)), true,
                    false);
  expect_two_passes(Modifier().Background(kRed, rounded_, Border(gradient_, 2, rounded_)), false,
                    true);
  expect_two_passes(Modifier().Background(kRed, rounded_, other_shape), false, false);
}

TEST_F(DrawingBuilderTest, ABorderWithoutWidthLeavesTheFill) {
  // Zero width is given in both places, in the background's own border and in a separate one.
  // Neither may add a stroke or turn the fill into a combined operation.
  ShowBlock(Modifier().Background(kRed, rounded_, 0, kBlue).Border(kBlue, 0, rounded_));
  const auto ops = Drawn<Op::DrawRoundedRect>();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].paint.style(), kFill);
  EXPECT_EQ(ops[0].paint.fill_color(), kRed);
}

// A border is read once for each of its values, and again whenever the value changes.
TEST_F(DrawingBuilderTest, ABoundBorderDrawsEachValueItTakes) {
  const ZXMutableValue<Border> border{Border(kRed, 2)};
  ShowBlock(Modifier().Border(border));
  // Keeps only stroked rectangles, which leaves out the block's own fill. In each entry the
  // rectangle is inset by half the width: 1 for a width of 2, then 2 for a width of 4.
  const auto stroke = [&] {
    std::vector<std::tuple<Color, double, Rect>> strokes;
    for (const auto& op : Drawn<Op::DrawRect>()) {
      if (op.paint.style() == kStroke) {
        strokes.emplace_back(op.paint.stroke_color(), op.paint.stroke_width(), op.rect);
      }
    }
    return strokes;
  };
  ASSERT_THAT(stroke(), ElementsAre(std::tuple(kRed, 2, Rect(1, 1, 99, 39))));

  border.Set(Border(kBlue, 4));
  EXPECT_THAT(stroke(), ElementsAre(std::tuple(kBlue, 4, Rect(2, 2, 98, 38))));

  // The rounded shape moves the border to another kind of operation, so the plain stroke must
  // vanish. The step after this goes the other way.
  border.Set(Border(kBlue, 4, rounded_));
  EXPECT_THAT(stroke(), IsEmpty());
  ASSERT_EQ(Drawn<Op::DrawRoundedRect>().size(), 1u);
  EXPECT_EQ(Drawn<Op::DrawRoundedRect>()[0].paint.stroke_color(), kBlue);

  border.Set(Border(Brush::SolidColor(kRed), 1));
  EXPECT_THAT(Drawn<Op::DrawRoundedRect>(), IsEmpty());
  ASSERT_EQ(stroke().size(), 1u);
  EXPECT_EQ(std::get<1>(stroke()[0]), 1);
}
// A border claims to paint within its bounds only after it has drawn a value along a shape of its
// own kind, which it strokes inside them, and until that value changes; and only for bounds at
// least as wide and as high as the border, since in narrower ones the stroke crosses over and
// reaches beyond them. No claim holds for every size.
TEST_F(DrawingBuilderTest, ABorderClaimsItsBoundsOnlyForAValueThatItStrokesInsideThem) {
  const ZXMutableValue<Border> border{Border(kRed, 2)};
  // The element stands alone, with no view to tell it about changes; the test has to call
  // OnValueChanged itself after each new border.
  BorderModifierElement element(border.AsValue());
  const ZXPSize roomy{100, 40};
  const auto draw = [&] {
    Canvas canvas;
    element.Draw(canvas, Rect(0, 0, 100, 40));
  };
  // Nothing has been drawn yet, so there is no claim, even though a rectangle would later earn
  // one.
  EXPECT_FALSE(element.FillsWithin(roomy));
  struct Case {
    const char* name;
    Shape shape;
    bool claims;
  };
  for (const Case& test : {Case{"rectangle", Shape::Rectangle(), true},
                           Case{"rounded", rounded_, true}, Case{"oval", oval_, false}}) {
    border.Set(Border(kBlue, 3, test.shape));
    element.OnValueChanged();
    // The new value must drop the claim that the last round earned, before the next draw can renew
    // it.
    EXPECT_FALSE(element.FillsWithin(roomy)) << test.name;
    draw();
    EXPECT_EQ(element.FillsWithin(roomy), test.claims) << test.name;
    // With a border of 3, bounds of exactly 3 by 3 are still enough. A height of 0 or a width of
    // 2.5 is not, however large the other side is. The oval makes no claim at any size.
    EXPECT_EQ(element.FillsWithin({3, 3}), test.claims) << test.name;
    EXPECT_FALSE(element.FillsWithin({100, 0})) << test.name;
    EXPECT_FALSE(element.FillsWithin({2.5, 40})) << test.name;
    EXPECT_FALSE(element.FillsWithinBounds()) << test.name;
  }
}

TEST_F(DrawingBuilderTest, AWideBorderOfAPathIsClippedToItsInside) {
  const auto stroke_widths = [&](Modifier modifier) {
    ShowBlock(std::move(modifier));
    std::vector<double> widths;
    for (const auto& op : Drawn<Op::DrawPath>()) widths.push_back(op.paint.stroke_width());
    return widths;
  };
  EXPECT_THAT(stroke_widths(Modifier().Border(kBlue, 1, oval_)), ElementsAre(1));
  EXPECT_THAT(Drawn<Op::Clip>(), IsEmpty());
  // A stroke lies half on each side of its path. Drawn at 6 and clipped to the oval, it leaves the
  // 3 that were asked for on the inside. A width of 1 is stroked as it is, without a clip.
  EXPECT_THAT(stroke_widths(Modifier().Border(kBlue.WithAlpha(9), 3, oval_)), ElementsAre(6));
  // The opaque border gets a second stroke of width 1 along the path, after the clip is lifted.
  // The translucent one above gets just the wide stroke, since a second would show where the two
  // overlap.
  ASSERT_THAT(stroke_widths(Modifier().Background(kRed, oval_, 3, kBlue)), ElementsAre(6, 1));

  using enum DisplayListOpType;
  std::vector<DisplayListOpType> types;
  for (const auto& drawn : Drawn()) types.push_back(drawn.op.type());
  std::erase(types, kDrawView);  // The native root.
  EXPECT_THAT(types, ElementsAre(kSave, kClip, kDrawPath, kRestoreToCount, kDrawPath, kDrawRect));
  // Filling again would cover the border.
  EXPECT_EQ(Drawn<Op::DrawPath>().back().paint.style(), kStroke);
}

// Covers the content with a colour.
struct Veil : Indication {
  struct Instance : IndicationInstance {
    explicit Instance(const ZXValue<Color>& color) : IndicationInstance(color) {}
    // The content is drawn by the callback, so it appears only because this calls it, and the
    // order of the two lines decides what lies on top. The state is the current value of the
    // colour given to the base class.
    void Draw(Canvas& canvas, Rect bounds, const Variant& state, DrawContent content) override {
      content(canvas, bounds);
      canvas.DrawRect(Paint().SetFillColor(Color::From(state)), bounds);
    }
  };

  std::unique_ptr<IndicationInstance> CreateInstance(
      std::shared_ptr<InteractionSource> source) override {
    // Keeps each source it is given, so a test can see which one the modifier passed on and how
    // many instances were made.
    sources.push_back(std::move(source));
    return std::make_unique<Instance>(color);
  }

  const ZXMutableValue<Color> color{kRed};
  std::vector<std::shared_ptr<InteractionSource>> sources;
};

TEST_F(DrawingBuilderTest, TheIndicationOfTheEnvironmentPaintsAroundTheContent) {
  const auto veil = std::make_shared<Veil>();
  const auto source = MutableInteractionSource::Create();
  const auto content = [&] {
    // The current indication is looked up while the block is being built, so the same lambda gives
    // different results with and without the environment.
    Block("a", 10, 10, Modifier().Indication(source, Indication::Current()));
  };
  Show(content);
  EXPECT_THAT(RectFills(), ElementsAre(Color::Black()));

  Show(content, ZXEnvironmentObject().With(ZXEnvironmentItem::Of<Indication>(veil)));
  EXPECT_THAT(RectFills(), ElementsAre(Color::Black(), kRed));
  veil->color.Set(kBlue);
  EXPECT_THAT(RectFills(), ElementsAre(Color::Black(), kBlue));
  // One source means one instance: the new colour redraws the veil and does not create it again.
  EXPECT_THAT(veil->sources, ElementsAre(source));
}

TEST_F(DrawingBuilderTest, EachLayerBuilderOwnsJustItsProperties) {
  const ModifierObject chain = Modifier()
                                   .OffsetX(1)
                                   .Scale(2)
                                   .Scale(2, 0, 0)
                                   .Rotate(3)
                                   .Opacity(0.5)
                                   .ClipToBounds()
                                   .Clip(rounded_)
                                   .Shadow(4);
  std::vector<uint64_t> masks;
  for (const auto& element : chain.elements()) {
    // The cast to a reference throws if an element of the chain is not a layer element, so a wrong
    // kind cannot slip through.
    masks.push_back(dynamic_cast<LayerModifierElement&>(*element).layer_property_flags().bits());
  }
  // One mask for each call, in the order of the chain. Some contain others: 0x606 holds all the
  // bits of 0x6, and 0x7800 those of 0x1800, which in turn holds 0x1000. Such an overlap is what
  // marks two elements as claiming the same property.
  EXPECT_THAT(masks, ElementsAre(0x30, 0x6, 0x606, 0x100, 0x10008, 0x1000, 0x1800, 0x7800));
}

TEST_F(DrawingBuilderTest, DifferentTransformsShareALayerAndLikeOnesDoNot) {
  ShowBlock(Modifier().Offset(1, 2).Scale(3, 4, 0.25, 1).Rotate(370).Opacity(0.5, true));
  const auto layers = Layers(IsMoved);
  ASSERT_EQ(layers.size(), 1u);
  const ScalarizedLayerProperties& layer = layers[0];
  // The pivot is given as a fraction and stored in pixels: 0.25 of 100 is 25, and 1 of 40 is 40.
  // The rotation stays 370 and is not reduced to 10.
  EXPECT_THAT((std::array{layer.translation_x, layer.translation_y, layer.scale_x, layer.scale_y,
                          layer.pivot_x, layer.pivot_y, layer.rotation_z, layer.alpha}),
              ElementsAre(1, 2, 3, 4, 25, 40, 370, 0.5));
  EXPECT_TRUE(layer.has_overlapping_rendering);

  // Two offsets both claim the translation, so each needs its own layer. The block is moved by
  // both and ends up at 1, 2.
  ShowBlock(Modifier().OffsetX(1).OffsetY(2));
  EXPECT_EQ(Layers(IsMoved).size(), 2u);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(1, 2, 100, 40)));
}

TEST_F(DrawingBuilderTest, AnOffsetSetFromOutsideKeepsTheDensityAndCausesNoLayout) {
  const ZXMutableValue<Dp> x(10);
  SetDensity(2);
  const BlockView& block = ShowBlock(Modifier().Offset(x, 20));
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(20, 40, 100, 40)));

  // The capture starts after the block is shown, so it covers only the change. That change comes
  // from outside any build, and the offset must still use the density it was shown with: 15 at
  // density 2 gives 30.
  const kelmar::test::LogCapture log;
  x.Set(15);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(30, 40, 100, 40)));
  EXPECT_EQ(block.measures, 1);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(DrawingBuilderTest, OffsetsAndShadowsFollowANewDensity) {
  ShowBlock(Modifier().Offset(10, 20).Shadow(4, rounded_));
  // The density goes down as well as up, and each result is computed from the original lengths. A
  // value scaled from the previous one would drift; the corner radius of 8 must follow too.
  for (const double density : {2, 1, 3}) {
    SetDensity(density);
    const ScalarizedLayerProperties layer = Layers(IsMoved).at(0);
    EXPECT_EQ(Offset(layer.translation_x, layer.translation_y), Offset(10 * density, 20 * density));
    EXPECT_EQ(layer.shadow_elevation, 4 * density);
    EXPECT_EQ(layer.outline.rounded_rect.top_start_radius, 8 * density);
  }
}

TEST_F(DrawingBuilderTest, AnOffsetSetOnBehalfOfAnotherWindowIgnoresThatWindowsDensity) {
  struct OtherWindow : Density {
    double density() const override { return 3; }
    double font_scale() const override { return 1; }
  } other_window;
  const ZXMutableValue<Dp> x(10);
  ShowBlock(Modifier().OffsetX(x));
  // Lets the first layout finish, so that what follows is a change to an offset already in place.
  Settle();
  {
    // While this scope lasts, the other window's density of 3 is the current one. The block's own
    // window has 1, so 15 must stay 15 and not become 45.
    const Scope<Density> input(&other_window);
    x.Set(15);
  }
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(15, 0, 100, 40)));
}

TEST_F(DrawingBuilderTest, ABoundClipSwitchesAndKeepsTheShapeOfItsLayer) {
  const ZXMutableValue<bool> clip(false);
  ShowBlock(Modifier()
                .Layer(RenderLayerProperties{.shape = rounded_}, LayerProperty::kShape)
                .ClipToBounds(clip));
  EXPECT_THAT(Layers(IsClipped), IsEmpty());
  clip.Set(true);
  // The clip joins the layer that already has the rounded shape, and clips to that shape and not
  // to a plain rectangle.
  EXPECT_EQ(Layers(IsClipped).at(0).outline.type, OutlineType::kRoundRectangle);
  // Turning the clip off again must clear the flag on the shared layer.
  clip.Set(false);
  EXPECT_THAT(Layers(IsClipped), IsEmpty());
}

TEST_F(DrawingBuilderTest, AClipAfterAShadowGetsALayerOfItsOwn) {
  SetDensity(2);
  ShowBlock(Modifier().Shadow(4, rounded_, true, kRed).Clip(oval_));
  const auto layers = Layers(IsClipped);
  // The shadow is asked to clip too, so both layers count as clipped. A layer has one outline, and
  // the oval would replace the one the shadow needs; hence the second layer. At density 2 the
  // elevation of 4 becomes 8 and the radius of 8 becomes 16.
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].shadow_elevation, 8);
  EXPECT_EQ(layers[0].spot_shadow_color, kRed);
  EXPECT_EQ(layers[0].outline.rounded_rect.top_start_radius, 16);
  EXPECT_EQ(layers[1].outline.type, OutlineType::kGenericShape);
}

}  // namespace
}  // namespace zxui
