/*
 * Builds a page of text samples: styled text, line layout, a rich text with a clickable span, and
 * editable fields. TextPage passes one function to Section for each group. The plain samples chain
 * onto shared base modifiers, the rich text and its accessible description follow one click count,
 * and the fields share a decoration that draws the frame and the hint.
 */
#include <memory>

#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/text/zx_rich_text.h"
#include "framework/zxui/ui/text/zx_text.h"
#include "framework/zxui/ui/text/zx_text_field.h"
#include "framework/zxui/ui/text/zx_text_field_filter.h"
#include "gallery/kit/feature_module.h"
#include "gallery/toolkit/pages.h"
#include "gallery_toolkit_resources.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr char kPangrams[] =
    "Sphinx of black quartz, judge my vow. How vexingly quick daft zebras jump!";
constexpr double kCardWidth = 184;

TextModifier Plain() { return TextModifier().Color(Ink()); }

// Padding follows the background in the chain, so it lies inside the panel, between its edge and
// the text.
TextModifier Card() {
  return Plain().Width(kCardWidth).Background(Surface(), Shape::RoundedRectShape(8)).Padding(8);
}

void StyleSamples() {
  Sample("Weight", [] { ZXText("Kelmar", Plain().FontSize(24).FontWeight(FontWeight::Bold())); });
  Sample("Italic, coloured", [] {
    ZXText("Kelmar", TextModifier().FontSize(24).FontStyle(FontStyle::Italic).Color(kRose));
  });
  Sample("Monospace",
         [] { ZXText("Kelmar", Plain().FontSize(24).FontFamily(FontFamily::Monospace())); });
  Sample("Letter spacing", [] { ZXText("Kelmar", Plain().FontSize(24).LetterSpacing(5)); });
  Sample("Shadow", [] {
    ZXText("Kelmar ",
           TextModifier().FontSize(24).Color(kBlue).TextShadow(4, 2, 2, Color(0x99000000)));
  });
}

void LineSamples() {
  Sample("Centred", [] { ZXText(kPangrams, Card().TextAlign(TextAlign::Center)); });
  Sample("Right, line height 22",
         [] { ZXText(kPangrams, Card().TextAlign(TextAlign::Right).LineHeight(22)); });
  Sample("Two lines",
         [] { ZXText(kPangrams, Card().MaxLines(2).Overflow(TextOverflow::Ellipsis)); });
  // Cutting in the middle keeps both the start of a file name and its ending, here ".pdf", in
  // view.
  Sample("Middle ellipsis", [] {
    ZXText("quarterly-report-final-2.pdf",
           Card().MaxLines(1).Overflow(TextOverflow::MiddleEllipsis));
  });
}

// Shared by the link's click and the keyboard's confirm in RichTextSample, so both count in the
// same way.
void CountClick(const ZXMutableValue<int>& clicks) { clicks.Set(clicks.SnapshotValue() + 1); }

// Begins with a full stop because it is appended to a sentence that has none: 3 gives ". Clicks:
// 3".
std::string ClicksText(int clicks) { return ". Clicks: " + std::to_string(clicks); }

// The sentence as a reader says it: the spans' words, the picture's included.
std::string SpokenSentence(int clicks) {
  // Repeats the wording of ClickCounter::Spans, so a change to one needs the same change in the
  // other. With 2 clicks it ends in "a link. Clicks: 2".
  return "Spans can be bold, large, a picture or a link" + ClicksText(clicks);
}

// Counts the clicks on its link into `clicks`.
class ClickCounter final : public ZXAnnotatedStringBuilder {
 public:
  explicit ClickCounter(ZXMutableValue<int> clicks) : clicks_(std::move(clicks)) {}

 private:
  void Build() override {
    // The ink colour wraps all the spans as their default; the spans that set a colour of their
    // own, "large" and the link, replace it.
    ZXWithStyle(ZXSpanStyle().Color(ink_), [this] { Spans(); });
  }

  void Spans() {
    ZXTextSpan("Spans can be ");
    ZXTextSpan("bold", ZXSpanStyle().FontWeight(FontWeight::Bold()));
    ZXTextSpan(", ");
    ZXTextSpan("large", ZXSpanStyle().FontSize(22).Color(kTeal));
    ZXTextSpan(", a picture ");
    // The star has no text of its own. The spaces around it belong to the neighbouring spans.
    ZXImageSpan(star_, ZXDSize(16, 16), ImageSpanAlign::Baseline);
    ZXTextSpan(" or ");
    // The handler holds a copy of the value rather than `this`, so a click does not depend on the
    // builder still existing.
    ZXClickableSpan("a link", ZXSpanStyle().Color(kBlue),
                    [clicks = clicks_] { CountClick(clicks); });
    // Passing a mapped value instead of a finished string lets this span follow the count after
    // the text has been built.
    ZXTextSpan(clicks_.Map(ClicksText));
  }

