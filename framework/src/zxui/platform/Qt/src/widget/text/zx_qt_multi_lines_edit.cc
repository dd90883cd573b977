#include <QMimeData>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "base/log.h"
#include "zxui/platform/Qt/src/widget/text/zx_qt_edit_base.h"

namespace zxui {
namespace {

// Alignment is the document's, not a format of the text: so it holds for all of it, and stays out
// of the undo history. The colour is a format of the text, given to all of it at once.
class ZXQtMultiLinesEdit final : public ZXQtEditBase<QTextEdit> {
 public:
  ZXQtMultiLinesEdit(QWidget* parent, Delegate& delegate)
      : ZXQtEditBase("ZXQtMultiLinesEdit", parent, delegate) {
    document()->setDocumentMargin(0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    viewport()->unsetCursor();  // The view's modifier chooses it.
    UpdateStyleSheet(QStringLiteral("QTextEdit { border: none; padding: 0px; }"));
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

  // Colours the whole text, and what is typed from here on, leaving the selection where it was.
  // None of the selection's moves on the way is reported.
  void SetTextColor(const QColor& color) override {
    if (textColor() == color) return;
    HoldingBack([&] {
      QTextCursor cursor = textCursor();
      const int anchor = cursor.anchor();
      const int position = cursor.position();
      selectAll();
      setTextColor(color);
      cursor = textCursor();
      cursor.setPosition(anchor);
      cursor.setPosition(position, QTextCursor::KeepAnchor);
      setTextCursor(cursor);
      QTextCharFormat typed;
      typed.setForeground(color);
      mergeCurrentCharFormat(typed);
    });
  }

  void SetPadding(const QMargins& padding) override {
    UpdateStyleSheet(QStringLiteral("QTextEdit { border: none; padding-left: %1px; padding-top: "
                                    "%2px; padding-right: %3px; padding-bottom: %4px; }")
                         .arg(padding.left())
                         .arg(padding.top())
                         .arg(padding.right())
                         .arg(padding.bottom()));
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
};

}  // namespace

ZXQtAbstractEdit* ZXQtAbstractEdit::CreateMultiLine(QWidget* parent, Delegate& delegate) {
  return new ZXQtMultiLinesEdit(parent, delegate);
}

}  // namespace zxui
