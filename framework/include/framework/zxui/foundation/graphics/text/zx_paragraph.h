#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"

namespace zxui {

class Canvas;
class Paint;

// The room that a paragraph has, in pixels. Unlimited by default.
struct ParagraphConstraints {
  int32_t width = std::numeric_limits<int32_t>::max();
};

// The geometry of one laid-out line, in pixels.
struct LineMetrics {
  double ascent = 0;
  double descent = 0;
  double left = 0;
  double width = 0;
  double height = 0;
  double baseline = 0;  // From the top of the paragraph.
  int32_t line_number = 0;
};

// Text that is laid out once and then drawn with Canvas::DrawParagraph.
class Paragraph {
 public:
  virtual ~Paragraph() = default;

  virtual void Layout(ParagraphConstraints constraints) = 0;
  virtual void Draw(Canvas& canvas, const Offset& offset) = 0;
  virtual std::vector<LineMetrics> GetLineMetrics() const = 0;
  virtual double Width() const = 0;
  virtual double Height() const = 0;

 protected:
  // Records one line of text, whose baseline starts at `position`.
  static void DrawText(Canvas& canvas, const Paint& paint, const std::string& text,
                       const Offset& position);
};

}  // namespace zxui
