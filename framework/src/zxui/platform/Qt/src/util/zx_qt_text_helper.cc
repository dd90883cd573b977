/*
 * Lays text out with one cached QTextLayout and answers its size, lines and ranges. Setters mark
 * which results they spoil, and a later query lays the text out again if the recorded width does
 * not match. Measuring at another width leaves the shared layout broken at that width until
 * RelayoutIfNeeded puts it right. A list common to all helpers tracks those waiting for a paint,
 * so that a window's paint can drop the glyphs of lines it did not draw. The static split
 * functions use none of this state.
 */
#include "zxui/platform/Qt/src/util/zx_qt_text_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QWidget>

#include "base/log.h"

namespace zxui {
namespace {

constexpr double kUnbounded = std::numeric_limits<int>::max();

Rect ToRect(const QRectF& rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }

void SetWrapMode(QTextLayout& layout, QTextOption::WrapMode mode) {
  QTextOption option;
  option.setWrapMode(mode);
  layout.setTextOption(option);
}

// Replaces whatever lines the layout had. An empty text ends up with none, and so has a size of 0
// by 0.
void BreakIntoLines(QTextLayout& layout, double width) {
  layout.clearLayout();
  if (layout.text().isEmpty()) return;
  layout.beginLayout();
  double y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width comes first, because the line is filled and its height known only then. With
    // heights 20 and 24 the third line starts at y = 44.
    line.setLineWidth(width);
    line.setPosition({0, y});
    y += line.height();
  }
  layout.endLayout();
}

// An index out of range gives an invalid line, which callers must test for.
QTextLine LineOf(const QTextLayout& layout, int line) {
  return line >= 0 && line < layout.lineCount() ? layout.lineAt(line) : QTextLine();
}

QString TextOf(const QTextLayout& layout, const QTextLine& line) {
  return line.isValid() ? layout.text().mid(line.textStart(), line.textLength()) : QString();
}

bool CheckValid(const QTextLine& line) {
  if (!line.isValid()) KLOG(kError) << "invalide line";
  return line.isValid();
}

}  // namespace

class ZXQtTextHelper::LayoutResult final : public TextLayoutResult {
 public:
  Rect GetBoundingBox(int offset) const override {
    const QTextLine line = offset < 0 ? QTextLine() : layout.lineForTextPosition(offset);
    if (!CheckValid(line)) return {};
    // Asks for the glyphs of one character. A valid line may have none there, which also gives an
    // empty rectangle.
    const QList<QGlyphRun> runs = line.glyphRuns(offset, 1);
    if (!runs.isEmpty()) return ToRect(runs.first().boundingRect());
    KLOG(kError) << "invalide glyphs";
    return {};
  }

  Rect GetLineBoundingBox(int index) const override {
    const QTextLine line = LineOf(layout, index);
    return CheckValid(line) ? ToRect(line.naturalTextRect()) : Rect();
  }

  TextRange GetLineRange(int index) const override {
    const QTextLine line = LineOf(layout, index);
    if (!CheckValid(line)) return {};
    return {line.textStart(), line.textStart() + line.textLength()};
  }

  // With 5 lines laid out and max_lines at 3 this answers 3. The layout keeps all 5, so the other
  // methods still answer for the hidden ones.
  int GetLineCount() const override { return DidExceedMaxLines() ? max_lines : layout.lineCount(); }
  bool DidExceedMaxLines() const override {
    return max_lines >= 1 && layout.lineCount() > max_lines;
  }

  QTextLayout layout;
  // Below 1 there is no limit.
  int max_lines = 0;
};

