#include "framework/zxui/platform/Qt/zx_qt_content_view.h"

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

void NameByAddress(QWidget* widget, const char* class_name) {
  widget->setObjectName(QString::fromLatin1(class_name) + u':' +
                        QString::number(reinterpret_cast<quintptr>(widget)));
}

}  // namespace zxui
