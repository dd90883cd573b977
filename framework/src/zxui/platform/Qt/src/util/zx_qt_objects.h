#pragma once

#include <QEvent>
#include <QObject>

// Questions about Qt's objects and events.
namespace zxui {

// Whether `object` is `ancestor` or one of its descendants, in whichever window.
inline bool IsWithin(const QObject* object, const QObject* ancestor) {
  while (object && object != ancestor) object = object->parent();
  return object != nullptr;
}

// Whether the event is a QMouseEvent for a widget's own area.
inline bool IsMouseEvent(const QEvent& event) {
  return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease ||
         event.type() == QEvent::MouseButtonDblClick || event.type() == QEvent::MouseMove;
}

}  // namespace zxui
