/*
 * Covers plain text, annotated strings and rich text, mostly by comparing the properties that
 * reach the fake native widget. Styles and strings come from several places, such as a modifier,
 * an argument, the environment or a bound value, and the tests settle which one wins and whether a
 * later change gets through. Annotated strings are compared in their variant form, a tree of typed
 * nodes that small helpers build by hand. The rich text tests also send clicks back by span number
 * and follow them to the caller's functions.
 */
#include <functional>

#include "framework/zxui/ui/text/zx_rich_text.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using testing::ElementsAre;

class TextTest : public HeadlessTest {
 protected:
  // Looked up anew on each call, so after another Show it gives the properties of the newest
  // widget.
  const Variant& Properties() { return native_views_.Last("system.text")->properties; }
};

TEST_F(TextTest, StyleMethodsAppendNothingAndTheLastWins) {
  TextModifier modifier =
      TextModifier().Color(Color::Red()).Padding(4).Color(Color::Blue()).MaxLines(2);
  // Read before the modifier is moved into the plain chain below.
  EXPECT_EQ(modifier.style().color()->SnapshotValue(), Color::Blue());
  const ModifierObject chain = std::move(modifier);
  std::vector<std::string> names;
  for (const auto& element : chain.elements()) names.emplace_back(element->name());
  // The two colours are kept in the style, so only the other modifiers appear as elements of the
  // chain.
  EXPECT_THAT(names, ElementsAre("padding", "max_lines"));
}

TEST_F(TextTest, ModifierWinsOverArgumentAndThatOverTheEnvironment) {
  const auto inherited = std::make_shared<TextStyle>();
  inherited->Color(Color::Green()).FontWeight(FontWeight::Bold()).LineHeight(20);
  Show(
      [] {
        // The colour is set at all three levels, the line height at two and the weight only in the
        // environment, so each expectation below shows a different level winning.
        ZXText("a", TextStyle().Color(Color::Red()).LineHeight(30),
               TextModifier().Color(Color::Blue()));
      },
      ZXEnvironmentObject().With(ZXEnvironmentItem::Of(inherited)));
  EXPECT_EQ(Color::From(Properties()["text_color"]), Color::Blue());
  EXPECT_EQ(TextUnit::From(Properties()["line_height"]), TextUnit(30));
  EXPECT_EQ(Properties().GetInt32("font_weight"), 700);
  EXPECT_FALSE(Properties().Has("font_size")) << "an inherited style replaces the default";
}

// Only the colour is repainted by the widget alone; every other style value may change the size.
TEST_F(TextTest, AChangedStyleValueMeasuresTheTextAgainUnlessItIsTheColour) {
  const ZXMutableValue<Color> color(Color::Black());
  const ZXMutableValue<TextUnit> size(TextUnit(14));
  const ZXMutableValue<TextUnit> spacing(TextUnit(0));
  Show([&] { ZXText("a", TextStyle().Color(color).FontSize(size).LetterSpacing(spacing)); });
  const struct {
    const char* key;
    std::function<void()> change;
    bool measures;
  } kCases[] = {
      {"text_color", [&] { color.Set(Color::Red()); }, false},
      {"font_size", [&] { size.Set(TextUnit(20)); }, true},
      {"letter_spacing", [&] { spacing.Set(TextUnit(2)); }, true},
  };
  for (const auto& each : kCases) {
    Settle();
    // A layout still pending from the show or from the case before would hide whether this change
    // asks for one.
    ASSERT_FALSE(native_root_.layout_pending);
    each.change();
    EXPECT_EQ(native_root_.layout_pending, each.measures) << each.key;
    EXPECT_THAT(native_views_.Last("system.text")->changed_keys, testing::Contains(each.key));
  }
}

TEST_F(TextTest, BoundValuesReachTheWidget) {
  const ZXMutableValue<std::string> text("a");
  const ZXMutableValue<Dp> dx(1);
  // Only one part of the shadow is bound; the whole shadow has to be written again when it changes
  // from 1 to 5.
  Show([&] { ZXText(text, TextModifier().TextShadow(2, dx, 3, Color::Red())); });
  text.Set("b");
  dx.Set(5);
  EXPECT_EQ(Properties().GetString("text"), "b");
  EXPECT_EQ(TextShadow::From(Properties()["text_shadow"]), TextShadow(2, 5, 3, Color::Red()));
}

// Accessibility reads a text as its string, in the role of a text unless the caller gave one
// first; the widget itself presents nothing to it.
TEST_F(TextTest, AccessibilitySeesItsTextAndTheFirstRole) {
  const ZXMutableValue<std::string> text("a");
  const struct {
    const char* name;
    std::function<TextModifier()> modifier;
    SemanticsRole role;
  } kCases[] = {
      {"plain", [] { return TextModifier(); }, SemanticsRole::kText},
      {"the caller's own",
       [] { return TextModifier().SemanticsRole(SemanticsRole::kButton).SemanticsText("other"); },
       SemanticsRole::kButton},
  };
  for (const auto& each : kCases) {
    Text* view = nullptr;
    Show([&] { view = &ZXText(text, each.modifier()); });
    // Changed after the show, so the semantics must follow the bound value and not the first
    // string.
    text.Set("b");
    const Variant semantics = view->GetInspectorInfo().Get("semantics_properties");
    EXPECT_EQ(semantics.GetString("text"), "b") << each.name;
    EXPECT_EQ(semantics.GetInt32("role"), static_cast<int32_t>(each.role)) << each.name;
    // The fallback of true makes a missing property fail as well.
    EXPECT_FALSE(Properties().GetBoolean("native_semantics_node", true)) << each.name;
    // Puts the shared text back, so that the next case starts from "a" and sees a real change.
    text.Set("a");
  }
}

