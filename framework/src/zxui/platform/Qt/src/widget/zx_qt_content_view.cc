#include "framework/zxui/platform/Qt/zx_qt_content_view.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>

#include <QEvent>

#include "framework/zxui/platform/Qt/zx_qt_pointer_event_helper.h"

namespace zxui {

ZXQtContentView::ZXQtContentView(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  installEventFilter(this);
  setContentsMargins(0, 0, 0, 0);
  setFixedSize(0, 0);
}

bool ZXQtContentView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this && ZXQtPointerEventHelper::IsPointerEvent(event)) event->ignore();
  return QWidget::eventFilter(watched, event);
}

// Written in one go: a widget of every text is named, and each step of a concatenation would
// allocate again.
void NameByAddress(QWidget* widget, const char* class_name) {
  constexpr size_t kMaxClassName = 64;
  char name[kMaxClassName + 1 + std::numeric_limits<quintptr>::digits10 + 1];
  const size_t class_length = std::min(std::strlen(class_name), kMaxClassName);
  char* end = std::copy_n(class_name, class_length, name);
  *end++ = ':';
  end = std::to_chars(end, std::end(name), reinterpret_cast<quintptr>(widget)).ptr;
  widget->setObjectName(QString::fromLatin1(name, end - name));
}

}  // namespace zxui
