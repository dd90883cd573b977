/*
 * Writes nested span calls into a tree of variant maps. A stack holds the spans still open, with a
 * root at the bottom: opening pushes an entry, texts and images go to the top entry, and Close
 * moves the top entry into its parent.
 */
#include "zxui/ui/text/zx_span_writer.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_value_conversion.h"

namespace zxui {

void AnnotatedStringBuilder::AddText(const std::string& text) {
  open_.back().children.push_back(VariantMap{{"text", text}, {"type", SpanKind::TextSpan}});
  text_length_ += text.size();
}

void AnnotatedStringBuilder::AddImage(const Drawable& drawable, ZXDSize size,
                                      ImageSpanAlign align) {
  open_.back().children.push_back(VariantMap{{"align", align},
                                             {"drawable", drawable.ToVariant()},
                                             {"size", size.ToVariant()},
                                             {"type", SpanKind::ImageSpan}});
}

AnnotatedStringBuilder::OpenSpan& AnnotatedStringBuilder::Open(VariantMap form) {
  // The new entry starts with both styles of its parent. It is complete before the vector may
  // grow, so reading `open_.back()` here is sound.
  return open_.emplace_back(
      OpenSpan{std::move(form), {}, open_.back().span_style, open_.back().paragraph_style});
}

void AnnotatedStringBuilder::Open(const SpanStyle& style) {
  // The inherited style is replaced as a whole, so attributes meant to carry over must already be
  // in `style`; Complete fills them in.
  Open({{"style", style.ToVariant()}, {"type", SpanKind::StyleSpan}}).span_style = style;
}

void AnnotatedStringBuilder::Open(const ParagraphStyle& style) {
  Open({{"style", style.ToVariant()}, {"type", SpanKind::ParagraphSpan}}).paragraph_style = style;
}

void AnnotatedStringBuilder::OpenClickable(std::function<void()> on_click) {
  Open({{"on_click", ZXToVariant(on_click)}, {"type", SpanKind::ClickableSpan}});
}

void AnnotatedStringBuilder::BuildText(const std::function<void()>& content) {
  const size_t length_before = text_length_;
  if (content) content();
  // Only text bytes count, so content that adds just an image still gets an empty text.
  if (text_length_ != length_before) return;
  KLOG(kError) << "builder build empty text";
  AddText({});
}

// Each call must match an Open, since the root has no parent to receive it.
void AnnotatedStringBuilder::Close() {
  OpenSpan span = std::move(open_.back());
  open_.pop_back();
  span.form["children"] = std::move(span.children);
  open_.back().children.push_back(std::move(span.form));
}

}  // namespace zxui