  const ZXValue<Color> ink_ = Ink();
  const ZXValue<Drawable> star_ = ZXGetResources()->GetDrawable(res::kStar);
  ZXMutableValue<int> clicks_;
};

// The link lives inside the label, so the text as a whole is its stop for the keyboard: it shows
// the focus with a ring, and Enter or Space opens the link as a click does.
void RichTextSample() {
  const ZXMutableValue<int> clicks(0);
  const FocusMark focus;
  const Shape shape = Shape::RoundedRectShape(6);
  // The builder, the spoken text and the confirm handler all get the same `clicks`, so a click on
  // the link and a press of the key change both what is shown and what is read out.
  ZXRichText(std::make_unique<ClickCounter>(clicks), RichTextModifier()
                                                         .Border(focus.ring, kFocusRingWidth, shape)
                                                         .Padding(6, 4)
                                                         .SemanticsText(clicks.Map(SpokenSentence))
                                                         .SemanticsRole(SemanticsRole::kText)
                                                         .SemanticsClickable()
                                                         .OnConfirm([clicks] {
                                                           CountClick(clicks);
                                                           return true;
                                                         })
                                                         .Focusable(true, focus.source));
}

// A frame that lights up with the focus, and a hint for as long as the field is empty.
TextFieldDecorationBox Outlined(const std::string& hint) {
  // The hint is captured by copy, since the returned function runs after the reference passed to
  // Outlined may have ended.
  return [hint](const InnerTextField& field, Modifier modifier) -> View& {
    const auto color = field.focused().Map([](bool focused) { return focused ? kBlue : kOutline; });
    return ZXBox(
        BoxModifier().CopyWith(std::move(modifier)).Border(color, 1.5, Shape::RoundedRectShape(8)),
        [=] {
          // The hint also gives way while an input method is composing, when the user already sees
          // characters although none are committed yet.
          ZXIf(field.empty_and_not_composing(), [=] {
            // The field's node says its placeholder already.
            ZXText(hint, TextModifier().Color(MutedInk()).Padding(10, 8).SemanticsVisible(false));
          });
          // The same 10 and 8 as the hint's padding, so typed text starts exactly where the hint
          // stood. Change both together.
          field.Build({}, ZXPadding(10, 8, 10, 8));
        });
  };
}

// Creates a field state that edits each change made by the user before it stands. The handler is
// attached before the state is returned, so no typing can go past it.
std::shared_ptr<TextFieldState> SixDigits() {
  auto state = TextFieldState::Create();
  state->OnTextChangeFromUser([](TextFieldState& changed, const auto&, TextChange change) {
    changed.Edit([&](TextFieldBuffer& buffer) {
      // The digit filter comes first, so the length filter deals with what is left after it. The
      // test covers just '0' to '9': '7' passes, while a digit of another script, such as U+0663,
      // does not.
      TextFieldFilterBuilder(buffer, change)
          .Then(TextFieldAllowedFilter([](int code) { return code >= '0' && code <= '9'; }))
          .Then(TextFieldMaxLengthFilter(6));
    });
  });
  return state;
}

void FieldSamples() {
  // A function rather than a stored modifier, so each sample starts from a fresh one and adds its
  // own settings.
  const auto field = [] { return TextFieldModifier().Color(Ink()).Width(kCardWidth); };
  Sample("Bound to a string", [=] {
    const ZXMutableValue<std::string> name;
    // This form keeps its text in `name`: the field reads it from there, and the callback must
    // write the typed text back. The other samples hand over a TextFieldState that holds the text
    // instead.
    ZXTextField(
        name, field().SemanticsHints("Your name"),
        [name](const std::string& typed) { name.Set(typed); }, Outlined("Your name"));
  });
  Sample("Password", [=] {
    ZXTextField(TextFieldState::Create("secret"),
                field()
                    .KeyboardOptions(KeyboardOptions::Of(KeyboardType::kPassword))
                    .SemanticsHints("Password"),
                Outlined("Password"));
  });
  Sample("Filtered", [=] {
    ZXTextField(SixDigits(), field().SemanticsHints("Six digits"), Outlined("Six digits"));
  });
  Sample("Grows to five lines", [=] {
    // The line break in the initial text fills the minimum of two lines; further lines make the
    // field taller until it reaches five.
    ZXTextField(TextFieldState::Create("Two lines,\nso far"),
                field().LineLimits(TextLineLimits::MultiLine(2, 5)).SemanticsHints("Notes"),
                Outlined("Notes"));
  });
}

}  // namespace

void TextPage() {
  Section("Styles", StyleSamples);
  Section("Lines", LineSamples);
  Section("Rich text", RichTextSample);
  Section("Text fields", FieldSamples);
}

}  // namespace gallery