Variant TextSpan(const char* text) { return VariantMap{{"type", 0}, {"text", text}}; }
Variant Styled(const SpanStyle& style, VariantArray children) {
  return VariantMap{{"type", 1}, {"style", style.ToVariant()}, {"children", std::move(children)}};
}

TEST(AnnotatedStringTest, InnerSpansInheritWhatTheyDoNotSet) {
  const SpanStyle red = SpanStyle().Color(Color::Red());
  const AnnotatedString string = AnnotatedString::Build([&] {
    ZXWithStyle(ParagraphStyle().TextAlign(TextAlign::Center), [&] {
      // The inner style names only the weight, but the expected node for "x" has red and bold
      // together.
      ZXWithStyle(red, [] { ZXTextSpan("x", SpanStyle().FontWeight(FontWeight::Bold())); });
      ZXTextSpan("y", SpanStyle());
    });
  });
  // Each text sits in a node for its own style, even "y", whose style is empty. The outer red node
  // stays beside the merged one below it.
  const VariantArray children{
      Styled(red, {Styled(SpanStyle(red).FontWeight(FontWeight::Bold()), {TextSpan("x")})}),
      Styled({}, {TextSpan("y")})};
  const Variant paragraph =
      VariantMap{{"type", 2}, {"style", VariantMap{{"text_align", 1}}}, {"children", children}};
  EXPECT_EQ(string.ToVariant(), Variant(VariantMap{{"spans", VariantArray{paragraph}}}));
}

TEST(AnnotatedStringTest, ASpanWithoutTextGetsAnEmptyOne) {
  const LogCapture log;
  // With no build running there is nothing to add to; the call must leave the form built next
  // untouched.
  ZXTextSpan("outside any build");
  const Variant form = AnnotatedString::Build([] {
                         ZXClickableSpan([] { ZXImageSpan(Drawable::FileImage("a.png")); }, [] {});
                       }).ToVariant();
  const Variant& children = form["spans"].At(0)["children"];
  EXPECT_EQ(children.At(0).GetInt32("type"), 4);
  // The clickable span has only an image, so an empty text is added behind it.
  EXPECT_EQ(children.At(1), TextSpan(""));
  EXPECT_THAT(log.Errors(), ElementsAre("builder build empty text"));
}

class RichTextTest : public HeadlessTest {
 protected:
  FakeNativeView& Widget() { return *native_views_.Last("system.rich_text"); }
  const Variant& Spans() { return Widget().properties.Get("rich_text")["spans"]; }
  void ClickSpan(int id) { Widget().Raise(ViewEvent::kSpanClicked, VariantMap{{"span_id", id}}); }
};

TEST_F(RichTextTest, LinksAreNumberedAndNumbersAreNotReused) {
  std::string clicked;
  const ZXMutableValue<AnnotatedString> value;
  value.Set(AnnotatedString::Build([&] {
    ZXClickableSpan("a", [&] { clicked += 'a'; });
    ZXWithStyle(SpanStyle(), [&] {
      // The handler replaces the very value that holds it and then reads its captured string. The
      // string is too long for the inline buffer of the common libraries, so its memory would be
      // gone if the running function were not kept alive.
      ZXClickableSpan("b", [&, name = std::string(100, 'b')] {
        value.Set(AnnotatedString::Build([&] { ZXClickableSpan("c", [&] { clicked += 'c'; }); }));
        clicked += name.back();
      });
    });
  }));
  Show([&] { ZXRichText(value); });
  EXPECT_FALSE(Spans().At(0).Has("on_click"));
  // The nested link gets 2, as "a" before it took 1. Functions stay on this side; the widget only
  // gets numbers.
  EXPECT_EQ(Spans().At(1)["children"].At(0).GetInt32("id"), 2);

  // The caller's value still has its functions.
  Show([&] { ZXRichText(value); });
  const LogCapture log;
  // Span 1 adds "a". Span 2 installs a new string, whose link becomes 3, and adds "b". The second
  // click on 1 finds nothing and logs the one error, because the number is not given out again,
  // and 3 adds "c".
  for (int id : {1, 2, 1, 3}) ClickSpan(id);
  EXPECT_EQ(clicked, "abc");
  EXPECT_EQ(log.Count("unknown span: "), 1);
}

class Greeting final : public ZXAnnotatedStringBuilder {
 public:
  const ZXMutableValue<std::string> name{"a"};
  const ZXMutableValue<Color> color{Color::Red()};

 private:
  // Runs again when a value it used changes, so the spans must come from the bound members and not
  // from copies.
  void Build() override {
    ZXWithStyle(ZXSpanStyle().Color(color), [this] { ZXTextSpan(name); });
  }
};

TEST_F(RichTextTest, ABuilderFollowsItsValues) {
  auto owned = std::make_unique<Greeting>();
  // Taken before the ownership moves on, and valid as long as the shown view keeps the builder.
  const Greeting& greeting = *owned;
  Show([&] { ZXRichText(std::move(owned)); });
  greeting.name.Set("b");
  // The path leads through the node of the outer style and the node of the span's own style to the
  // text.
  EXPECT_EQ(Spans().At(0)["children"].At(0)["children"].At(0), TextSpan("b"));
  greeting.color.Set(Color::Blue());
  const SpanStyle blue = SpanStyle().Color(Color::Blue());
  // Blue appears twice because the inner span inherits the colour it does not set.
  EXPECT_EQ(Spans(), Variant(VariantArray{Styled(blue, {Styled(blue, {TextSpan("b")})})}));
}

}  // namespace
}  // namespace kelmar::test
