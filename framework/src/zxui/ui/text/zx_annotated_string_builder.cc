/*
 * Records spans as a list of steps and replays them into a fresh AnnotatedStringBuilder whenever a
 * bound value changes. The first Get() runs Build(), whose calls to the span methods push steps
 * and follow the values they use; Replay() then makes the string from the values of that moment.
 * Later changes replay the recorded steps without running Build() again. The observers capture
 * `this`, so the object has to outlive their notifications.
 */
#include "framework/zxui/ui/text/zx_annotated_string_builder.h"

#include <utility>

#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "zxui/ui/text/zx_span_writer.h"

using namespace zxui;
using ZXSpanStyle = ZXAnnotatedStringBuilder::ZXSpanStyle;
using ZXParagraphStyle = ZXAnnotatedStringBuilder::ZXParagraphStyle;

namespace {

// Reads the bound attributes as they stand when a step runs. Those not bound stay unset in the
// result instead of getting a value of their own.
SpanStyle CurrentSpanStyle(const TextStyle& bound) {
  SpanStyle style;
  if (bound.color()) style.Color(bound.color()->SnapshotValue());
  if (bound.font_size()) style.FontSize(bound.font_size()->SnapshotValue());
  if (bound.font_weight()) style.FontWeight(bound.font_weight()->SnapshotValue());
  if (bound.font_style()) style.FontStyle(bound.font_style()->SnapshotValue());
  if (bound.letter_spacing()) style.LetterSpacing(bound.letter_spacing()->SnapshotValue());
  return style;
}

ParagraphStyle CurrentParagraphStyle(const TextStyle& bound) {
  ParagraphStyle style;
  if (bound.line_height()) style.LineHeight(bound.line_height()->SnapshotValue());
  if (bound.text_align()) style.TextAlign(bound.text_align()->SnapshotValue());
  return style;
}

}  // namespace

ZXSpanStyle& ZXSpanStyle::Color(const ZXValue<zxui::Color>& color) {
  style_.Color(color);
  return *this;
}

ZXSpanStyle& ZXSpanStyle::FontSize(const ZXValue<TextUnit>& size) {
  style_.FontSize(size);
  return *this;
}

ZXSpanStyle& ZXSpanStyle::FontWeight(const ZXValue<zxui::FontWeight>& weight) {
  style_.FontWeight(weight);
  return *this;
}

ZXSpanStyle& ZXSpanStyle::FontStyle(const ZXValue<zxui::FontStyle>& slant) {
  style_.FontStyle(slant);
  return *this;
}

ZXSpanStyle& ZXSpanStyle::LetterSpacing(const ZXValue<TextUnit>& spacing) {
  style_.LetterSpacing(spacing);
  return *this;
}

ZXParagraphStyle& ZXParagraphStyle::LineHeight(const ZXValue<TextUnit>& height) {
  style_.LineHeight(height);
  return *this;
}

ZXParagraphStyle& ZXParagraphStyle::TextAlign(const ZXValue<zxui::TextAlign>& align) {
  style_.TextAlign(align);
  return *this;
}

ZXAnnotatedStringBuilder::ZXAnnotatedStringBuilder() = default;
ZXAnnotatedStringBuilder::~ZXAnnotatedStringBuilder() = default;

ZXValue<AnnotatedString> ZXAnnotatedStringBuilder::Get() {
  // Build() has to come first, as Replay() has only the steps it recorded. Further calls return
  // the same observable value and record nothing twice.
  if (!value_) {
    Build();
    value_.emplace(Replay());
  }
  return value_->AsValue();
}

AnnotatedString ZXAnnotatedStringBuilder::Replay() const {
  return AnnotatedString::Build([this] {
    // Build() of AnnotatedString makes its builder current before this runs, so the scope holds
    // one here.
    for (const Step& step : steps_) step(*Scope<AnnotatedStringBuilder>::Current());
  });
}

void ZXAnnotatedStringBuilder::Follow(const ZXValueBase& source) {
  // A constant never notifies, so it needs no observer.
  if (source.IsStateless()) return;
  sources_.emplace_back(source.observable().Clone()).AsObserver([this](const Variant&) {
    // A change that arrives before the first string exists can be skipped, since the first replay
    // reads current values anyway. After that, each notification rebuilds the whole string.
    if (value_) value_->Set(Replay());
  });
}

