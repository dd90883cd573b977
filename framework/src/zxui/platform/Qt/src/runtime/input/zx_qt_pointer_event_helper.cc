/*
 * Turns Qt mouse, wheel, enter and leave events into raw pointer events for a dispatcher, and lets
 * handlers give an event back to Qt's widgets. HandlePointerEvent and HandleCrossing both end in
 * Dispatch, which links a PendingEvent into innermost_ for the length of the dispatcher's call.
 * Within that call a handler can have the original forwarded or a copy sent; the entry is found by
 * the event's id, and its fate shapes the result that Dispatch returns.
 */
#include "framework/zxui/platform/Qt/zx_qt_pointer_event_helper.h"

#include <algorithm>
#include <memory>

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "base/scoped.h"
#include "base/time.h"
#include "framework/zxui/foundation/view/zx_raw_pointer_event.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

namespace zxui {
namespace {

// Doubles as the list of accepted events, because IsPointerEvent rejects whatever comes out as
// Unknown. Qt sends a double click in place of the second press, so it has to count as a press, or
// that click would have a release only.
PointerEventType TypeOf(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return PointerEventType::Press;
    case QEvent::MouseButtonRelease:
      return PointerEventType::Release;
    case QEvent::MouseMove:
      return PointerEventType::Move;
    case QEvent::Enter:
      return PointerEventType::Enter;
    case QEvent::Leave:
      return PointerEventType::Exit;
    case QEvent::Wheel:
      return PointerEventType::Scroll;
    default:
      return PointerEventType::Unknown;
  }
}

// Null for a leave event, and for an enter event that was sent as a plain QEvent.
const QSinglePointEvent* AsSinglePoint(const QEvent& event) {
  return event.isSinglePointEvent() ? static_cast<const QSinglePointEvent*>(&event) : nullptr;
}

// Passes Qt's bits on as they are and drops buttons beyond the five known ones: left (1) with
// right (2) gives 3, and a sixth button adds nothing.
PointerButtons ToPointerButtons(Qt::MouseButtons buttons) {
  constexpr Qt::MouseButtons kKnown =
      Qt::LeftButton | Qt::RightButton | Qt::MiddleButton | Qt::BackButton | Qt::ForwardButton;
  return PointerButtons((buttons & kKnown).toInt());
}

PointerKeyboardModifiers ToPointerModifiers(Qt::KeyboardModifiers modifiers) {
  uint64_t mask = 0;
  if (modifiers & Qt::ControlModifier) mask |= PointerKeyboardModifiers::kCtrl;
  if (modifiers & Qt::MetaModifier) mask |= PointerKeyboardModifiers::kMeta;
  if (modifiers & Qt::AltModifier) mask |= PointerKeyboardModifiers::kAlt;
  if (modifiers & Qt::ShiftModifier) mask |= PointerKeyboardModifiers::kShift;
  return PointerKeyboardModifiers(mask);
}

RawPointerEvent ToRawEvent(const QEvent& event, const QPoint& position, bool cursor_visible) {
  // Ids start at 1 and are not reused, which lets a handler's call be matched to its pending
  // dispatch. The plain counter relies on a single thread.
  static int64_t last_id = 0;
  RawPointerEvent raw;
  raw.id = ++last_id;
  raw.uptime = util::time::GetTickTimestampMsec();
  raw.type = TypeOf(event);

  // A QEnterEvent carries no buttons or modifiers of its own, so for it, as for a leave, the
  // application's current state is read.
  const QSinglePointEvent* input =
      raw.type == PointerEventType::Enter ? nullptr : AsSinglePoint(event);
  raw.buttons = ToPointerButtons(input ? input->buttons() : QGuiApplication::mouseButtons());
  raw.keyboard_modifiers =
      ToPointerModifiers(input ? input->modifiers() : QGuiApplication::keyboardModifiers());

  RawPointerInputChange& change = raw.changes.emplace_back();
  change.id = ZXQtPointerEventHelper::kMousePointerId;
  change.uptime_millis = raw.uptime;
  change.pressed = raw.buttons.IsPrimaryPressed();
  change.position = ToOffset(position);
  change.type = PointType::kMouse;
  change.supports_hover = cursor_visible;
  if (raw.type == PointerEventType::Scroll) {
    // Qt's angle is positive when the wheel turns away from the user. The sign is flipped, so one
    // usual notch of 120 becomes -120.
    change.scroll_delta = ToOffset(-static_cast<const QWheelEvent&>(event).angleDelta());
    change.supports_hover = true;
  }
  return raw;
}

void LogButtonEvent(const QMouseEvent& event, const QObject& receiver, const QPoint& in_root) {
  const auto text = [](const QPointF& point) {
    return std::to_string(qRound(point.x())) + ", " + std::to_string(qRound(point.y()));
  };
  KLOG(kTrace) << (event.type() == QEvent::MouseButtonPress ? "[Press]" : "[Release]") << " on "
               << receiver.metaObject()->className() << "#" << receiver.objectName().toStdString()
               << ", local pos = (" << text(event.position()) << ")"
               << ", global pos = (" << text(event.globalPosition()) << ")"
               << ", to view root pos = (" << text(in_root) << ")";
}

// Mouse and wheel events go to the child under the pointer.
QWidget* ReceiverIn(QWidget* widget, const QEvent& event) {
  if (!widget || event.type() == QEvent::Enter || event.type() == QEvent::Leave) return widget;
  // childAt finds nothing where the widget has no visible child under the point, and the widget
  // then gets the event itself.
  QWidget* child =
      widget->childAt(widget->mapFromGlobal(ZXQtPointerEventHelper::GlobalPositionOf(event)));
  return child ? child : widget;
}

// Builds the event anew with the position in the receiver's own coordinates. Without single-point
// data, as for a leave, a bare QEvent of the same type is enough.
std::unique_ptr<QEvent> CopyFor(const QWidget& receiver, const QEvent& event) {
  const QSinglePointEvent* source = AsSinglePoint(event);
  if (!source) return std::make_unique<QEvent>(event.type());

  const QPointF global = source->globalPosition();
  const QPointF local = receiver.mapFromGlobal(global);
  std::unique_ptr<QSinglePointEvent> copy;
  if (event.type() == QEvent::Enter) {
    copy = std::make_unique<QEnterEvent>(local, source->scenePosition(), global);
  } else if (event.type() == QEvent::Wheel) {
    const auto& wheel = static_cast<const QWheelEvent&>(event);
    copy = std::make_unique<QWheelEvent>(local, global, wheel.pixelDelta(), wheel.angleDelta(),
                                         wheel.buttons(), wheel.modifiers(), wheel.phase(),
                                         wheel.inverted());
  } else {
    copy = std::make_unique<QMouseEvent>(event.type(), local, source->scenePosition(), global,
                                         source->button(), source->buttons(), source->modifiers());
  }
  copy->setTimestamp(source->timestamp());
  return copy;
}

// Where the event happened in the root's coordinates. An event that Qt sends to the root itself
// says so already; any other is mapped from the screen.
QPoint PositionIn(ZXQtPointerEventHelper::Dispatcher& dispatcher, const QObject& receiver,
                  const QEvent& event, const QPoint& global) {
  const QSinglePointEvent* input = AsSinglePoint(event);
  if (input && event.type() != QEvent::Wheel && dispatcher.IsViewRoot(&receiver)) {
    return input->position().toPoint();
  }
  return dispatcher.MapFromGlobal(global);
}

}  // namespace

