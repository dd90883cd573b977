/*
 * Builds styled text by running a content function whose calls add spans to a shared builder.
 * AnnotatedString::Build() makes that builder current for the scope of the call, and the free
 * functions below find it there instead of taking it as a parameter. Called with no current
 * builder, they do nothing. Styles and clickable parts open a span, run what belongs inside and
 * close it again.
 */
#include "framework/zxui/ui/text/zx_annotated_string.h"

#include <utility>

#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "zxui/ui/text/zx_span_writer.h"

namespace zxui {
namespace {

AnnotatedStringBuilder* CurrentBuilder() { return Scope<AnnotatedStringBuilder>::Current(); }

template <typename Style>
void WithStyle(Style style, const std::function<void()>& content) {
  AnnotatedStringBuilder* builder = CurrentBuilder();
  if (!builder) return;
  // Comes before Open(), which takes the style as this call leaves it.
  builder->Complete(style);
  builder->Open(style);
  builder->BuildText(content);
  builder->Close();
}

}  // namespace

ParagraphStyle& ParagraphStyle::LineHeight(TextUnit height) {
  line_height_ = height;
  return *this;
}

ParagraphStyle& ParagraphStyle::TextAlign(zxui::TextAlign align) {
  text_align_ = align;
  return *this;
}

// Fills only what is unset: a style with a line height of 20, given defaults of 30 and centred,
// keeps 20 and becomes centred.
void ParagraphStyle::SetDefaults(const ParagraphStyle& defaults) {
  if (!line_height_) line_height_ = defaults.line_height_;
  if (!text_align_) text_align_ = defaults.text_align_;
}

Variant ParagraphStyle::ToVariant() const {
  VariantMap form;
  // Unset attributes leave no key at all, so a reader can tell them from set ones.
  if (line_height_) form["line_height"] = line_height_->ToVariant();
  if (text_align_) form["text_align"] = *text_align_;
  return form;
}

AnnotatedString AnnotatedString::Build(const std::function<void()>& content) {
  AnnotatedStringBuilder builder;
  // Has to be in place before the content runs, as the span functions look the builder up here.
  const Scope<AnnotatedStringBuilder> scope(&builder);
  if (content) content();
  return AnnotatedString(std::move(builder).Finish());
}

AnnotatedString AnnotatedString::From(const Variant& variant) {
  // Reads the one key that ToVariant() writes.
  return AnnotatedString(variant.Get("spans"));
}

Variant AnnotatedString::ToVariant() const { return VariantMap{{"spans", spans_}}; }

}  // namespace zxui

using namespace zxui;

void ZXTextSpan(const std::string& text) {
  if (AnnotatedStringBuilder* builder = CurrentBuilder()) builder->AddText(text);
}

void ZXTextSpan(const std::string& text, SpanStyle style) {
  AnnotatedStringBuilder* builder = CurrentBuilder();
  if (!builder) return;
  builder->Complete(style);
  builder->Open(style);
  builder->AddText(text);
  builder->Close();
}

void ZXWithStyle(SpanStyle style, const std::function<void()>& content) {
  WithStyle(style, content);
}

void ZXWithStyle(ParagraphStyle style, const std::function<void()>& content) {
  WithStyle(style, content);
}

void ZXClickableSpan(const std::function<void()>& content, std::function<void()> on_click) {
  AnnotatedStringBuilder* builder = CurrentBuilder();
  if (!builder) return;
  builder->OpenClickable(std::move(on_click));
  builder->BuildText(content);
  builder->Close();
}

void ZXClickableSpan(const std::string& text, std::function<void()> on_click) {
  // The lambda borrows `text`, so it is good only for content that runs before this call returns.
  ZXClickableSpan([&] { ZXTextSpan(text); }, std::move(on_click));
}

void ZXClickableSpan(const std::string& text, SpanStyle style, std::function<void()> on_click) {
  ZXClickableSpan([&] { ZXTextSpan(text, style); }, std::move(on_click));
}

void ZXImageSpan(const Drawable& drawable, ZXDSize size, ImageSpanAlign align) {
  if (AnnotatedStringBuilder* builder = CurrentBuilder()) builder->AddImage(drawable, size, align);
}

void ZXImageSpan(const Drawable& drawable, ImageSpanAlign align) {
  // An absent size is passed on as an invalid one, not as 0 by 0.
  ZXImageSpan(drawable, ZXDSize::Invalid(), align);
}