void ZXAnnotatedStringBuilder::Follow(const TextStyle& style) {
  // Attributes differ in type, hence the fold over a parameter pack. Unbound ones are passed over:
  // a style with just a colour and a line height adds at most two sources.
  const auto follow = [this](const auto&... attributes) {
    ((attributes ? Follow(*attributes) : void()), ...);
  };
  follow(style.color(), style.font_size(), style.font_weight(), style.font_style(),
         style.letter_spacing(), style.line_height(), style.text_align());
}

void ZXAnnotatedStringBuilder::PushBuilder(Step step) { steps_.push_back(std::move(step)); }

// Runs `content` at once, so the steps it records land between the opening and the closing one. A
// style around two texts gives four steps: open, text, text, close. Empty content still leaves a
// balanced pair.
void ZXAnnotatedStringBuilder::Enclose(Step open, const std::function<void()>& content) {
  PushBuilder(std::move(open));
  if (content) content();
  PushBuilder(&AnnotatedStringBuilder::Close);
}

void ZXAnnotatedStringBuilder::ZXTextSpan(const ZXValue<std::string>& text,
                                          const ZXSpanStyle& style) {
  Follow(text);
  Follow(style.style_);
  // The step keeps the bound values, not their snapshots, which are taken anew on each replay. The
  // leading `::` matters: the member of the same name would record another step instead of adding
  // text. The global function finds its builder through the scope, so the argument is unused.
  PushBuilder([text, bound = style.style_](auto&) {
    ::ZXTextSpan(text.SnapshotValue(), CurrentSpanStyle(bound));
  });
}

void ZXAnnotatedStringBuilder::ZXWithStyle(const ZXSpanStyle& style,
                                           const std::function<void()>& content) {
  Follow(style.style_);
  Enclose([bound = style.style_](auto& builder) { builder.Open(CurrentSpanStyle(bound)); },
          content);
}

void ZXAnnotatedStringBuilder::ZXWithStyle(const ZXParagraphStyle& style,
                                           const std::function<void()>& content) {
  Follow(style.style_);
  Enclose([bound = style.style_](auto& builder) { builder.Open(CurrentParagraphStyle(bound)); },
          content);
}

void ZXAnnotatedStringBuilder::ZXClickableSpan(const std::function<void()>& content,
                                               std::function<void()> on_click) {
  // Each replay passes a copy of the function, as the step has to keep its own for the next one.
  Enclose([on_click = std::move(on_click)](auto& builder) { builder.OpenClickable(on_click); },
          content);
}

void ZXAnnotatedStringBuilder::ZXClickableSpan(const ZXValue<std::string>& text,
                                               std::function<void()> on_click) {
  ZXClickableSpan(text, ZXSpanStyle(), std::move(on_click));
}

void ZXAnnotatedStringBuilder::ZXClickableSpan(const ZXValue<std::string>& text,
                                               const ZXSpanStyle& style,
                                               std::function<void()> on_click) {
  // Borrowing `text` and `style` is fine here, as Enclose() runs the content before it returns;
  // the step recorded inside makes its own copies.
  ZXClickableSpan([&] { ZXTextSpan(text, style); }, std::move(on_click));
}

void ZXAnnotatedStringBuilder::ZXImageSpan(const ZXValue<Drawable>& drawable,
                                           const ZXValue<ZXDSize>& size,
                                           const ZXValue<ImageSpanAlign>& align) {
  Follow(drawable);
  Follow(size);
  Follow(align);
  // One step reads all three values, so a change to any of them replays with the current state of
  // the others.
  PushBuilder([drawable, size, align](auto& builder) {
    builder.AddImage(drawable.SnapshotValue(), size.SnapshotValue(), align.SnapshotValue());
  });
}

void ZXAnnotatedStringBuilder::ZXImageSpan(const ZXValue<Drawable>& drawable,
                                           const ZXValue<ImageSpanAlign>& align) {
  ZXImageSpan(drawable, ZXDSize::Invalid(), align);
}
