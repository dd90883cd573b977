/*
 * Lays out one line of text in a given style, then measures and draws it. Layout has to come
 * first: until then the sizes are 0, the line metrics are empty and Draw does nothing.
 */
#include "framework/zxui/ui/text/zx_text_painter.h"

#include <utility>

#include "framework/zxui/ui/text/zx_paragraph_builder.h"

namespace zxui {

TextPainter::TextPainter(std::string text, SpanStyle style)
    : text_(std::move(text)), style_(style) {}

TextPainter::~TextPainter() = default;

void TextPainter::Layout() {
  paragraph_ = SingleLineParagraphBuilderImpl(text_, style_).Build();
  // Default constraints, so the caller has no width to pass in.
  paragraph_->Layout(ParagraphConstraints());
}

double TextPainter::Width() const { return paragraph_ ? paragraph_->Width() : 0; }

double TextPainter::Height() const { return paragraph_ ? paragraph_->Height() : 0; }

std::vector<LineMetrics> TextPainter::ComputeLineMetrics() const {
  return paragraph_ ? paragraph_->GetLineMetrics() : std::vector<LineMetrics>();
}

void TextPainter::Draw(Canvas& canvas, Offset offset) const {
  if (paragraph_) paragraph_->Draw(canvas, offset);
}

}  // namespace zxui
