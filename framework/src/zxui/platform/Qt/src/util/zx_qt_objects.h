#pragma once

#include <QEvent>
#include <QObject>
#include <QVariant>

// Questions about Qt's objects and events.
namespace zxui {

// Whether `object` is `ancestor` or one of its descendants, in whichever window.
inline bool IsWithin(const QObject* object, const QObject* ancestor) {
  while (object && object != ancestor) object = object->parent();
  return object != nullptr;
}

// Whether the dynamic property `name` of `object` is true. Asked by name alone, Qt looks among all
// the properties that the object's classes declare first, which costs far more.
inline bool IsDynamicPropertyTrue(const QObject& object, const char* name) {
  return object.dynamicPropertyNames().contains(name) && object.property(name).toBool();
}

// Whether the event is a QMouseEvent for a widget's own area.
inline bool IsMouseEvent(const QEvent& event) {
  return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease ||
         event.type() == QEvent::MouseButtonDblClick || event.type() == QEvent::MouseMove;
}

}  // namespace zxui
