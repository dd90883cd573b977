#pragma once

#include <QAccessible>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace zxui {

// The content of a text field's node, as a reader reads and edits it: what the field's edit shows
// (for a password, its mask alone), its cursor and selection. Edits made through it are the
// user's. It tells the reader of every change to the text, the cursor and the selection, in the
// node's name. GUI thread only.
class ZXQtAccessibleFieldText final : public QAccessibleTextInterface,
                                      public QAccessibleEditableTextInterface {
 public:
  // `node` is the field's node, `context` an object that dies with it.
  ZXQtAccessibleFieldText(QAccessibleInterface* node, QObject* context);
  ~ZXQtAccessibleFieldText() override;

  // Follows the edit of the field that the host shows at `rect`, in the host's coordinates.
  void Attach(QWidget* host, const QRect& rect);
  bool IsPassword() const;

  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override;
  void setSelection(int index, int start, int end) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start, int end) const override;
  int characterCount() const override { return static_cast<int>(Content().size()); }
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                           int* end) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                       int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                          int* end) const override;

  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override;

 private:
  void Follow(QWidget* edit);
  void AnnounceTextChange();
  void Announce(QAccessibleEvent& event);
  QString Content() const;
  // What a reader reads of the item that `find` gives at `offset`, which may stand for the end of
  // the text (-1) or the cursor (-2).
  template <typename Find>
  QString ItemText(int offset, QAccessible::TextBoundaryType kind, int* start, int* end,
                   Find find) const;
  void Select(int start, int end);

  QAccessibleInterface* const node_;
  QObject* const context_;
  QPointer<QWidget> field_;
  QPointer<QWidget> edit_;
  QList<QMetaObject::Connection> connections_;
  QString last_content_;
};

}  // namespace zxui