ZXQtPointerEventHelper* ZXQtPointerEventHelper::SharedInstance() {
  static base::ScopeSingleton<ZXQtPointerEventHelper> instance;
  return instance.Get();
}

bool ZXQtPointerEventHelper::IsPointerEvent(const QEvent* event) {
  return event && TypeOf(*event) != PointerEventType::Unknown;
}

QPoint ZXQtPointerEventHelper::GlobalPositionOf(const QEvent& event) {
  const QSinglePointEvent* input = AsSinglePoint(event);
  return input ? input->globalPosition().toPoint() : QCursor::pos();
}

// Only events from the system count. A touch or stylus event turns cursor_visible_ off and the
// next mouse event turns it on again; ToRawEvent takes supports_hover from it.
void ZXQtPointerEventHelper::NoteDeviceOf(const QEvent& event) {
  const QSinglePointEvent* input = AsSinglePoint(event);
  if (!input || !input->device() || !event.spontaneous()) return;
  using Device = QInputDevice::DeviceType;
  cursor_visible_ =
      input->deviceType() != Device::TouchScreen && input->deviceType() != Device::Stylus;
}

ZXQtProcessPointerEventResult ZXQtPointerEventHelper::HandlePointerEvent(Dispatcher* dispatcher,
                                                                         QObject* receiver,
                                                                         QEvent* event) {
  if (!IsPointerEvent(event) || !event->spontaneous()) return {};
  if (!dispatcher || !dispatcher->IsValidEventReceiver(receiver)) return {};
  return Dispatch(*dispatcher, receiver, *event, GlobalPositionOf(*event));
}

