#include <QMimeData>
#include <QTextEdit>

#include "base/log.h"
#include "zxui/platform/Qt/src/widget/text/zx_qt_edit_base.h"

namespace zxui {
namespace {

// Colour and alignment are the widget's and the document's, not formats of the text: so they hold
// for all of it, and stay out of the undo history.
class ZXQtMultiLinesEdit final : public ZXQtEditBase<QTextEdit> {
 public:
  ZXQtMultiLinesEdit(QWidget* parent, Delegate& delegate)
      : ZXQtEditBase("ZXQtMultiLinesEdit", parent, delegate) {
    document()->setDocumentMargin(0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    viewport()->unsetCursor();  // The view's modifier chooses it.
  }

  // `toPlainText` would turn no-break spaces into blanks.
  QString GetText() const override {
    return document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, QChar::LineFeed)
        .replace(QChar::LineSeparator, QChar::LineFeed);
  }
  int GetSelectionStart() const override { return textCursor().anchor(); }
  int GetSelectionEnd() const override { return textCursor().position(); }
  int GetContentHeight() const override { return static_cast<int>(document()->size().height()); }

  void SetTextColor(const QColor& color) override {
    color_ = color;
    Restyle();
  }

  void SetPadding(const QMargins& padding) override {
    padding_ = padding;
    Restyle();
  }

  void SetAlignment(Qt::Alignment alignment) override {
    QTextOption option = document()->defaultTextOption();
    if (option.alignment() == alignment) return;
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
  }

  void SetReadOnly(bool read_only) override {
    if (read_only != isReadOnly()) setReadOnly(read_only);
  }

  void SetVerticalScrollBar(TextFieldScrollbarMode mode) override {
    using enum TextFieldScrollbarMode;
    setVerticalScrollBarPolicy(mode == kAlwaysOn   ? Qt::ScrollBarAlwaysOn
                               : mode == kAsNeeded ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    if (mode < kAlwaysOff || mode > kAsNeeded) {
      KLOG(kError) << "the scroll bar mode (" << mode << ") is unsupported";
    }
  }

  void SetLineBreak(TextLineBreak line_break) override {
    setWordWrapMode(line_break.word_break() == TextLineBreak::WordBreak::BreakAll
                        ? QTextOption::WrapAnywhere
                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
  }

  void SetTextWidth(double width) override {
    if (width != document()->textWidth()) document()->setTextWidth(width);
  }

 private:
  void WriteText(const QString& text) override { setPlainText(text); }

  void WriteSelection(TextRange selection) override {
    QTextCursor cursor = textCursor();
    cursor.setPosition(selection.start);
    cursor.setPosition(selection.end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
  }

  void insertFromMimeData(const QMimeData* data) override {
    if (data && data->hasText() && !isReadOnly()) insertPlainText(data->text());
  }

  void Restyle() {
    UpdateStyleSheet(QStringLiteral("QTextEdit { border: none; padding-left: %1px; padding-top: "
                                    "%2px; padding-right: %3px; padding-bottom: %4px; }")
                         .arg(padding_.left())
                         .arg(padding_.top())
                         .arg(padding_.right())
                         .arg(padding_.bottom()) +
                     QStringLiteral(" QTextEdit { color: %1; }").arg(color_.name(QColor::HexArgb)));
  }

  QColor color_ = Qt::black;
  QMargins padding_;
};

}  // namespace

ZXQtAbstractEdit* ZXQtAbstractEdit::CreateMultiLine(QWidget* parent, Delegate& delegate) {
  return new ZXQtMultiLinesEdit(parent, delegate);
}

}  // namespace zxui