ZXQtTextHelper::ZXQtTextHelper() : result_(std::make_shared<LayoutResult>()) {
  result_->layout.setCacheEnabled(true);
  SetWrapMode(result_->layout, QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Otherwise the shared list would keep a pointer to a destroyed helper.
ZXQtTextHelper::~ZXQtTextHelper() { StopAwaitingPaint(); }

void ZXQtTextHelper::SetText(QString text) {
  // QTextLayout breaks at a line separator, not at a line feed. One character replaces one, so
  // offsets stay the same, and it happens before the comparison because the layout holds the
  // replaced text.
  text.replace(QChar::LineFeed, QChar::LineSeparator);
  if (text == result_->layout.text()) return;
  result_->layout.setText(text);
  Invalidate();
}

void ZXQtTextHelper::SetFont(const QFont& font) {
  if (font == result_->layout.font()) return;
  result_->layout.setFont(font);
  // A new font alone leaves the glyphs of the old one in the layout's cache, which holds none
  // before the first layout: each new text is given its font before it is laid out.
  if (layout_count_ > 0) result_->layout.setText(result_->layout.text());
  Invalidate();
}

// Needs no new layout: the limit is applied when lines are counted, not when they are broken.
void ZXQtTextHelper::SetMaxLines(int max_lines) { result_->max_lines = max_lines; }

void ZXQtTextHelper::SetWordBreakMode(TextLineBreak::WordBreak mode) {
  const bool word_break = mode == TextLineBreak::WordBreak::WordBoundary;
  if (std::exchange(word_break_, word_break) == word_break) return;
  SetWrapMode(result_->layout,
              word_break ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
  // The natural size stays, as it is measured at a width where nothing wraps.
  laid_out_width_ = kNone;
  line_counts_.Clear();
}

// kNone is recognised by isnan, and NaN differs from every width, so the next RelayoutIfNeeded is
// sure to lay out.
void ZXQtTextHelper::Invalidate() {
  laid_out_width_ = kNone;
  natural_size_ = {kNone, kNone};
  line_counts_.Clear();
}

int ZXQtTextHelper::LinesForWidth(double width) {
  SetWidth(width);
  RelayoutIfNeeded();
  return result_->GetLineCount();
}

// May leave the layout broken at this width, but does not touch width_, so RelayoutIfNeeded can
// restore the lines. The counts handed to line_counts_ are without the limit, so they survive a
// change of max_lines.
int ZXQtTextHelper::LineCountAt(double width) {
  const double at = BreakWidth(width);
  if (laid_out_width_ == at) return result_->GetLineCount();
  return ShownLines(line_counts_.At(at, [&] {
    DoRelayout(at);
    return static_cast<int>(result_->layout.lineCount());
  }));
}

int ZXQtTextHelper::ShownLines(int lines) const {
  return result_->max_lines >= 1 ? std::min(lines, result_->max_lines) : lines;
}

QSizeF ZXQtTextHelper::LayoutSize() {
  if (std::isnan(natural_size_.width())) {
    DoRelayout(kUnbounded);
    QSizeF size(0, 0);
    for (int i = 0; i < result_->layout.lineCount(); ++i) {
      const QTextLine line = LineAt(i);
      size = size.expandedTo({line.naturalTextWidth(), line.y() + line.height()});
    }
    natural_size_ = size;
  }
  return natural_size_;
}

// The result is the helper's own object, not a snapshot: later changes to the helper show in it.
std::shared_ptr<TextLayoutResult> ZXQtTextHelper::GetLayoutResult() {
  RelayoutIfNeeded();
  return result_;
}

// All widths at which the text fits give the same lines, so most texts are laid out just once.
void ZXQtTextHelper::RelayoutIfNeeded() {
  const double width = BreakWidth(width_);
  if (laid_out_width_ != width) DoRelayout(width);
}

// With a natural width of 120, 100 stays 100, while 120, 300 and a negative width all become
// kUnbounded and so share one layout.
double ZXQtTextHelper::BreakWidth(double width) {
  const bool wraps = width >= 0 && width < NaturalWidth();
  return wraps ? width : kUnbounded;
}

void ZXQtTextHelper::DoRelayout(double width) {
  BreakIntoLines(result_->layout, width);
  laid_out_width_ = width;
  ++layout_count_;
  // The layout was ended with its cache on, so it holds glyphs again.
  glyphs_dropped_ = false;
}

// A layout ended without its cache lets its glyphs go; the same text at the same width breaks into
// the same lines, from the glyphs that it still has.
void ZXQtTextHelper::DropGlyphs() {
  if (std::isnan(laid_out_width_) || glyphs_dropped_) return;
  QTextLayout& layout = result_->layout;
  layout.setCacheEnabled(false);
  BreakIntoLines(layout, laid_out_width_);
  // Back on at once, so that the next DoRelayout keeps its glyphs.
  layout.setCacheEnabled(true);
  glyphs_dropped_ = true;
}

std::vector<ZXQtTextHelper::AwaitingPaint>& ZXQtTextHelper::AwaitingPaints() {
  // Never destroyed: lines may outlive the statics of the library.
  static auto* const lines = new std::vector<AwaitingPaint>;
  return *lines;
}

// Notes the helper's index in the shared list, which also keeps it from being listed twice. The
// widget must live as long as the entry, since DropGlyphsNotPaintedBy asks it for its window.
void ZXQtTextHelper::DropGlyphsUnlessPainted(const QWidget& widget) {
  if (glyphs_dropped_ || awaiting_paint_ >= 0) return;
  std::vector<AwaitingPaint>& awaiting = AwaitingPaints();
  awaiting_paint_ = static_cast<int>(awaiting.size());
  awaiting.push_back({this, &widget});
}

void ZXQtTextHelper::Painted() {
  // Lets a later DropGlyphs run again instead of returning early.
  glyphs_dropped_ = false;
  StopAwaitingPaint();
}

void ZXQtTextHelper::StopAwaitingPaint() {
  if (awaiting_paint_ < 0) return;
  std::vector<AwaitingPaint>& awaiting = AwaitingPaints();
  AwaitingPaint& entry = awaiting[static_cast<size_t>(awaiting_paint_)];
  // Fills the gap with the last entry: removing index 1 of 4 moves entry 3 there and tells its
  // helper the new index. If the entry is itself the last, it is given its own index back, so the
  // -1 must be set at the end.
  entry = awaiting.back();
  entry.lines->awaiting_paint_ = awaiting_paint_;
  awaiting.pop_back();
  awaiting_paint_ = -1;
}

void ZXQtTextHelper::DropGlyphsNotPaintedBy(const QWidget& window) {
  std::vector<AwaitingPaint>& awaiting = AwaitingPaints();
  if (awaiting.empty()) return;
  const QWidget* painted = window.window();
  // Lines in other windows wait for those to paint.
  size_t kept = 0;
  // Whoever was painted has left the list through Painted. Entries to keep move forward in place:
  // for windows A, B, A, B, a paint of A leaves the two of B at 0 and 1. The write position never
  // passes the read position, so no unread entry is lost.
  for (const AwaitingPaint& entry : awaiting) {
    if (entry.widget->window() == painted) {
      entry.lines->awaiting_paint_ = -1;
      entry.lines->DropGlyphs();
    } else {
      entry.lines->awaiting_paint_ = static_cast<int>(kept);
      awaiting[kept++] = entry;
    }
  }
  awaiting.resize(kept);
}

QTextLine ZXQtTextHelper::LineAt(int line) const { return LineOf(result_->layout, line); }

// Counts all lines of the layout as it stands, with no limit and no new layout.
int ZXQtTextHelper::LineCount() const { return result_->layout.lineCount(); }

QString ZXQtTextHelper::GetTextOf(int line) const { return TextOf(result_->layout, LineAt(line)); }

// Appends to `lines` without clearing it. Empty paragraphs are skipped, and a width of 0 or less
// adds nothing.
void ZXQtTextHelper::SplitLines(const QString& text, const QFont& font, int width,
                                QStringList& lines) {
  if (width <= 0) return;
  const QFontMetrics metrics(font);
  for (const QString& paragraph : text.split(QChar::LineFeed, Qt::SkipEmptyParts)) {
    // Trying every prefix takes quadratic time, and most paragraphs fit.
    if (metrics.horizontalAdvance(paragraph) <= width) {
      lines.append(paragraph);
      continue;
    }
    QString line;
    for (const QChar unit : paragraph) {
      // A line takes at least one unit, even one wider than the width. With units 10 wide and a
      // width of 25, "abcd" gives "ab" and "cd".
      if (!line.isEmpty() && metrics.horizontalAdvance(line + unit) > width) {
        lines.append(std::exchange(line, {}));
      }
      line.append(unit);
    }
    lines.append(line);
  }
}

// Works like SplitLines but lets Qt choose the breaks, in a layout of its own for each paragraph.
void ZXQtTextHelper::SplitLinesByWord(const QString& text, const QFont& font, int width,
                                      QStringList& lines, QTextOption::WrapMode mode) {
  if (width <= 0) return;
  for (const QString& paragraph : text.split(QChar::LineFeed, Qt::SkipEmptyParts)) {
    QTextLayout layout(paragraph, font);
    SetWrapMode(layout, mode);
    BreakIntoLines(layout, width);
    for (int i = 0; i < layout.lineCount(); ++i) lines.append(TextOf(layout, layout.lineAt(i)));
  }
}

}  // namespace zxui