// Calls Dispatch directly because the events made here are not spontaneous, so HandlePointerEvent
// would turn them away.
void ZXQtPointerEventHelper::HandleCrossing(Dispatcher* dispatcher, QWidget* root, bool entered,
                                            const QPoint& global) {
  if (!dispatcher->IsValidEventReceiver(root)) return;
  if (entered) {
    const QEnterEvent enter(root->mapFromGlobal(global), root->window()->mapFromGlobal(global),
                            global);
    Dispatch(*dispatcher, root, enter, global);
  } else {
    // The temporary lives until Dispatch returns, as long as the PendingEvent that points to it.
    Dispatch(*dispatcher, root, QEvent(QEvent::Leave), global);
  }
}

ZXQtProcessPointerEventResult ZXQtPointerEventHelper::Dispatch(Dispatcher& dispatcher,
                                                               const QObject* receiver,
                                                               const QEvent& event,
                                                               const QPoint& global) {
  const QPoint position = PositionIn(dispatcher, *receiver, event, global);
  if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease) {
    LogButtonEvent(static_cast<const QMouseEvent&>(event), *receiver, position);
  }
  // An enter counts as inside and a leave as outside, whatever the position says.
  const bool in_bounds = event.type() == QEvent::Enter ||
                         (event.type() != QEvent::Leave && dispatcher.IsInBounds(position, false));
  RawPointerEvent raw = ToRawEvent(event, position, cursor_visible_);

  // Lives on the stack and links to the dispatch around it, since a handler may cause another
  // dispatch before this one ends.
  PendingEvent pending{.id = raw.id, .event = &event, .receiver = receiver, .outer = innermost_};
  ProcessPointerEventResult result;
  {
    const base::ScopedValue under_way(innermost_, &pending);
    result = dispatcher.InvokeDispatchPointerEvent(std::move(raw), in_bounds);
  }
  // Only locals are read from here on, as a handler may have deleted the dispatcher or the
  // receiver. kDelivered reports the event as consumed, so Qt's original is stopped; kForwarded
  // makes the view root let the original through even if a handler consumed it.
  const PendingEvent::Fate fate = pending.fate;
  return {result.dispatched_to_handler,
          result.any_change_consumed || fate == PendingEvent::Fate::kDelivered,
          fate == PendingEvent::Fate::kForwarded};
}

ZXQtPointerEventHelper::PendingEvent* ZXQtPointerEventHelper::FindUntouched(int64_t id) {
  // The first dispatch of the id, as they were begun.
  PendingEvent* found = nullptr;
  for (PendingEvent* pending = innermost_; pending; pending = pending->outer) {
    if (pending->id == id) found = pending;
  }
  // A fate is settled once: later calls for the same id get null and change nothing.
  return found && found->fate == PendingEvent::Fate::kUntouched ? found : nullptr;
}

void ZXQtPointerEventHelper::MakePointerEventCanDispatchToQWidget(const PointerEvent& event) {
  if (PendingEvent* pending = FindUntouched(event.id))
    pending->fate = PendingEvent::Fate::kForwarded;
}

bool ZXQtPointerEventHelper::DispatchPointerEventToQWidget(QWidget* widget,
                                                           const PointerEvent& event,
                                                           const QPoint&) {
  PendingEvent* pending = FindUntouched(event.id);
  if (!pending) return false;
  QWidget* receiver = ReceiverIn(widget, *pending->event);
  // A widget that gets the copy must not get the original as well.
  pending->fate = receiver == pending->receiver ? PendingEvent::Fate::kDelivered
                                                : PendingEvent::Fate::kForwarded;
  // The fate is already kForwarded here, as the recorded receiver is not null, so Qt can still
  // deliver the original.
  if (!receiver) {
    KLOG(kError) << "invalid receiver or event.";
    return false;
  }
  // With the fate set beforehand, a nested call for the same id while the widget handles the copy
  // cannot send it twice.
  const std::unique_ptr<QEvent> copy = CopyFor(*receiver, *pending->event);
  // The copy is recorded while it is sent because sendEvent runs the application's event filters
  // on it, and ZXPointerEventHandler has to let it pass.
  const base::ScopedValue in_flight(copy_in_flight_, copy.get());
  return QCoreApplication::sendEvent(receiver, copy.get());
}

}  // namespace zxui
