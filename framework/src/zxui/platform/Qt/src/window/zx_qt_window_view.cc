/*
 * Connects a window view to the application-wide event stream for as long as it lives, and carries
 * its reports to the listeners. The base filter runs first, then ObserveEvent alone decides
 * whether an event stops.
 */
#include "zxui/platform/Qt/src/window/zx_qt_window_view.h"

#include <QCoreApplication>
#include <QPointer>

#include "framework/zxui/foundation/view/zx_view_event.h"

namespace zxui {

ZXQtWindowView::ZXQtWindowView(const char* type) : ZXQtOperationSupportView(type) {
  // The application's filters see this widget's events too, and once is enough.
  removeEventFilter(this);
  QCoreApplication::instance()->installEventFilter(this);
}

ZXQtWindowView::~ZXQtWindowView() {
  // Null if the application object was destroyed before this widget.
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

bool ZXQtWindowView::eventFilter(QObject* watched, QEvent* event) {
  ZXQtContentView::eventFilter(watched, event);
  return ObserveEvent(watched, *event);
}

bool ZXQtWindowView::Report(int64_t id, const Variant& params) {
  const QPointer<QWidget> self(this);
  if (IsSubscribed(id)) DispatchEvent(id, params);
  return self;
}

bool ZXQtWindowView::IsCloseInterrupted(QEvent& close) {
  const QPointer<QWidget> self(this);
  const Variant params = VariantMap{{"spontaneous", close.spontaneous()}};
  Variant answer;
  DispatchEvent(ViewEvent::kWindowWillClose, params, answer);
  // No answer counts as consent, so a window without a listener closes.
  if (!answer.GetBoolean("can_close", true)) {
    close.ignore();
    return true;
  }
  // The listener that was just asked may have deleted this widget.
  if (self) Report(ViewEvent::kWindowClose, params);
  return false;
}

}  // namespace zxui
