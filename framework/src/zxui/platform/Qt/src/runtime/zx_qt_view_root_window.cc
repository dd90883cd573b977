// What passes between a view root widget and the window around it.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "base/log.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/util/zx_qt_aligned_position_controller.h"

namespace zxui {
namespace {

// Parents come before their children; a plain widget ends its branch. The views' listeners may
// add and delete views.
void ForEachNativeViewBelow(const QObject& parent,
                            const std::function<void(ZXQtAbstractView&)>& visit) {
  // The guarded copy is needed because visit() may add or delete children: a deleted child turns
  // null in its QPointer, and one added to this parent during the walk is not visited.
  const QList<QPointer<QObject>> children(parent.children().begin(), parent.children().end());
  for (const QPointer<QObject>& child : children) {
    ZXQtAbstractView* view = ZXQtAbstractView::From(child);
    if (!view) continue;
    visit(*view);
    // The visit may have deleted the view, so child is tested again. Its own children are listed
    // only now, so those the visit gave it are reached too.
    if (child) ForEachNativeViewBelow(*child, visit);
  }
}

}  // namespace

// The callbacks hold a bare this, so the controller must not outlive the view root. A window that
// is not ready answers with an invalid size, on which the controller waits until its deadline.
std::unique_ptr<ZXQtAlignedPositionController> ZXQtViewRoot::MakeAlignedPositionController() {
  return std::make_unique<ZXQtAlignedPositionController>(
      [this] {
        return !destroyed_ && shown_once_ && isVisible() &&
               ShouldContinuouslyAdjustAlignedPosition();
      },
      [this] {
        // Placing the window now would use a size about to change: a resize is being handled, a
        // measure is due, or the widget has not yet taken its content's size.
        return in_resize_event_ || HasNextMeasure() ||
               (resize_to_content_ && size() != content_size_);
      },
      [] { return QGuiApplication::mouseButtons() != Qt::NoButton; },
      [this] { return IsWindowReady() ? window()->size() : QSize(); },
      [this] { RequestWindowAdjustPosition(/*screen_metrics_changed=*/true); });
}

// Both are needed: the controller has its own next step queued, while position_task_ may hold a
// request put off during a resize.
void ZXQtViewRoot::StopAdjustingPosition() {
  position_controller_->Stop();
  position_task_.Cancel();
}

// params is taken by value so that the sender's address can be added. sendEvent() delivers before
// it returns, so the event can live on the stack. Before the window is ready the event is dropped,
// not queued.
void ZXQtViewRoot::SendViewRootEvent(ViewRootEventType type, Variant params) {
  if (!IsWindowReady()) return;
  params.Set("view_root", reinterpret_cast<uint64_t>(this));
  ZXQTViewRootEvent event(type);
  event.SetParams(&params);
  QCoreApplication::sendEvent(window(), &event);
}

void ZXQtViewRoot::SendWindowEvent(WindowEventType type, const Variant& params) {
  if (!IsWindowReady()) return;
  ZXQTWindowEvent event(type);
  event.SetParams(&params);
  QCoreApplication::sendEvent(window(), &event);
}

void ZXQtViewRoot::NotifyContentSizeChanged() {
  SendViewRootEvent(ViewRootEventType::kContentSizeChanged);
}

void ZXQtViewRoot::RequestWindowAdjustSize() { SendViewRootEvent(ViewRootEventType::kAdjustSize); }

void ZXQtViewRoot::RequestWindowAdjustPosition(bool screen_metrics_changed) {
  // A move asked for inside a resize event is put off. The posted call passes this test again, so
  // another resize under way by then delays it once more.
  if (IsWindowReady() && in_resize_event_) {
    position_task_.Post([=, this] { RequestWindowAdjustPosition(screen_metrics_changed); });
    return;
  }
  SendViewRootEvent(ViewRootEventType::kAdjustPosition,
                    VariantMap{{"screen_metrics_changed", screen_metrics_changed}});
}

void ZXQtViewRoot::OnSizeParametersChanged(bool size_hint_changed) {
  // With content_size_ invalid, sizeHint() cannot answer with the old measured size. It is cleared
  // before updateGeometry(), which makes the layouts ask again.
  if (size_hint_changed) {
    content_size_ = QSize();
    updateGeometry();
  }
  RequestWindowAdjustSize();
}

void ZXQtViewRoot::OnPositionParametersChanged() {
  // Changing to another strategy or to a one-shot adjustment ends the repeated one, but the window
  // is still asked to place itself for the new values.
  if (!ShouldContinuouslyAdjustAlignedPosition()) position_controller_->Stop();
  RequestWindowAdjustPosition(/*screen_metrics_changed=*/false);
}

void ZXQtViewRoot::OnResizabilityChanged() {
  SendViewRootEvent(ViewRootEventType::kResizabilityChanged,
                    VariantMap{{"resizable", Resizable()}});
}

void ZXQtViewRoot::OnMovabilityChanged() {
  SendViewRootEvent(ViewRootEventType::kMovabilityChanged, VariantMap{{"movable", Movable()}});
}

void ZXQtViewRoot::OnBrightnessUpdate() {
  SendViewRootEvent(ViewRootEventType::kBrightnessChanged,
                    VariantMap{{"brightness", brightness()}});
}

void ZXQtViewRoot::OnWindowTitleStyleUpdateRequested(Variant&& style) {
  SendWindowEvent(WindowEventType::kUpdateTitleStyle, style);
}

void ZXQtViewRoot::WindowToggleFullScreenForMac() {
  SendWindowEvent(WindowEventType::kToggleFullScreen);
}

void ZXQtViewRoot::OnWindowStateRequested(WindowStateRequest request) {
  // A request that comes before the window is ready is left unconsumed. Carrying one out runs
  // listeners that may delete this widget, hence the guard before it is marked.
  if (!IsWindowReady()) return;
  const QPointer<ZXQtViewRoot> self(this);
  CarryOut(request);
  if (self) MarkWindowStateRequestConsumed();
}

void ZXQtViewRoot::CarryOut(WindowStateRequest request) {
  QWidget* top = window();
  const auto restore = [this](bool maximized) {
    maximized ? OnWindowMaximizedRequested() : OnWindowShowNormalRequested();
  };
  switch (request) {
    case WindowStateRequest::None:
      return;
    case WindowStateRequest::Show:
      return top->show();
    case WindowStateRequest::Hide:
      return SendWindowEvent(WindowEventType::kHide);
    case WindowStateRequest::Close:
      // Posted, so the window closes from the event loop and not under the caller. Qt owns a
      // posted event and deletes it, so it must be on the heap.
      return QCoreApplication::postEvent(top, new QCloseEvent);
    case WindowStateRequest::ShowNormal:
      return OnWindowShowNormalRequested();
    case WindowStateRequest::BringToTop:
      BringWindowToTop();
      return top->show();
    case WindowStateRequest::Minimize: {
      auto* event = new ZXQTWindowEvent(WindowEventType::kMinimize);
      event->SetParams(&Variant::EmptyVariant());
      return QCoreApplication::postEvent(top, event);
    }
    case WindowStateRequest::Unminimize:
      // A minimised window keeps its maximised flag, so one that was maximised goes back to that
      // and not to its normal size.
      return top->isMinimized() ? restore(top->isMaximized()) : top->show();
    case WindowStateRequest::Maximize:
      return OnWindowMaximizedRequested();
    case WindowStateRequest::FullScreen:
      return OnWindowFullScreenRequested();
    case WindowStateRequest::ToggleFullScreen:
      return top->isFullScreen() ? restore(maximized_before_full_screen_)
                                 : OnWindowFullScreenRequested();
  }
}

void ZXQtViewRoot::BringWindowToTop() {
  window()->raise();
  window()->activateWindow();
}

void ZXQtViewRoot::OnWindowShowNormalRequested() {
  const QPointer<ZXQtViewRoot> self(this);
  // Read first, as showNormal() clears the flag. The did-unmaximise notice is sent from here
  // because HandleWindowStateChange() reports only full-screen changes. self is tested between the
  // steps because listeners may delete the widget.
  const bool was_maximized = window()->isMaximized();
  if (window()->isFullScreen()) OnWindowWillExitFullscreen(true);
  if (self && was_maximized) OnWindowWillUnMaximized(true);
  if (self) window()->showNormal();
  if (self && was_maximized) OnWindowDidUnMaximized(false);
}

void ZXQtViewRoot::OnWindowMaximizedRequested() {
  const QPointer<QWidget> top(window());
  OnWindowWillMaximized(true);
  if (top) top->showMaximized();
}

void ZXQtViewRoot::OnWindowFullScreenRequested() {
  const QPointer<QWidget> top(window());
  // Recorded before the switch, since showFullScreen() takes the maximised flag off the window.
  // ToggleFullScreen uses it to choose the state to go back to.
  maximized_before_full_screen_ = top->isMaximized();
  OnWindowWillEnterFullscreen(true);
  if (top) top->showFullScreen();
}

void ZXQtViewRoot::HandleWindowStateChange(Qt::WindowStates old_state) {
  const std::pair change(old_state, window()->windowState());
  // The same pair twice running is dropped as a repeat. Otherwise only the full-screen flag
  // counts: maximised to full screen sends the did-enter notice, normal to maximised sends
  // nothing.
  if (std::exchange(last_window_state_change_, change) == change) return;
  const bool full_screen = window()->isFullScreen();
  if (full_screen == old_state.testFlag(Qt::WindowFullScreen)) return;
  full_screen ? OnWindowDidEnterFullscreen(false) : OnWindowDidExitFullscreen(false);
}

void ZXQtViewRoot::DispatchWindowStateChange(ZXQtWindowState state, bool spontaneous,
                                             const Variant* extra) {
  ForEachNativeViewBelow(
      *this, [&](ZXQtAbstractView& view) { view.OnWindowStateChanged(state, spontaneous, extra); });
}

void ZXQtViewRoot::DispatchWindowSizeChange(bool spontaneous) {
  ForEachNativeViewBelow(*this,
                         [&](ZXQtAbstractView& view) { view.OnWindowSizeChanged(spontaneous); });
}

void ZXQtViewRoot::OnWindowWillMaximized(bool spontaneous) {
  DispatchWindowStateChange(ZXQtWindowState::kWillMaximize, spontaneous);
}

void ZXQtViewRoot::OnWindowWillUnMaximized(bool spontaneous) {
  DispatchWindowStateChange(ZXQtWindowState::kWillUnmaximize, spontaneous);
}

void ZXQtViewRoot::OnWindowDidUnMaximized(bool spontaneous) {
  DispatchWindowStateChange(ZXQtWindowState::kDidUnmaximize, spontaneous);
}

void ZXQtViewRoot::OnWindowWillEnterFullscreen(bool spontaneous) {
  DispatchWindowStateChange(ZXQtWindowState::kWillEnterFullScreen, spontaneous);
}

void ZXQtViewRoot::OnWindowDidEnterFullscreen(bool spontaneous) {
  DispatchWindowStateChange(ZXQtWindowState::kDidEnterFullScreen, spontaneous);
}

void ZXQtViewRoot::OnWindowWillExitFullscreen(bool spontaneous) {
  DispatchWindowStateChange(ZXQtWindowState::kWillExitFullScreen, spontaneous);
}

void ZXQtViewRoot::OnWindowDidExitFullscreen(bool spontaneous) {
  DispatchWindowStateChange(ZXQtWindowState::kDidExitFullScreen, spontaneous);
}

void ZXQtViewRoot::DispatchScreenMetricsChange(const Variant& change) {
  DispatchWindowStateChange(ZXQtWindowState::kScreenMetricsChanged, true, &change);
}

void ZXQtViewRoot::OnResolutionChanged(int width, int height) {
  // The layout is requested before the controller starts, as its steps hold back while
  // HasNextMeasure() is true. The controller queues its first step, so the views hear of the new
  // resolution before that step moves the window.
  RequestMeasureAndLayout();
  KLOG(kTrace) << "[AlignedWindowPosition] resolution changed, view_root:" << this
               << " resolution:" << width << "x" << height;
  position_controller_->StartAdjust();
  DispatchScreenMetricsChange(
      VariantMap{{"change_type", "resolution"}, {"width", width}, {"height", height}});
}

void ZXQtViewRoot::OnScreenRemoved(QScreen*) {
  DispatchScreenMetricsChange(VariantMap{{"change_type", "removed"}});
}

void ZXQtViewRoot::OnPrimaryScreenChanged(QScreen* screen, bool current_on_primary) {
  const QRect area = screen ? screen->geometry() : QRect();
  DispatchScreenMetricsChange(VariantMap{{"change_type", "primary_change"},
                                         {"current_on_primary", current_on_primary},
                                         {"width", area.width()},
                                         {"height", area.height()}});
}

}  // namespace zxui
