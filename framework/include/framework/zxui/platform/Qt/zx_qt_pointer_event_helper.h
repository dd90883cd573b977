#pragma once

#include <cstdint>

#include <QPointF>

#include "framework/zxui/foundation/pointer/zx_pointer_input_event_processer.h"

class QEvent;
class QObject;
class QWidget;

namespace zxui {

class PointerEvent;

// What became of one Qt event in the view tree.
struct ZXQtProcessPointerEventResult {
  bool dispatched_to_handler = false;
  bool any_change_consumed = false;
  // A native view took the event, so Qt's own delivery goes on.
  bool forwarded = false;
};

// Turns Qt's mouse, hover and wheel events into the toolkit's, and hands them back to Qt when the
// tree gives them to a native view. GUI thread only.
class ZXQtPointerEventHelper {
 public:
  // The pointer id of the mouse.
  static constexpr uint64_t kMousePointerId = 0xfee1900d;

  // The view root that gets the events.
  class Dispatcher {
   public:
    virtual ~Dispatcher() = default;
    virtual bool IsValidEventReceiver(QObject* receiver) = 0;
    // Whether `object` is the view root itself, whose events already carry its own coordinates.
    virtual bool IsViewRoot(const QObject* object) const = 0;
    virtual bool IsInBounds(const QPoint& point, bool global) = 0;
    virtual QPoint MapFromGlobal(const QPoint& point) = 0;
    virtual ProcessPointerEventResult InvokeDispatchPointerEvent(RawPointerEvent event,
                                                                 bool in_bounds) = 0;
  };

  static ZXQtPointerEventHelper* SharedInstance();
  static bool IsPointerEvent(const QEvent* event);
  // Where on the screen the event happened; the cursor's position if it does not say.
  static QPoint GlobalPositionOf(const QEvent& event);

  // Dispatches an event that came from the platform; any other is left alone.
  ZXQtProcessPointerEventResult HandlePointerEvent(Dispatcher* dispatcher, QObject* receiver,
                                                   QEvent* event);
  // Tells the tree that the pointer, now at `global`, has entered or left the view root.
  void HandleCrossing(Dispatcher* dispatcher, QWidget* root, bool entered, const QPoint& global);

  // For native views, while the tree dispatches `event`. The first sends the widget a copy of the
  // Qt event behind it and answers whether that was handled; the second lets Qt deliver the event.
  bool DispatchPointerEventToQWidget(QWidget* widget, const PointerEvent& event,
                                     const QPoint& = {});
  void MakePointerEventCanDispatchToQWidget(const PointerEvent& event);
  bool IsOwnCopy(const QEvent* event) const { return event == copy_in_flight_; }

  // The cursor counts as suppressed from an event of a touch screen or stylus until one of a mouse.
  void NoteDeviceOf(const QEvent& event);
  bool IsCursorVisible() const { return cursor_visible_; }
  // Whether a tree is handling a pointer event right now.
  bool IsDispatching() const { return innermost_ != nullptr; }

 private:
  // Kept on the stack of the dispatch that it stands for, linked to the one that it is nested in.
  struct PendingEvent {
    enum class Fate { kUntouched, kForwarded, kDelivered };

    int64_t id;
    const QEvent* event;
    const QObject* receiver;
    PendingEvent* outer;
    Fate fate = Fate::kUntouched;
  };

  ZXQtProcessPointerEventResult Dispatch(Dispatcher& dispatcher, const QObject* receiver,
                                         const QEvent& event, const QPoint& global);
  PendingEvent* FindUntouched(int64_t id);

  PendingEvent* innermost_ = nullptr;  // Of the dispatches under way, each nested in the last.
  const QEvent* copy_in_flight_ = nullptr;
  bool cursor_visible_ = true;
};

}  // namespace zxui
