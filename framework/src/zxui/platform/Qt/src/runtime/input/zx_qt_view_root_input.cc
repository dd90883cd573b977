// The way of pointer and key events into a view root widget.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/image/zx_cursor.h"
#include "framework/zxui/foundation/view/zx_input_mode.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/runtime/input/zx_pointer_event_handler.h"
#include "zxui/platform/Qt/src/runtime/input/zx_qt_key_event.h"
#include "zxui/platform/Qt/src/runtime/input/zx_qt_taken_keys.h"
#include "zxui/platform/Qt/src/util/zx_qt_cursor_helper.h"
#include "zxui/platform/Qt/src/util/zx_qt_objects.h"

namespace zxui {
namespace {

bool IsCrossing(const QEvent& event) {
  return event.type() == QEvent::Enter || event.type() == QEvent::Leave;
}

}  // namespace

void ZXQtViewRoot::InstallPointerEventHandler() {
  if (pointer_handler_) {
    KLOG(kError) << "already installed a pointer event handler";
    return;
  }
  pointer_handler_.reset(new ZXPointerEventHandler(this));
}

// The outermost view root around this one, or this one.
ZXQtViewRoot* ZXQtViewRoot::FindAncestor() {
  ZXQtViewRoot* outermost = this;
  while (ZXQtViewRoot* outer = Enclosing(outermost->parentWidget())) outermost = outer;
  return outermost;
}

void ZXQtViewRoot::HandleParentChanged() {
  ZXQtViewRoot* outermost = FindAncestor();
  if (outermost != this) pointer_handler_.reset();
  if (!outermost->pointer_handler_ && !outermost->destroyed_)
    outermost->InstallPointerEventHandler();
  outermost->RequestDispatchChainRebuild();
}

void ZXQtViewRoot::RebuildDispatchChainIfNecessary() {
  if (!std::exchange(dispatch_chain_dirty_, false)) return;
  dispatch_chain_.clear();
  TraverseViewRoot(this);
}

void ZXQtViewRoot::TraverseViewRoot(QObject* object) {
  if (auto* root = qobject_cast<ZXQtViewRoot*>(object)) {
    if (root->destroyed_) return;
    dispatch_chain_.append(root);
  }
  for (QObject* child : object->children()) TraverseViewRoot(child);
}

// Any handler may delete this root, the receiver, or a root further down the chain.
bool ZXQtViewRoot::DoDispatchPointerEvent(QObject* receiver, QEvent* event) {
  RebuildDispatchChainIfNecessary();
  const QPointer<ZXQtViewRoot> self(this);
  const QPointer<QWidget> widget(static_cast<QWidget*>(receiver));
  const QList<QPointer<ZXQtViewRoot>> chain = dispatch_chain_;
  for (const QPointer<ZXQtViewRoot>& root : chain) {
    if (!widget) break;
    if (root && !root->destroyed_) {
      if (root->HandlePointerEvent(widget, event)) return true;
    } else if (self) {
      RequestDispatchChainRebuild();
    }
  }
  return false;
}

bool ZXQtViewRoot::CanReceiveMouseEventOnThis(const QWidget& receiver, const QEvent& event,
                                              const QPoint& global) {
  if (receiver.window() != window()) return false;
  if (event.type() == QEvent::Leave) return false;
  if (IsCrossing(event) && !receiver.underMouse() && !window()->underMouse()) return false;
  // A mouse event that Qt sends to this widget carries its position here already.
  if (&receiver == this && event.isSinglePointEvent() && event.type() != QEvent::Wheel) {
    return IsInBounds(static_cast<const QSinglePointEvent&>(event).position().toPoint(),
                      /*global=*/false);
  }
  return IsInBounds(global, /*global=*/true);
}

// Qt's own enter and leave events concern single widgets. The tree gets one of each as the pointer
// crosses the root's edge, and keeps the pointer while the button that went down inside is held.
bool ZXQtViewRoot::HandlePointerEvent(QWidget* receiver, QEvent* event) {
  // Unless the pointer has left a window, the next event tells where it went.
  if (isHidden() || (event->type() == QEvent::Leave && !receiver->isWindow())) return false;
  ZXQtPointerEventHelper* helper = ZXQtPointerEventHelper::SharedInstance();
  const QPoint global = ZXQtPointerEventHelper::GlobalPositionOf(*event);
  const bool can_receive = CanReceiveMouseEventOnThis(*receiver, *event, global);
  const bool was_pressed = pressed_on_this_;
  pressed_on_this_ =
      QGuiApplication::mouseButtons().testFlag(Qt::LeftButton) && (was_pressed || can_receive);
  const bool inside = can_receive || pressed_on_this_;
  const bool crossed = std::exchange(hovered_, inside) != inside;
  const bool enters = crossed && inside && helper->IsCursorVisible();

  const QPointer<ZXQtViewRoot> self(this);
  const QPointer<QWidget> widget(receiver);
  if (enters) helper->HandleCrossing(this, this, /*entered=*/true, global);
  ZXQtProcessPointerEventResult result;
  if (self && widget && (inside || was_pressed) && !IsCrossing(*event)) {
    result = helper->HandlePointerEvent(this, receiver, event);
  }
  if (self && crossed && !enters) helper->HandleCrossing(this, this, /*entered=*/false, global);
  return result.any_change_consumed && !result.forwarded;
}

bool ZXQtViewRoot::IsValidEventReceiver(QObject* receiver) {
  return !destroyed_ && !context_menu_showing_ && IsWithin(receiver, this);
}

bool ZXQtViewRoot::IsInBounds(const QPoint& point, bool global) {
  return rect().contains(global ? mapFromGlobal(point) : point);
}

ProcessPointerEventResult ZXQtViewRoot::InvokeDispatchPointerEvent(RawPointerEvent event,
                                                                   bool in_bounds) {
  return DispatchPointerEvent(std::move(event), in_bounds);
}

// Answers whether Qt's delivery ends here.
bool ZXQtViewRoot::DispatchKeyEvent(QObject* watched, const QKeyEvent& event) {
  if (NoteHandedBackKey(watched, event)) return false;
  const bool handed_back = std::exchange(handed_back_key_, nullptr) == &event;
  // Keys that the application sends itself are not the user's.
  if (!view_root_ || !(event.spontaneous() || handed_back) || !IsWithin(watched, this)) {
    return false;
  }
  // Qt hands a key that a widget ignores on to its parents; the tree has seen that one.
  const bool seen = last_key_event_ == &event && last_key_timestamp_ == event.timestamp() &&
                    last_key_receiver_ && last_key_receiver_->parent() == watched;
  last_key_receiver_ = watched;
  last_key_event_ = &event;
  last_key_timestamp_ = event.timestamp();
  if (seen) return false;
  // Should the system's key have come through as well, its copy is the same key once more.
  if (handed_back && taken_keys_->TakeCopy(event)) return false;
  if (!handed_back) taken_keys_->Remember(event);

  const QPointer<QObject> receiver(watched);
  return view_root_->DispatchKeyEvent(ToKeyEvent(event)) || !receiver;
}

// While an accessibility client listens, Qt's accessibility bridge holds back every key that the
// system delivers to a window until the client has seen it, and then posts a copy to that window,
// which is no longer spontaneous. The window hands it on to its focus widget, where the tree takes
// it as it would have taken the original.
bool ZXQtViewRoot::NoteHandedBackKey(QObject* watched, const QKeyEvent& event) {
  if (!watched->isWindowType()) return false;
  if (!event.spontaneous() && watched == window()->windowHandle()) handed_back_key_ = &event;
  return true;
}

void ZXQtViewRoot::UpdateInputMode(bool touch) {
  if (std::exchange(touch_mode_, touch) == touch) return;
  InvokeInputModeChanged(touch ? InputMode::Touch : InputMode::NonTouch);
}

ZXQtCursorHelper* ZXQtViewRoot::GetCursorHelper() {
  if (!cursor_helper_) cursor_helper_.reset(new ZXQtCursorHelper(this));
  return cursor_helper_.get();
}

void ZXQtViewRoot::SetCursorShape(Cursor cursor) { GetCursorHelper()->ApplyCursorShape(cursor); }

}  // namespace zxui
