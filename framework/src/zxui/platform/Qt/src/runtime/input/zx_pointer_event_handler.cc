/*
 * Catches pointer events bound for widgets in the root's window and offers them to the root before
 * Qt delivers them. eventFilter stops Qt's delivery when the root takes the event or when a
 * handler has deleted the receiver.
 */
#include "zxui/platform/Qt/src/runtime/input/zx_pointer_event_handler.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/util/zx_qt_objects.h"

namespace zxui {

ZXPointerEventHandler::ZXPointerEventHandler(ZXQtViewRoot* root) : root_(root) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool ZXPointerEventHandler::IsRepetition(const QEvent& event) {
  if (!IsMouseEvent(event)) return false;
  // An event the application sends itself counts as a repetition: it goes on to Qt undispatched
  // and leaves last_mouse_event_ unchanged.
  if (!event.spontaneous()) return true;
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  const MouseEventKey key{mouse.timestamp(), mouse.type(),    mouse.globalPosition().toPoint(),
                          mouse.button(),    mouse.buttons(), mouse.modifiers()};
  // Stores the new key whatever the outcome, so a third identical event is caught too.
  return std::exchange(last_mouse_event_, key) == key;
}

bool ZXPointerEventHandler::eventFilter(QObject* watched, QEvent* event) {
  if (!ZXQtPointerEventHelper::IsPointerEvent(event) || !watched->isWidgetType()) return false;
  ZXQtPointerEventHelper* helper = ZXQtPointerEventHelper::SharedInstance();
  if (helper->IsOwnCopy(event) || IsRepetition(*event) || !IsWithin(watched, root_->window())) {
    return false;
  }
  helper->NoteDeviceOf(*event);

  // Qt must not deliver to a widget that a handler has deleted.
  const QPointer<QObject> receiver(watched);
  if (!root_->DoDispatchPointerEvent(watched, event) && receiver) return false;
  event->accept();
  return true;
}

}  // namespace zxui
