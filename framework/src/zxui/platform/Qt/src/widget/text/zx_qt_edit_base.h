/*
 * Wraps a Qt edit so that one user action reaches the delegate as one report, however many signals
 * Qt emits on the way. The event handlers and menu commands that can alter text or selection run
 * through `Perform`, which silences the signals and then compares the text once. Signals raised
 * outside it report directly, and input method events have a report of their own.
 */
#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>

#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "zxui/platform/Qt/src/widget/text/zx_qt_abstract_edit.h"

namespace zxui {

// What is the same for `QLineEdit` and `QTextEdit`, which share their functions but no base class.
template <typename QtEdit>
class ZXQtEditBase : public QtEdit, public ZXQtAbstractEdit {
 public:
  QWidget* AsQWidget() override { return this; }

  bool IsEnabled() const override { return this->isEnabled(); }
  bool IsReadOnly() const override { return this->isReadOnly(); }
  // The start is the anchor and may lie after the end, so the test is for inequality, not order.
  bool HasSelection() const override { return GetSelectionStart() != GetSelectionEnd(); }
  void Copy() override { this->copy(); }
  void Cut() override {
    Perform([this] { this->cut(); });
  }
  void Paste() override {
    Perform([this] { this->paste(); });
  }
  void SelectAll() override {
    Perform([this] { this->selectAll(); });
  }

 protected:
  ZXQtEditBase(const char* name, QWidget* parent, Delegate& delegate)
      : QtEdit(parent), ZXQtAbstractEdit(delegate) {
    NameByAddress(this, name);
    this->setFocusPolicy(Qt::NoFocus);  // The tree's focus decides.
    this->hide();
    QObject::connect(this, &QtEdit::textChanged, this, [this] { DetectEdit(); });
    QObject::connect(this, &QtEdit::selectionChanged, this, [this] { ReportMove(); });
    QObject::connect(this, &QtEdit::cursorPositionChanged, this, [this] { ReportMove(); });
  }
  // Qt's part signals as it is destroyed, when this one is gone.
  ~ZXQtEditBase() override { QObject::disconnect(this, nullptr, this, nullptr); }

  // Setting a style sheet is costly.
  void UpdateStyleSheet(const QString& sheet) {
    if (sheet != this->styleSheet()) this->setStyleSheet(sheet);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (Listener() && Listener()->OnEditKeyPress(*event)) return;
    Perform([&] { QtEdit::keyPressEvent(event); });
  }

  void mousePressEvent(QMouseEvent* event) override {
    // The report at the end of `Perform` may delete this edit or make it inactive, so both are
    // checked before the press is reported.
    const QPointer<QWidget> alive(this);
    Perform([&] { QtEdit::mousePressEvent(event); });
    if (alive && Listener()) Listener()->OnEditPressed();
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    Perform([&] { QtEdit::mouseDoubleClickEvent(event); });
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    // `DetectEdit` reports a move even when nothing has changed, so hovering through `Perform`
    // would send one for each mouse move.
    if (event->buttons() == Qt::NoButton) return QtEdit::mouseMoveEvent(event);
    Perform([&] { QtEdit::mouseMoveEvent(event); });
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    Perform([&] { QtEdit::mouseReleaseEvent(event); });
  }

  void focusOutEvent(QFocusEvent* event) override {
    const QPointer<QWidget> alive(this);
    QtEdit::focusOutEvent(event);
    // A popup such as a menu borrows the focus, and a hidden edit has no loss to tell of.
    if (alive && Listener() && this->isVisible() && event->reason() != Qt::PopupFocusReason) {
      Listener()->OnEditFocusChanged(false);
    }
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    // Not `Perform`: `ReportInputMethod` records the new text itself, and a `DetectEdit` here
    // would add a second report.
    HoldingBack([&] { QtEdit::inputMethodEvent(event); });
    ReportInputMethod(*event);
  }

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    return this->testAttribute(Qt::WA_InputMethodEnabled) ? QtEdit::inputMethodQuery(query)
                                                          : QVariant();
  }

  void contextMenuEvent(QContextMenuEvent*) override { ShowEditContextMenu(this); }

 private:
  // Reports all that `action` does as one change.
  void Perform(const std::function<void()>& action) {
    // While held back, `DetectEdit` leaves `last_text_` alone, so the call below compares with the
    // text from before the action. Typing x over the b of "abc" yields one change, 1 to 2 replaced
    // by 1 to 2. It comes last because the delegate may delete the edit.
    HoldingBack(action);
    DetectEdit();
  }
};

}  // namespace zxui
