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
  // Sized to fit, since every widget keeps its name.
  const QString address = QString::number(reinterpret_cast<quintptr>(widget));
  const QLatin1String name(class_name);
  QString object_name;
  object_name.reserve(name.size() + 1 + address.size());
  object_name.append(name).append(u':').append(address);
  widget->setObjectName(object_name);
}

}  // namespace zxui
