#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/zxui/foundation/graphics/text/zx_paragraph.h"
#include "framework/zxui/foundation/graphics/text/zx_span_style.h"

namespace zxui {

// Measures one line of text and draws it on a canvas, for views that draw themselves. Until
// `Layout` it has no size and draws nothing. GUI thread only.
class TextPainter {
 public:
  TextPainter(std::string text, SpanStyle style);
  virtual ~TextPainter();

  // Measures under the innermost density scope.
  void Layout();

  double Width() const;
  // Ascent plus descent, without the font's leading.
  double Height() const;
  std::vector<LineMetrics> ComputeLineMetrics() const;

  // `offset` is the line's top left corner.
  void Draw(Canvas& canvas, Offset offset) const;

 private:
  std::string text_;
  SpanStyle style_;
  std::unique_ptr<Paragraph> paragraph_;
};

}  // namespace zxui
