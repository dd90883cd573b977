#include "zxui/platform/Qt/src/runtime/zx_qt_accessible_field_text.h"

#include <algorithm>

#include <QLineEdit>
#include <QTextEdit>

#include "zxui/platform/Qt/src/runtime/zx_qt_spoken_by_node.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_text_items.h"

namespace zxui {
namespace {

QRect GeometryIn(const QWidget& widget, const QWidget& host) {
  return QRect(widget.mapTo(&host, QPoint()), widget.size());
}

// Offsets that stand for a place rather than name it.
constexpr int kEndOfText = -1;
constexpr int kAtCursor = -2;

// The offsets of a range of `text`, put in order and within it.
std::pair<int, int> Clamped(int start, int end, const QString& text) {
  const int size = static_cast<int>(text.size());
  if (end < 0) end = size;
  start = std::clamp(start, 0, size);
  end = std::clamp(end, 0, size);
  return std::minmax(start, end);
}

}  // namespace

ZXQtAccessibleFieldText::ZXQtAccessibleFieldText(QAccessibleInterface* node, QObject* context)
    : node_(node), context_(context) {}

ZXQtAccessibleFieldText::~ZXQtAccessibleFieldText() {
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
}

void ZXQtAccessibleFieldText::Attach(QWidget* host, const QRect& rect) {
  if (!host) return;
  if (!field_ || GeometryIn(*field_, *host) != rect) {
    field_ = nullptr;
    for (QWidget* widget : host->findChildren<QWidget*>()) {
      if (SpokenByNode(widget) == widget && GeometryIn(*widget, *host) == rect) {
        field_ = widget;
        break;
      }
    }
  }
  // The field hands the focus to whichever of its edits is at work.
  Follow(field_ ? field_->focusProxy() : nullptr);
}

void ZXQtAccessibleFieldText::Follow(QWidget* edit) {
  if (edit == edit_) return;
  for (const QMetaObject::Connection& connection : std::exchange(connections_, {})) {
    QObject::disconnect(connection);
  }
  edit_ = edit;
  last_content_ = Content();
  const auto moved = [this] {
    QAccessibleTextCursorEvent event(node_, cursorPosition());
    Announce(event);
  };
  const auto selected = [this] {
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    QAccessibleTextSelectionEvent event(node_, start, end);
    Announce(event);
  };
  if (auto* line = qobject_cast<QLineEdit*>(edit)) {
    connections_ << QObject::connect(line, &QLineEdit::textChanged, context_,
                                     [this] { AnnounceTextChange(); })
                 << QObject::connect(line, &QLineEdit::cursorPositionChanged, context_, moved)
                 << QObject::connect(line, &QLineEdit::selectionChanged, context_, selected);
  } else if (auto* lines = qobject_cast<QTextEdit*>(edit)) {
    connections_ << QObject::connect(lines, &QTextEdit::textChanged, context_,
                                     [this] { AnnounceTextChange(); })
                 << QObject::connect(lines, &QTextEdit::cursorPositionChanged, context_, moved)
                 << QObject::connect(lines, &QTextEdit::selectionChanged, context_, selected);
  }
}

// Tells what was taken out and what was put in, between what the two texts share at either end.
void ZXQtAccessibleFieldText::AnnounceTextChange() {
  const QString content = Content();
  const QString old = std::exchange(last_content_, content);
  const qsizetype shorter = std::min(old.size(), content.size());
  qsizetype head = 0;
  while (head < shorter && old[head] == content[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head && old[old.size() - 1 - tail] == content[content.size() - 1 - tail])
    ++tail;
  const int position = static_cast<int>(head);
  if (const QString removed = old.mid(head, old.size() - head - tail); !removed.isEmpty()) {
    QAccessibleTextRemoveEvent event(node_, position, removed);
    Announce(event);
  }
  if (const QString inserted = content.mid(head, content.size() - head - tail);
      !inserted.isEmpty()) {
    QAccessibleTextInsertEvent event(node_, position, inserted);
    Announce(event);
  }
}

void ZXQtAccessibleFieldText::Announce(QAccessibleEvent& event) {
  QAccessible::updateAccessibility(&event);
}

bool ZXQtAccessibleFieldText::IsPassword() const {
  const auto* line = qobject_cast<const QLineEdit*>(edit_.data());
  return line && line->echoMode() != QLineEdit::Normal;
}

QString ZXQtAccessibleFieldText::Content() const {
  if (const auto* line = qobject_cast<const QLineEdit*>(edit_.data())) return line->displayText();
  if (const auto* lines = qobject_cast<const QTextEdit*>(edit_.data())) {
    return lines->toPlainText();
  }
  return {};
}

void ZXQtAccessibleFieldText::selection(int index, int* start, int* end) const {
  *start = *end = 0;
  if (index != 0) return;
  if (const auto* line = qobject_cast<const QLineEdit*>(edit_.data())) {
    if (line->hasSelectedText()) {
      *start = line->selectionStart();
      *end = line->selectionEnd();
    }
  } else if (const auto* lines = qobject_cast<const QTextEdit*>(edit_.data())) {
    *start = lines->textCursor().selectionStart();
    *end = lines->textCursor().selectionEnd();
  }
}

int ZXQtAccessibleFieldText::selectionCount() const {
  int start = 0;
  int end = 0;
  selection(0, &start, &end);
  return start != end ? 1 : 0;
}

void ZXQtAccessibleFieldText::removeSelection(int index) {
  if (index == 0) setCursorPosition(cursorPosition());
}

void ZXQtAccessibleFieldText::setSelection(int index, int start, int end) {
  if (index == 0) Select(start, end);
}

int ZXQtAccessibleFieldText::cursorPosition() const {
  if (const auto* line = qobject_cast<const QLineEdit*>(edit_.data())) {
    return line->cursorPosition();
  }
  if (const auto* lines = qobject_cast<const QTextEdit*>(edit_.data())) {
    return lines->textCursor().position();
  }
  return 0;
}

void ZXQtAccessibleFieldText::setCursorPosition(int position) { Select(position, position); }

void ZXQtAccessibleFieldText::Select(int start, int end) {
  const auto [from, to] = Clamped(start, end, Content());
  if (auto* line = qobject_cast<QLineEdit*>(edit_.data())) {
    line->setSelection(from, to - from);
  } else if (auto* lines = qobject_cast<QTextEdit*>(edit_.data())) {
    QTextCursor cursor = lines->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    lines->setTextCursor(cursor);
  }
}

QString ZXQtAccessibleFieldText::text(int start, int end) const {
  const QString content = Content();
  const auto [from, to] = Clamped(start, end, content);
  return content.mid(from, to - from);
}

QRect ZXQtAccessibleFieldText::characterRect(int offset) const {
  if (!edit_ || offset < 0 || offset >= characterCount()) return {};
  QRect local;
  if (auto* line = qobject_cast<QLineEdit*>(edit_.data())) {
    const QFontMetrics metrics = line->fontMetrics();
    const QString content = Content();
    local = QRect(line->contentsRect().left() + metrics.horizontalAdvance(content.left(offset)),
                  line->contentsRect().top(), metrics.horizontalAdvance(content.at(offset)),
                  metrics.height());
  } else if (auto* lines = qobject_cast<QTextEdit*>(edit_.data())) {
    QTextCursor cursor = lines->textCursor();
    cursor.setPosition(offset);
    local = lines->cursorRect(cursor);
    local = QRect(lines->viewport()->mapTo(edit_, local.topLeft()), local.size());
  }
  return QRect(edit_->mapToGlobal(local.topLeft()), local.size());
}

// A field's text is plain: one run without attributes holds all of it. A reader reads a line in
// runs, and an empty one at each offset would leave out the last character.
QString ZXQtAccessibleFieldText::attributes(int offset, int* start, int* end) const {
  const int count = characterCount();
  if (offset < 0 || offset > count) {
    *start = *end = -1;
  } else {
    *start = 0;
    *end = count;
  }
  return {};
}

template <typename Find>
QString ZXQtAccessibleFieldText::ItemText(int offset, QAccessible::TextBoundaryType kind,
                                          int* start, int* end, Find find) const {
  const QString content = Content();
  if (offset == kEndOfText) offset = static_cast<int>(content.size());
  if (offset == kAtCursor) offset = cursorPosition();
  const ZXQtTextItem item = find(content, offset, kind);
  *start = item.start;
  *end = item.end;
  return item.start < 0 ? QString() : content.mid(item.start, item.end - item.start);
}

QString ZXQtAccessibleFieldText::textBeforeOffset(int offset, QAccessible::TextBoundaryType kind,
                                                  int* start, int* end) const {
  return ItemText(offset, kind, start, end, TextItemBefore);
}

QString ZXQtAccessibleFieldText::textAtOffset(int offset, QAccessible::TextBoundaryType kind,
                                              int* start, int* end) const {
  return ItemText(offset, kind, start, end, TextItemAt);
}

QString ZXQtAccessibleFieldText::textAfterOffset(int offset, QAccessible::TextBoundaryType kind,
                                                 int* start, int* end) const {
  return ItemText(offset, kind, start, end, TextItemAfter);
}

void ZXQtAccessibleFieldText::replaceText(int start, int end, const QString& text) {
  auto* line = qobject_cast<QLineEdit*>(edit_.data());
  auto* lines = qobject_cast<QTextEdit*>(edit_.data());
  // A reader may still hold the node of a field whose edit has gone.
  if (!line && !lines) return;
  if ((line ? line->isReadOnly() : lines->isReadOnly()) || !edit_->isEnabled()) return;
  // A password's mask has its length, so offsets in it are offsets in the password.
  const QString content = line ? line->text() : lines->toPlainText();
  const auto [from, to] = Clamped(start, end, content);
  if (line) {
    line->setSelection(from, to - from);
    line->insert(text);
  } else if (lines) {
    Select(from, to);
    lines->insertPlainText(text);
  }
}

}  // namespace zxui
