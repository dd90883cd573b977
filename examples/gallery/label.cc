/*
 * Shows a single line of text by measuring it with Qt and painting it on the toolkit's canvas.
 * Label makes a Line, sizes a box to what the line measured and draws the line behind that box. A
 * Line is measured once, in its constructor, so another text or size needs another Line.
 */
#include <cmath>

#include <QFontMetricsF>

#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/foundation/graphics/text/zx_paragraph.h"
#include "framework/zxui/foundation/graphics/text/zx_span_style.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "gallery/gallery.h"

namespace gallery {
namespace {

using namespace zxui;

// A paragraph of a single line, measured with the application's font.
class Line final : public Paragraph {
 public:
  Line(std::string text, double size, Color color, bool bold) : text_(std::move(text)) {
    paint_.SetTextStyle(SpanStyle().Color(color).FontSize(size).FontWeight(
        bold ? FontWeight::Bold() : FontWeight::Normal()));
    QFont font;
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    // Rounding up keeps the box from being narrower than the text: an advance of 41.2 gives a
    // width of 42.
    metrics_.width = std::ceil(metrics.horizontalAdvance(QString::fromStdString(text_)));
    metrics_.height = std::ceil(metrics.height());
    metrics_.baseline = std::round(metrics.ascent());
  }

  // The constraints are ignored, so the text neither wraps nor shrinks in a narrow parent.
  void Layout(ParagraphConstraints) override {}
  void Draw(Canvas& canvas, const Offset& offset) override {
    // The offset is the top left corner, while text is placed by its baseline. With an ascent of
    // 12.4 the baseline is 12, so a line at y 100 is drawn at 112.
    DrawText(canvas, paint_, text_, offset + Offset(0, metrics_.baseline));
  }
  std::vector<LineMetrics> GetLineMetrics() const override { return {metrics_}; }
  double Width() const override { return metrics_.width; }
  double Height() const override { return metrics_.height; }

 private:
  std::string text_;
  Paint paint_;
  LineMetrics metrics_;
};

}  // namespace

void Label(const std::string& text, double size, Color color, bool bold) {
  // The draw callback holds a share of the line, because it runs after this function has returned.
  const auto line = std::make_shared<Line>(text, size, color, bold);
  ZXBox(BoxModifier()
            .SemanticsText(text)
            .Size(line->Width(), line->Height())
            .DrawBehind([line](Canvas& canvas, Rect area) {
              canvas.DrawParagraph(*line, area.TopLeft());
            }));
}

}  // namespace gallery
