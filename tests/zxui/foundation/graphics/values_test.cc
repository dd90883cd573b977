/*
 * Checks the small value types of the graphics layer: that they survive being written to a Variant
 * and read back, and that units, constraints, alignments, brushes, borders, shapes, paths and text
 * styles compute the results expected of them. The helpers near the top and beside the brush tests
 * are shared, and otherwise a test builds its own values. Lengths, dashes and corners depend on
 * the density in scope, so those tests hold a ScopedDensity while they convert. Tests that expect
 * logged errors create their LogCapture before the calls that log.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "framework/zxui/foundation/graphics/geometry/zx_alignment.h"
#include "framework/zxui/foundation/graphics/geometry/zx_arrangement.h"
#include "framework/zxui/foundation/graphics/geometry/zx_constraints.h"
#include "framework/zxui/foundation/graphics/geometry/zx_edge.h"
#include "framework/zxui/foundation/graphics/geometry/zx_padding.h"
#include "framework/zxui/foundation/graphics/geometry/zx_tolerance.h"
#include "framework/zxui/foundation/graphics/image/zx_bitmap.h"
#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "framework/zxui/foundation/graphics/paint/zx_background.h"
#include "framework/zxui/foundation/graphics/paint/zx_paint.h"
#include "framework/zxui/foundation/graphics/paint/zx_path_effect.h"
#include "framework/zxui/foundation/graphics/render/zx_render_layer_properties.h"
#include "framework/zxui/foundation/graphics/shape/zx_path.h"
#include "framework/zxui/foundation/graphics/text/zx_span_style.h"
#include "framework/zxui/foundation/reactive/zx_density.h"
#include "framework/zxui/ui/text/zx_text_style_properties.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using kelmar::test::LogCapture;
using testing::ElementsAre;

// A density that is in scope while it lives. Its font scale is 3.
class ScopedDensity : public Density {
 public:
  explicit ScopedDensity(double density) : density_(density) {}
  double density() const override { return density_; }
  // Differs from the densities of 2, 1.5 and 0 used below, so a text size converted with the wrong
  // scale gives a visibly wrong number.
  double font_scale() const override { return 3; }

 private:
  double density_;
  // Declared after density_, so it is built once the number is set and is destroyed first. It is
  // handed the address of this object, which must therefore stay where it was created.
  const Scope<Density> scope_{this};
};

// Keeps the order in which the map iterates. Callers compare with ElementsAre, which is sensitive
// to order, and list their keys alphabetically, so they rely on the map being sorted by key.
std::vector<std::string> Keys(const Variant& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map.AsMap()) keys.emplace_back(key);
  return keys;
}

// The lambda deduces the concrete type of its argument, so that type's own static From reads the
// form back. The check is only as strong as the type's operator==: a field that equality skips can
// be lost here without a failure. A failure prints the written form.
template <typename... T>
void ExpectRoundTrips(const T&... values) {
  const auto check = []<typename Value>(const Value& value) {
    EXPECT_TRUE(Value::From(value.ToVariant()) == value) << value.ToVariant().ToString();
  };
  (check(values), ...);
}

// The parts of a value mostly carry different numbers, so two fields swapped between writing and
// reading make the result unequal.
TEST(VariantFormTest, ValuesComeBackAsTheyWent) {
  const Rect rect(1, 2, 3, 4);
  ExpectRoundTrips(Dp(1.5), Offset(1, 2), DOffset(1, 2), RatioOffset(1, 2), Point(1, 2), rect,
                   ZXPSize(1, 2), ZXPadding(1, 2, 3, 4), ZXClosedRange<ZXDSize>{{1, 2}, {3, 4}},
                   Constraints(1, 2, 3, 4), CornerSize::Percentage(5), CornerSize::Fixed(5),
                   RoundRect{rect, 5, 6, 7, 8}, Arrangement::SpacedBy(12), Edge::Bottom(),
                   Alignment::BottomEnd(), Alignment::Top());
  ExpectRoundTrips(Color(0xFF123456), Brush::SolidColor(1), Shape::RoundedRectShape(4),
                   Drawable::NinePatchImage("a", NinePatch({1, 2, 3, 4})),
                   NinePatch({1, 2, 3, 4}, 2), Cursor(Cursor::Shape::kWait),
                   Cursor(Drawable::FileImage("a"), {1, 2}),
                   RenderLayerProperties{.scale_x = 2,
                                         .scale_y = 3,
                                         .alpha = 4,
                                         .translation_x = 5,
                                         .translation_y = 6,
                                         .rotation_x = 7,
                                         .rotation_y = 8,
                                         .rotation_z = 9,
                                         .clip = true,
                                         .shadow_elevation = 10,
                                         .global_key = 11});
  ExpectRoundTrips(TextUnit(2, TextUnitType::Em), FontWeight::Bold(), FontFamily::Of("A", "B"),
                   TextLineBreak::Of(TextLineBreak::WordBreak::WordBoundary),
                   TextShadow(4, 1, 2, Color::Red()),
                   SpanStyle().Color(1).FontSize(2).FontStyle(FontStyle::Italic).LetterSpacing(3));
}

// Units written one after another share their form; each must still read back as itself, and a
// written copy must leave the others as they were.
TEST(VariantFormTest, EachUnitReadsBackAsItselfHoweverUnitsFollowOneAnother) {
  // NaN is unequal to itself, so it can't go through ExpectRoundTrips and needs the separate
  // checks below.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The order matters. The same number follows itself first with the same type and then with
  // another, and -0.0 comes right after 0, which compares equal to it. A form reused because the
  // numbers are equal under == would give back the wrong type or lose the sign.
  const TextUnit units[] = {
      TextUnit(14),  TextUnit(14), TextUnit(14, TextUnitType::Em), TextUnit(0), TextUnit(-0.0),
      TextUnit(nan), TextUnit(14), TextUnit(nan, TextUnitType::Em)};
  for (const TextUnit& unit : units) {
    SCOPED_TRACE(unit.value);
    Variant written = unit.ToVariant();
    const TextUnit read = TextUnit::From(written);
    EXPECT_EQ(read.type, unit.type);
    // Compares the sign bit because 0.0 == -0.0 holds, so the value check further down can't tell
    // them apart.
    EXPECT_EQ(std::signbit(read.value), std::signbit(unit.value));
    EXPECT_EQ(std::isnan(read.value), std::isnan(unit.value));
    if (!std::isnan(unit.value)) {
      EXPECT_EQ(read.value, unit.value);
    }
    // Changes the copy just written and then writes the unit again. If the two shared storage
    // without copying on write, the second form would read back as 99.
    written.Set("value", 99.0);
    EXPECT_EQ(TextUnit::From(unit.ToVariant()).type, unit.type);
    EXPECT_NE(TextUnit::From(unit.ToVariant()).value, 99.0);
  }
}

TEST(VariantFormTest, ALengthIsReadFromANumberOrAMap) {
  EXPECT_EQ(Dp::From(12.0), 12);
  EXPECT_EQ(Dp::From(12), 12);
  EXPECT_EQ(Dp::From(VariantMap{{"value", 12.0}}), 12);
  EXPECT_TRUE(Dp::From(Dp::Unspecified().ToVariant()).IsUnspecified());
}

// A key is left out when its part is absent, so the exact key lists are part of the written form.
// A new optional field must not appear in these lists unless it is set.
TEST(VariantFormTest, OptionalPartsAreWrittenOnlyWhenPresent) {
  const Brush brush = Brush::SolidColor(Color::Red());
  Border both(Color::Blue(), 1);
  // The border now has both a blue colour and a brush. The list expected below has "color" and no
  // "brush", so the colour wins when both are given.
  both.SetBrush(brush);
  const Background full(Color::Red(), Shape::Rectangle(), both, brush);
  // Writes, reads and writes again, so the key lists below cover reading as well as writing.
  const Variant read_back = Background::From(full.ToVariant()).ToVariant();
  EXPECT_THAT(Keys(read_back), ElementsAre("border", "brush", "color", "shape"));
  EXPECT_THAT(Keys(read_back.Get("border")), ElementsAre("color", "shape", "width"));
  EXPECT_THAT(Keys(Background(Color::Red()).ToVariant()), ElementsAre("color"));
  EXPECT_THAT(Keys(Cursor().ToVariant()), ElementsAre("shape"));
  EXPECT_THAT(Keys(Paint().SetStyle(Paint::Style::kStroke).ToVariant()),
              ElementsAre("anti_alias", "blend_mode", "cap", "join_style", "stroke_color",
                          "stroke_width", "style"));
}

// With density 2, 1.25 becomes 2.5 px and rounds up to 3, while 1.24 becomes 2.48 and rounds to 2.
// Text uses the font scale alone: 10 becomes 10 * 3 = 30 px, not 60, and 30 px goes back to 10 Sp.
TEST(DensityTest, LengthsAndTextSizesHaveTheirOwnScales) {
  const ScopedDensity density(2);
  EXPECT_EQ(Dp(1.25).ToPx(), 2.5);
  EXPECT_EQ(Dp(1.25).RoundToPx(), 3);
  EXPECT_EQ(Dp(1.24).RoundToPx(), 2);
  EXPECT_EQ(Dp::FromPx(30), 15);
  EXPECT_EQ(TextUnit(10).ToPx(), 30);
  EXPECT_EQ(TextUnit::FromPx(30), TextUnit(10, TextUnitType::Sp));
}

// A conversion that has no usable scale returns its number unchanged and logs an error. The three
// conversions account for the three errors.
TEST(DensityTest, WithoutOneNumbersPassThroughWithAnError) {
  const LogCapture log;
  EXPECT_EQ(Dp(30).ToPx(), 30);
  EXPECT_EQ(TextUnit::FromPx(28).value, 28);
  // A density of zero counts as none: dividing 30 by it would give infinity, so the number comes
  // back as it is.
  const ScopedDensity zero(0);
  EXPECT_EQ(Dp::FromPx(30), 30);
  EXPECT_EQ(log.Errors().size(), 3u);
}

// The arguments are minimum and maximum width, then minimum and maximum height. Constrain returns
// tight bounds: 50 fits in 0 to 100 and stays, while 80 is cut to 60.
TEST(ConstraintsTest, ConstrainingPicksTheNearestSizeEvenFromCrossedBounds) {
  EXPECT_EQ(Constraints(0, 100, 0, 60).Constrain(50, 80), Constraints(50, 50, 60, 60));
  EXPECT_EQ(Constraints(10, 100, 10, 100).Constrain(-5, 500), Constraints(10, 10, 100, 100));
  // The minimum of 80 exceeds the maximum of 40. The lower bound is tested first and the upper one
  // only if that passes: 70 is below 80 and gives 80, while 90 is not below 80 but is above 40 and
  // gives 40. Nested min and max calls would give the same bound for both, and std::clamp is
  // undefined for crossed bounds.
  EXPECT_EQ(Constraints(80, 40, 80, 40).Constrain(70, 90), Constraints(80, 80, 40, 40));
  // Both ends of a range are moved into the outer range: widths 300 and 400 become 200, and
  // heights 0 and 10 become 50.
  EXPECT_EQ(Constraints(300, 400, 0, 10).CoerceIn({100, 200, 50, 60}),
            Constraints(200, 200, 50, 50));
}

// At 100 the tolerance is 0.0001, so a gap of 0.00005 is ignored and one of 0.001 counts. Next to
// zero the tolerance shrinks with the values, so even 1e-300 differs from 0. Tightness uses the
// same slack and needs both axes to be tight.
TEST(ConstraintsTest, TheToleranceScalesWithTheValues) {
  EXPECT_TRUE(Constraints(0, 100, 0, 100).IsEqual({0, 100.00005, 0, 100}));
  EXPECT_FALSE(Constraints(0, 100, 0, 100).IsEqual({0, 100, 0, 100.001}));
  EXPECT_FALSE(Constraints().IsEqual({0, 1e-300, 0, 0}));
  EXPECT_TRUE(Constraints(100, 100.00005, 0, 0).IsTight());
  EXPECT_FALSE(Constraints(50, 50, 0, 100).IsTight());
}

// An infinite length makes the tolerance infinite, which no difference exceeds, and a NaN exceeds
// none either: neither ever counts as a change. The unbounded length is a finite number.
TEST(ToleranceTest, LengthsDifferByMoreThanAMillionthOfTheLargerWhateverTheirSigns) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // A millionth of this is about 2147.5, which is why a gap of 2000 below it is ignored and one of
  // 2200 is noticed.
  constexpr double kUnbounded = 2147483647.0;
  const struct {
    double a, b;
    bool differ;
  } kCases[] = {
      {100, 100.00005, false},
      {100, 100.001, true},
      {-100, -100.00005, false},
      {-100, -100.001, true},
      {-1, 1, true},
      {0.0, -0.0, false},
      {0, 1e-300, true},
      {-1e-300, 0, true},
      {kUnbounded, kUnbounded - 2000, false},
      {kUnbounded, kUnbounded - 2200, true},
      {kUnbounded, 5, true},
      {kInfinity, kInfinity, false},
      {kInfinity, 5, false},
      {kInfinity, -kInfinity, false},
      {-kInfinity, 0, false},
      {kInfinity, kUnbounded, false},
      {kNaN, 5, false},
      {kNaN, kInfinity, false},
      {kNaN, kNaN, false},
  };
  // Both orders are checked because the tolerance comes from the larger magnitude, wherever that
  // argument stands.
  for (const auto& [a, b, differ] : kCases) {
    EXPECT_EQ(DiffersNoticeably(a, b), differ) << a << " and " << b;
    EXPECT_EQ(DiffersNoticeably(b, a), differ) << b << " and " << a;
  }
  // Also requires the function to be usable in constant expressions; dropping its constexpr would
  // stop this from compiling.
  static_assert(DiffersNoticeably(1, 2) && !DiffersNoticeably(-0.0, 0.0));
}

TEST(AlignmentTest, EachNamedAlignmentPlacesByItsBiases) {
  using A = Alignment;
  // The content is 40 by 55 in a space of 100 by 50, leaving 60 across and -5 down. Centring takes
  // half of that, 30 and -2.5, so content that is too tall sticks out equally above and below
  // instead of being clamped to 0. An alignment for one axis leaves the other at 0, and an empty
  // Variant places at the top start.
  const std::pair<AlignmentHandle, Offset> cases[] = {
      {A::TopStart(), {0, 0}},
      {A::TopCenter(), {30, 0}},
      {A::TopEnd(), {60, 0}},
      {A::CenterStart(), {0, -2.5}},
      {A::Center(), {30, -2.5}},
      {A::CenterEnd(), {60, -2.5}},
      {A::BottomStart(), {0, -5}},
      {A::BottomCenter(), {30, -5}},
      {A::BottomEnd(), {60, -5}},
      {A::Start(), {0, 0}},
      {A::CenterHorizontally(), {30, 0}},
      {A::End(), {60, 0}},
      {A::Top(), {0, 0}},
      {A::CenterVertically(), {0, -2.5}},
      {A::Bottom(), {0, -5}},
      {A::From(Variant()), {0, 0}},
  };
  for (const auto& [alignment, offset] : cases) {
    EXPECT_EQ(alignment.Align({40, 55}, {100, 50}), offset) << static_cast<int>(alignment.type());
  }
}

TEST(ColorTest, ParsesWhatDigitsThereAre) {
  const LogCapture log;
  // Six digits get an opaque alpha, and eight carry their own. Five digits are read as a plain
  // number, so alpha stays 0. Six characters that are not hex digits count as 0 and give opaque
  // black. "#fff" yields the fallback 7 passed to Parse.
  const std::pair<const char*, uint32_t> cases[] = {
      {"#3C7BF5", 0xFF3C7BF5}, {"3c7bf5", 0xFF3C7BF5},  {"#803C7BF5", 0x803C7BF5},
      {"#12345", 0x00012345},  {"#zzzzzz", 0xFF000000}, {"#fff", 7},
  };
  for (const auto& [text, argb] : cases) EXPECT_EQ(Color::Parse(text, 7).argb(), argb) << text;
  // Only "#fff" is logged; the other odd inputs are accepted silently.
  EXPECT_THAT(log.Errors(), ElementsAre("illegal color: #fff"));
}

// The default rectangle is 100 by 50 and doesn't start at the origin, so a brush that forgets to
// add the left or top edge gives wrong coordinates.
Paint Applied(const Brush& brush, const Rect& rect = {10, 20, 110, 70}) {
  Paint paint;
  brush.ApplyTo(rect, paint);
  return paint;
}

// The paint must have a shader. The reference points to the paint's shader, so callers keep the
// paint alive while they use it. A shader of another kind makes the cast throw std::bad_cast.
const LinearGradientShader& GradientOf(const Paint& paint) {
  return dynamic_cast<const LinearGradientShader&>(*paint.shader());
}

TEST(BrushTest, GradientsAreLaidOverTheRectangle) {
  const std::vector<Color> colors{1, 2, 3};
  const auto line = [](const Brush& brush) {
    const Paint paint = Applied(brush);
    const auto& gradient = GradientOf(paint);
    // The Rect here merely packs the start and end points so that one comparison covers four
    // numbers.
    return Rect(gradient.from().x, gradient.from().y, gradient.to().x, gradient.to().y);
  };
  // Ratios are scaled by the size and moved by the corner: 10 + 1 * 100 = 110.
  EXPECT_EQ(line(Brush::LinearGradient(colors, RatioOffset(0, 0), RatioOffset(1, 0))),
            Rect(10, 20, 110, 20));
  // Plain start and end values are distances from the left edge, so 50 ends at 60. Without them,
  // as in the vertical case, the gradient spans the whole side.
  EXPECT_EQ(line(Brush::HorizontalGradient(colors, 0, 50)), Rect(10, 20, 60, 20));
  EXPECT_EQ(line(Brush::VerticalGradient(colors)), Rect(10, 20, 10, 70));
  // Colours without positions are spread evenly, so the middle one of three lands at 0.5.
  EXPECT_EQ(GradientOf(Applied(Brush::VerticalGradient(colors))).color_stops(),
            (std::vector<Shader::ColorStop>{{0, 1}, {0.5, 2}, {1, 3}}));
}

// Compares pointers, so it tests that the very same shader is reused and not just an equal one.
// The rectangle is what decides: a different one must lead to a new shader.
TEST(BrushTest, AShaderIsKeptWhileTheRectangleStays) {
  const Brush brush = Brush::VerticalGradient({1, 2});
  const Paint first = Applied(brush);
  EXPECT_EQ(Applied(brush).shader(), first.shader());
  EXPECT_NE(Applied(brush, {0, 0, 5, 5}).shader(), first.shader());
}

TEST(PaintTest, CopiesKeepTheirOwnShaderEffectAndTextStyle) {
  const Paint gradient = Applied(Brush::VerticalGradient({1, 2}));
  const Shader* const shader = gradient.shader();
  ASSERT_NE(shader, nullptr);

  // Changes three parts on the copy that the original must not see. If copies shared their
  // storage, the checks on gradient below would find the blue style or the missing shader.
  Paint copy = gradient;
  copy.SetPathEffect(std::make_shared<DashPathEffect>(std::vector<double>{4, 2}, 0));
  copy.SetTextStyle(SpanStyle().Color(Color::Blue()));
  copy.SetShader(nullptr);
  EXPECT_EQ(gradient.shader(), shader);
  EXPECT_EQ(gradient.path_effect(), nullptr);
  EXPECT_EQ(gradient.text_style(), nullptr);
  EXPECT_EQ(copy.shader(), nullptr);
  EXPECT_NE(copy.path_effect(), nullptr);
  EXPECT_EQ(copy.text_style()->color(), Color::Blue());

  // This time the source already has a text style, so setting one on the copy must replace it
  // there without writing into a style that both could share.
  Paint second = copy;
  second.SetTextStyle(SpanStyle().Color(Color::Red()));
  EXPECT_EQ(copy.text_style()->color(), Color::Blue());
  EXPECT_EQ(second.text_style()->color(), Color::Red());
  // Clearing a shader that was never set leaves no trace in the written form.
  EXPECT_EQ(Paint().SetShader(nullptr).ToVariant(), Paint().ToVariant());
}

TEST(BrushTest, DashesFollowTheDensityAndColourOnlyTheStroke) {
  // One brush serves both densities below. The rectangle is the same each time, so dashes kept
  // from the first call and matched by rectangle alone would be wrong in the second.
  const Brush brush = Brush::Dashed(Color::Red(), {4, 2});
  const auto intervals_at = [&](double scale) {
    const ScopedDensity density(scale);
    const Paint paint = Applied(brush);
    EXPECT_EQ(paint.stroke_color(), Color::Red());
    EXPECT_EQ(paint.fill_color(), Color());
    // The plain auto return type makes this a copy of the intervals. Returning a reference would
    // leave it pointing into a paint that ends with the lambda.
    return dynamic_cast<const DashPathEffect&>(*paint.path_effect()).intervals();
  };
  EXPECT_THAT(intervals_at(2), ElementsAre(8, 4));
  EXPECT_THAT(intervals_at(1.5), ElementsAre(6, 3));
}

TEST(BorderTest, KeepsItsColourOrBrushWidthAndShapeAndNothingElse) {
  const Variant shape = Shape::RoundedRectShape(4).ToVariant();
  const Variant brush = Brush::SolidColor(Color::Red()).ToVariant();
  const Variant black(uint32_t{0xFF000000});
  // Reading keeps a colour in preference to a brush, drops unknown keys such as "tint", and writes
  // a missing shape as an empty Variant. With neither colour nor brush, the form has an empty
  // "brush" entry, so a border always shows which of the two it uses.
  const struct {
    const char* name;
    VariantMap given;
    VariantMap kept;
  } kCases[] = {
      {"its own form",
       {{"color", black}, {"shape", shape}, {"width", 1.0}},
       {{"color", black}, {"shape", shape}, {"width", 1.0}}},
      {"a brush",
       {{"brush", brush}, {"shape", shape}, {"width", 1.0}},
       {{"brush", brush}, {"shape", shape}, {"width", 1.0}}},
      {"a colour beside a brush",
       {{"brush", brush}, {"color", black}, {"width", 1.0}},
       {{"color", black}, {"shape", Variant()}, {"width", 1.0}}},
      {"a key of another kind",
       {{"color", black}, {"tint", 2}, {"width", 1.0}},
       {{"color", black}, {"shape", Variant()}, {"width", 1.0}}},
      {"a width alone",
       {{"width", 2.0}},
       {{"brush", Variant()}, {"shape", Variant()}, {"width", 2.0}}},
  };
  for (const auto& [name, given, kept] : kCases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Border::From(Variant(given)).ToVariant(), Variant(kept));
  }
}

TEST(BrushTest, InvalidBrushesPaintNothing) {
  const LogCapture log;
  const Border inkless(Variant(VariantMap{{"width", 2.0}}));
  // A border with no colour or brush hands out a brush that leaves the paint exactly like a fresh
  // one, and it logs nothing.
  EXPECT_EQ(Applied(inkless.GetBrush()).ToVariant(), Paint().ToVariant());
  // One colour is too few for a gradient. The result is still a gradient, but both of its stops
  // have colour 0, which is fully transparent, so callers get a valid shader.
  EXPECT_EQ(GradientOf(Applied(Brush::VerticalGradient({Color::Red()}))).color_stops(),
            (std::vector<Shader::ColorStop>{{0, 0}, {1, 0}}));
  // The text is matched word for word, so it has to change together with the code that logs it.
  EXPECT_THAT(log.Errors(), ElementsAre("gradient should has tow colors at least."));
}

TEST(ShapeTest, CornersAreResolvedAgainstTheShorterSideAndTheDensity) {
  const ScopedDensity density(2);
  const Rect rect(0, 0, 100, 40);
  const auto outline = [&](const Shape& shape) {
    return shape.CreateOutline(rect)->ToOutlineData();
  };
  // Half of the shorter side, 40, is 20. A percentage is already relative to the pixels of the
  // rectangle, so the density of 2 doesn't apply, whereas the fixed corners after it are doubled
  // from 1, 2, 3, 4 to 2, 4, 6, 8.
  EXPECT_EQ(outline(Shape::RoundedRectShape(CornerSize::Percentage(50))).rounded_rect,
            RoundRect::FromRectAndRadius(rect, 20));
  EXPECT_EQ(outline(Shape::RoundedRectShape(1, 2, 3, 4)).rounded_rect,
            (RoundRect{rect, 2, 4, 6, 8}));
  // Zero corners turn into a plain rectangle and an empty form into no outline at all; code that
  // switches on the outline type has to handle both.
  EXPECT_EQ(outline(Shape::RoundedRectShape(Dp(0))).type, OutlineType::kRectangle);
  EXPECT_EQ(outline(Shape::From(Variant())).type, OutlineType::kNone);
}

// Two generic shapes made from the same empty argument still differ, so equality follows identity
// and survives only copying. Rounded shapes compare by their corners, where a single different one
// is enough.
TEST(ShapeTest, AGenericShapeEqualsOnlyItsCopies) {
  const Shape generic = Shape::GenericShape({});
  EXPECT_EQ(generic, Shape(generic));
  EXPECT_NE(generic, Shape::GenericShape({}));
  EXPECT_EQ(Shape::RoundedRectShape(4), Shape::RoundedRectShape(4));
  EXPECT_NE(Shape::RoundedRectShape(4), Shape::RoundedRectShape(4, 4, 4, 5));
  EXPECT_NE(Shape::Rectangle(), Shape::From(Variant()));
}

TEST(PathTest, ACloneKeepsNestedPathsAndGoesItsOwnWay) {
  Path inner, path;
  inner.MoveTo(1, 2);
  path.SetPathFillType(Path::FillType::kEvenOdd);
  path.AddPath(std::move(inner), {3, 4});
  path.Close();
  // Cloned before the reset, so what the clone still holds afterwards can't come from the
  // original. The reset also puts the fill type back to winding, while the clone keeps even-odd,
  // written as 1.
  const Path clone = path.Clone();
  path.Reset();
  EXPECT_TRUE(path.IsEmpty());
  EXPECT_EQ(path.PathFillType(), Path::FillType::kWinding);

  const Variant form = clone.ToVariant();
  EXPECT_EQ(form.GetInteger("fill_type"), 1);
  // A reference into form, which has to outlive it.
  const VariantArray& actions = form.Get("path_actions").AsArray();
  // Stops the test here on a wrong count, because the entries are indexed below. There are two
  // because the added path stays nested as one action instead of being flattened into its MoveTo.
  ASSERT_EQ(actions.size(), 2u);
  const Variant& added = actions[0].Get("params");
  EXPECT_EQ(added.GetDouble("dy"), 4);
  EXPECT_EQ(added.Get("path").Get("path_actions").AsArray().at(0).GetString("type"), "MoveTo");
  EXPECT_EQ(actions[1].GetString("type"), "Close");
}

TEST(LayerPropertiesTest, UpdateTakesTheMaskedFieldsAndNamesThoseThatChanged) {
  using enum LayerProperty;
  RenderLayerProperties own;
  const RenderLayerProperties other{.scale_x = 2, .scale_y = 3, .pivot_x_factor = 0};
  // The result names fields that are both in the mask and different. Alpha is masked but equal, so
  // it isn't reported; scale_y differs but isn't masked, so it keeps its 1.
  EXPECT_EQ(own.Update(other, kScaleX | kAlpha), kScaleX);
  EXPECT_EQ(own.scale_x, 2);
  EXPECT_EQ(own.scale_y, 1);
  own.scale_y = 3;
  // Equal even though the horizontal pivot factors still differ, as the next check shows. Equality
  // therefore can't stand in for asking Update what changed.
  EXPECT_EQ(own, other);
  EXPECT_EQ(own.Update(other, kAll), kPivotXFactor);
}

TEST(LayerPropertiesTest, PivotAndOutlineAreResolvedInTheLayersOwnSpace) {
  // The rectangle is 100 by 50. The pivot is half of that, (50, 25), measured from the layer's own
  // corner and not from the parent's origin, and the outline starts at (0, 0). Only bounds keeps
  // the position in the parent.
  const auto resolved = RenderLayerProperties().Scalarized({10, 20, 110, 70});
  EXPECT_EQ(Offset(resolved.pivot_x, resolved.pivot_y), Offset(50, 25));
  EXPECT_EQ(resolved.outline.rect(), Rect(0, 0, 100, 50));
  EXPECT_EQ(resolved.bounds, Rect(10, 20, 110, 70));
}

// Four rows of six pixels, padded to eight bytes; every byte starts as '.'.
struct ByteBitmap : Bitmap {
  void* LockPixels() override {
    // Goes up here and down on unlocking, so a count of 0 at the end means that every lock was
    // released.
    ++locks;
    return bytes.data();
  }
  void UnlockPixels() override { --locks; }
  BitmapInfo GetInfo() const override { return {6, 4, 8, Config::kAlpha8}; }
  // Works only for an object owned by a shared_ptr, so the test creates it with make_shared;
  // otherwise shared_from_this throws.
  Variant ToVariant() override { return shared_from_this(); }

  // Four rows of eight bytes. The size must match GetInfo, since pixels are written through the
  // raw pointer.
  std::string bytes = std::string(32, '.');
  int locks = 0;
};

TEST(BitmapTest, FillScalesTheGridOntoTheLargestSquare) {
  const auto bitmap = std::make_shared<ByteBitmap>();
  // A grid of size 0 and an empty function must both leave the pixels untouched.
  bitmap->Fill(0, [](uint64_t, uint64_t) { return true; });
  bitmap->Fill(2, {});
  EXPECT_EQ(bitmap->bytes, std::string(32, '.'));

  // The square is 4 by 4, the shorter side of the bitmap. Pixel 0 reads cell 0 and pixels 1 to 3
  // read cell 1, so column 0, row 1 sets the first pixel of the last three rows. The two columns
  // beside the square and the padding stay '.'.
  bitmap->Fill(2, [](uint64_t column, uint64_t row) { return column == 0 && row == 1; });
  // Set pixels hold 0xFF and cleared ones 0. They are made printable because a zero byte can't
  // appear in the plain literal below without ending it.
  std::ranges::replace(bitmap->bytes, '\xFF', '#');
  std::ranges::replace(bitmap->bytes, '\0', '-');
  EXPECT_EQ(bitmap->bytes, "----....#---....#---....#---....");
  EXPECT_EQ(bitmap->locks, 0);
}

TEST(TextStyleTest, MergeOverridesAndDefaultsFillIn) {
  TextStyle style = TextStyle::Default();
  // Merge overwrites what the style has, while SetDefaults fills only what is missing: red and
  // bold survive blue and thin, but the line height of 20 is taken. The font family is set by none
  // of them and stays empty.
  style.Merge(TextStyle().Color(Color::Red()).FontWeight(FontWeight::Bold()));
  style.SetDefaults(TextStyle().Color(Color::Blue()).FontWeight(FontWeight::Thin()).LineHeight(20));
  EXPECT_EQ(style.color()->SnapshotValue(), Color::Red());
  EXPECT_EQ(style.font_size()->SnapshotValue(), TextUnit(14));
  EXPECT_EQ(style.font_weight()->SnapshotValue(), FontWeight::Bold());
  EXPECT_EQ(style.line_height()->SnapshotValue(), TextUnit(20));
  EXPECT_FALSE(style.font_family());
}

TEST(TextStyleTest, DefaultsStandInForAZeroColourOrSizeForAsLongAsItIsZero) {
  const ZXMutableValue<Color> color;
  TextStyle style;
  // The style must keep hold of the changeable colour and not a snapshot of it. The default is
  // chosen at the time of reading: black while the colour is zero, and green once it is set, with
  // no second call to SetDefaults.
  style.Color(color).FontSize(0).SetDefaults(TextStyle::Default());
  EXPECT_EQ(style.color()->SnapshotValue(), Color::Black());
  EXPECT_EQ(style.font_size()->SnapshotValue(), TextUnit(14));
  color.Set(Color::Green());
  EXPECT_EQ(style.color()->SnapshotValue(), Color::Green());
}

// The flags tell what a change to a property requires. Colour has none, so changing it needs no
// new measurement, while a font size alters the space the text takes. The order of the elements is
// checked too.
TEST(TextStyleTest, AttributesBecomePropertiesOfWhichOnlyTheColourNeedsNoMeasure) {
  const ModifierObject chain = TextStyleToModifier(TextStyle::Default(), {});
  std::vector<std::pair<std::string, uint64_t>> properties;
  for (const auto& element : chain.elements())
    properties.emplace_back(element->name(), element->flags());
  EXPECT_THAT(properties,
              ElementsAre(testing::Pair("text_color", 0),
                          testing::Pair("font_size", ModifierElement::kPropertyAffectsMeasure)));
}

using InheritedTextStyleTest = kelmar::test::HeadlessTest;

TEST_F(InheritedTextStyleTest, ComesFromTheEnvironmentOrElseIsTheDefault) {
  // Compares addresses, because the default must be the one shared object and not an equal copy.
  EXPECT_EQ(&CurrentTextStyle(), &TextStyle::Default());
  const auto provided = std::make_shared<TextStyle>();
  // Starts as null, so the test also fails if the content is never run. The pointer stays valid
  // because provided is held until the end of the test.
  const TextStyle* seen = nullptr;
  Show([&] { kelmar::test::Stack("a", [&] { seen = &CurrentTextStyle(); }); },
       ZXEnvironmentObject().With(ZXEnvironmentItem::Of(provided)));
  EXPECT_EQ(seen, provided.get());
}

}  // namespace
}  // namespace zxui
