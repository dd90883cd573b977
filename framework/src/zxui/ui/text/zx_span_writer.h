#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/zxui/ui/text/zx_annotated_string.h"

namespace zxui {

// The state of one `AnnotatedString::Build`, which the span functions find as the innermost scope
// of this type. Spans are added to the one that was opened last.
class AnnotatedStringBuilder {
 public:
  void AddText(const std::string& text);
  void AddImage(const Drawable& drawable, ZXDSize size, ImageSpanAlign align);

  void Open(const SpanStyle& style);
  void Open(const ParagraphStyle& style);
  void OpenClickable(std::function<void()> on_click);
  // Runs `content` and sees to it that the open span holds a text, if only an empty one.
  void BuildText(const std::function<void()>& content);
  void Close();

  // Fill in what `style` lacks from the innermost open style of its kind.
  void Complete(SpanStyle& style) const { style.SetDefaults(open_.back().span_style); }
  void Complete(ParagraphStyle& style) const { style.SetDefaults(open_.back().paragraph_style); }

  // The top-level spans.
  VariantArray Finish() && { return std::move(open_.front().children); }

 private:
  struct OpenSpan {
    VariantMap form;
    VariantArray children;
    SpanStyle span_style;
    ParagraphStyle paragraph_style;
  };

  OpenSpan& Open(VariantMap form);

  std::vector<OpenSpan> open_ = {OpenSpan()};  // The root comes first.
  size_t text_length_ = 0;
};

}  // namespace zxui
