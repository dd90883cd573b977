#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QMargins>

#include "framework/zxui/foundation/graphics/text/zx_text_options.h"
#include "framework/zxui/platform/Qt/zx_qt_edit_context_menu_host.h"
#include "framework/zxui/ui/text/zx_text_field_options.h"
#include "framework/zxui/ui/text/zx_text_field_value.h"

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

namespace zxui {

// What a text field asks of the Qt edit that does its work. Positions count UTF-16 units.
class ZXQtAbstractEdit : public ZXQtEditContextMenuHost {
 public:
  // Hears what the user does to an active edit. A key or mouse event is reported once, when Qt has
  // finished with it, so the delegate may write to the edit or delete it.
  class Delegate {
   public:
    // A change without ranges is a move of the cursor or the selection.
    virtual void OnEditTextChanged(const TextChange& change) = 0;
    // Whatever the event has done to the text is reported by this alone.
    virtual void OnEditInputMethod(const QInputMethodEvent& event) = 0;
    // The edit tells only of losing the focus.
    virtual void OnEditFocusChanged(bool focused) = 0;
    virtual void OnEditPressed() = 0;
    // Asked first; true keeps the key from the edit.
    virtual bool OnEditKeyPress(const QKeyEvent& event) = 0;
    virtual ZXQtViewRoot* GetViewRoot() = 0;

   protected:
    ~Delegate() = default;
  };

  // The edits start out hidden and inactive, and belong to `parent`.
  static ZXQtAbstractEdit* CreateSingleLine(QWidget* parent, Delegate& delegate);
  static ZXQtAbstractEdit* CreateMultiLine(QWidget* parent, Delegate& delegate);

  virtual QWidget* AsQWidget() = 0;
  void SetActive(bool active) { active_ = active; }

  // Without what an input method is still composing.
  virtual QString GetText() const = 0;
  // Where the selection is anchored, and its other end; both are the cursor when it is empty.
  virtual int GetSelectionStart() const = 0;
  virtual int GetSelectionEnd() const = 0;
  TextRange GetSelection() const;
  virtual int GetContentHeight() const = 0;

  // These are not reported. A new text also ends a composition.
  void SetText(const QString& text);
  void SetSelection(TextRange selection);

  virtual void SetTextColor(const QColor& color) = 0;
  virtual void SetAlignment(Qt::Alignment alignment) = 0;
  virtual void SetPadding(const QMargins& padding) = 0;
  virtual void SetReadOnly(bool read_only) = 0;
  // These mean something to only one of the edits.
  virtual void SetKeyboardType(KeyboardType) {}
  virtual void SetVerticalScrollBar(TextFieldScrollbarMode) {}
  virtual void SetLineBreak(TextLineBreak) {}
  virtual void SetTextWidth(double) {}

  ZXQtViewRoot* GetViewRoot() override { return delegate_.GetViewRoot(); }

 protected:
  explicit ZXQtAbstractEdit(Delegate& delegate) : delegate_(delegate) {}

  virtual void WriteText(const QString& text) = 0;
  // `selection` is ordered and lies within the text.
  virtual void WriteSelection(TextRange selection) = 0;

  // The delegate, while the edit is active and nothing is being held back; else null.
  Delegate* Listener() const { return active_ && !holding_back_ ? &delegate_ : nullptr; }
  // Runs `action` without reporting what it does.
  void HoldingBack(const std::function<void()>& action);
  // Reports how the text differs from the last that was seen, or else a move.
  void DetectEdit();
  void ReportMove();
  void ReportInputMethod(const QInputMethodEvent& event);

 private:
  Delegate& delegate_;
  bool active_ = false;
  bool holding_back_ = false;
  QString last_text_;
};

}  // namespace zxui
