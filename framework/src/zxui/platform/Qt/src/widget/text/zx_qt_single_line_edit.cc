#include <algorithm>
#include <limits>

#include <QFontMetricsF>
#include <QLineEdit>

#include "base/log.h"
#include "zxui/platform/Qt/src/widget/text/zx_qt_edit_base.h"

namespace zxui {
namespace {

// What QLineEdit leaves free around its text, whatever its style.
constexpr QMargins kInnerMargins(2, 1, 2, 1);
// QLineEdit's scroll settles within two paints; a bound keeps an edit whose scroll never holds
// still from asking for paints for ever.
constexpr int kMaxScrollSteps = 3;

class ZXQtSingleLineEdit final : public ZXQtEditBase<QLineEdit> {
 public:
  ZXQtSingleLineEdit(QWidget* parent, Delegate& delegate)
      : ZXQtEditBase("ZXQtSingleLineEdit", parent, delegate) {
    setMaxLength(std::numeric_limits<int>::max());
    setTextMargins(-kInnerMargins);
    unsetCursor();  // The view's modifier chooses it.
  }

  QString GetText() const override { return text(); }
  int GetSelectionStart() const override {
    return hasSelectedText() ? selectionStart() : cursorPosition();
  }
  int GetSelectionEnd() const override {
    return hasSelectedText() ? selectionEnd() : cursorPosition();
  }
  int GetContentHeight() const override { return fontMetrics().lineSpacing(); }

  // The sheet takes the colour without its alpha.
  //
  // The edit paints no background: the layers are behind it. Where no style sheet gives a line edit
  // a background, Qt's style sheet style fills its panel with the base colour of the application's
  // palette, whatever the edit's own palette says; so the sheet gives one.
  void SetTextColor(const QColor& color) override {
    if (color == color_) return;
    color_ = color;
    UpdateStyleSheet(QStringLiteral("QLineEdit { border: none; padding: 0px; color: %1; } "
                                    "QLineEdit { background: transparent; }")
                         .arg(color.name()));
  }

  void SetAlignment(Qt::Alignment value) override {
    if (value != alignment()) setAlignment(value);
  }

  void SetPadding(const QMargins& padding) override { setContentsMargins(padding); }

  void SetReadOnly(bool read_only) override {
    setReadOnly(read_only);
    unsetCursor();
  }

  void SetKeyboardType(KeyboardType type) override {
    setEchoMode(type == KeyboardType::kPassword ? Password : Normal);
    if (echoMode() == Normal && type != KeyboardType::kText && type != KeyboardType::kAscii) {
      KLOG(kError) << "the keyboard type (" << type
                   << ") is unsupported, please use text collector instead.";
    }
  }

 protected:
  // QLineEdit scrolls its text as it paints, a step at a time: when the cursor goes out of sight
  // to the left, one paint brings it to the left edge and the next pulls back as far as the end of
  // the text allows. What a paint that scrolled shows may so differ from what the next one shows,
  // though nothing changed between them; another paint follows it until the scroll holds still.
  //
  // A text that fits the edit takes a place that the widths alone decide, so it holds still. Only
  // without the focus is the text known: an input method composes into a focused edit.
  void paintEvent(QPaintEvent* event) override {
    if (!hasFocus() && TextFits()) {
      scroll_steps_ = 0;
      return QLineEdit::paintEvent(event);
    }
    const QRect cursor = cursorRect();
    QLineEdit::paintEvent(event);
    if (cursorRect() == cursor) {
      scroll_steps_ = 0;
    } else if (++scroll_steps_ < kMaxScrollSteps) {
      update();
    }
  }

 private:
  // With room to spare for the bearings at either end, which are less than a line high. The width
  // of the text is kept until the text or the font changes.
  bool TextFits() {
    const QString shown = displayText();
    if (shown != fitted_text_ || font() != fitted_font_) {
      fitted_text_ = shown;
      fitted_font_ = font();
      fitted_width_ = QFontMetricsF(fitted_font_).horizontalAdvance(shown);
    }
    const QFontMetricsF metrics(fitted_font_);
    return fitted_width_ + 2 * metrics.lineSpacing() <= std::min(width(), contentsRect().width());
  }

  void WriteText(const QString& text) override { setText(text); }

  void WriteSelection(TextRange selection) override {
    if (selection.NonEmpty()) {
      setSelection(selection.start, selection.end - selection.start);
    } else {
      setCursorPosition(selection.start);
    }
  }

  QColor color_;          // Last put into the style sheet; none at first.
  int scroll_steps_ = 0;  // Paints in a row that have moved the scroll.
  // The text and the font whose width was last measured, and that width.
  QString fitted_text_;
  QFont fitted_font_;
  double fitted_width_ = 0;
};

}  // namespace

ZXQtAbstractEdit* ZXQtAbstractEdit::CreateSingleLine(QWidget* parent, Delegate& delegate) {
  return new ZXQtSingleLineEdit(parent, delegate);
}

}  // namespace zxui
