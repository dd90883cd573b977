#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <QStringList>
#include <QTextLayout>

#include "framework/zxui/foundation/graphics/text/zx_text_options.h"
#include "framework/zxui/ui/text/zx_text_layout_result.h"
#include "zxui/platform/Qt/src/util/zx_qt_width_memo.h"

class QWidget;

namespace zxui {

// Breaks a text into lines, and does so again only when its text, font or width calls for it.
// GUI thread only.
class ZXQtTextHelper {
 public:
  ZXQtTextHelper();
  ZXQtTextHelper(const ZXQtTextHelper&) = delete;
  ZXQtTextHelper& operator=(const ZXQtTextHelper&) = delete;
  ~ZXQtTextHelper();

  // A line feed or a line separator ends a line.
  void SetText(QString text);
  void SetFont(const QFont& font);
  // Below 1 means no limit.
  void SetMaxLines(int max_lines);
  // Negative means no limit.
  void SetWidth(double width) { width_ = width; }
  void SetWordBreakMode(TextLineBreak::WordBreak mode);
  bool IsWordBreak() const { return word_break_; }

  // Sets the width and answers how many lines are shown at it.
  int LinesForWidth(double width);
  // How many lines would be shown at `width`, for a question about the text's size. Each width is
  // laid out once until the text changes; the lines kept may be those of another width afterwards.
  int LineCountAt(double width);
  // The size of the text where nothing makes it wrap.
  QSizeF LayoutSize();
  // Its width, which a measure reads alone: in line, as a resize asks every text for it.
  double NaturalWidth() {
    return std::isnan(natural_size_.width()) ? LayoutSize().width() : natural_size_.width();
  }
  // The result follows later layouts.
  std::shared_ptr<TextLayoutResult> GetLayoutResult();

  // Lets the layout go of the glyphs that it shaped the text into, and keeps the lines as they are:
  // what reads only the lines reads no glyphs, and what reads glyphs shapes the text again, once.
  void DropGlyphs();
  // Has the next paint of the window around `widget`, which shows the lines, drop their glyphs
  // unless `Painted` comes first: a text out of sight keeps its lines and not their glyphs. The
  // widget must outlive the lines.
  void DropGlyphsUnlessPainted(const QWidget& widget);
  // The lines were painted, which shaped them.
  void Painted();
  // Called after each paint of `window`: the lines in it that it did not paint drop their glyphs.
  static void DropGlyphsNotPaintedBy(const QWidget& window);

  // Changes whenever the lines are laid out again, so that what was read from them can be kept.
  int LayoutCount() const { return layout_count_; }

  // A line of the last layout, shown or not; invalid or empty when there is none.
  QTextLine LineAt(int line) const;
  // The lines of the last layout, shown or not.
  int LineCount() const;
  QString GetTextOf(int line) const;

  // Append the lines of `text` at a width to `lines`, leaving out empty ones. The first breaks
  // between any two UTF-16 units.
  static void SplitLines(const QString& text, const QFont& font, int width, QStringList& lines);
  static void SplitLinesByWord(const QString& text, const QFont& font, int width,
                               QStringList& lines, QTextOption::WrapMode mode);

 private:
  class LayoutResult;

  void Invalidate();
  void RelayoutIfNeeded();
  void DoRelayout(double width);
  // The width that the lines are broken at when the text is given `width`.
  double BreakWidth(double width);
  int ShownLines(int lines) const;
  void StopAwaitingPaint();

  // Lines whose glyphs the next paint of the window drops, unless it paints them.
  struct AwaitingPaint {
    ZXQtTextHelper* lines;
    const QWidget* widget;
  };
  static std::vector<AwaitingPaint>& AwaitingPaints();

  // What nothing was laid out at, nor measured: no width equals it, not even itself.
  static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

  // What a measure that keeps the lines reads and writes comes first.
  double width_ = 0;
  QSizeF natural_size_{kNone, kNone};
  double laid_out_width_ = kNone;
  const std::shared_ptr<LayoutResult> result_;
  int layout_count_ = 0;
  int awaiting_paint_ = -1;  // The index in `AwaitingPaints`, if there.
  bool word_break_ = true;
  bool glyphs_dropped_ = false;             // Since the last layout or paint.
  ZXQtWidthMemo<double, int> line_counts_;  // All the lines at a break width, before the limit.
};

}  // namespace zxui
