// The life of a view root widget, and what it reports about its surroundings.
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"

#include <cmath>

#include <QApplication>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "base/log.h"
#include "base/looper.h"
#include "base/scoped.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_screen_helper.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "framework/zxuiext/zx_module_runtime.h"
#include "zxui/platform/Qt/src/runtime/input/zx_pointer_event_handler.h"
#include "zxui/platform/Qt/src/runtime/input/zx_qt_taken_keys.h"
#include "zxui/platform/Qt/src/runtime/layer/zx_qt_layer_root.h"
#include "zxui/platform/Qt/src/runtime/zx_qt_paint_analyzer.h"
#include "zxui/platform/Qt/src/util/zx_qt_aligned_position_controller.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"
#include "zxui/platform/Qt/src/util/zx_qt_cursor_helper.h"
#include "zxui/platform/Qt/src/util/zx_qt_objects.h"

namespace zxui {
namespace {

constexpr double kScaleTolerance = 1e-6;

// The events that a root observes only on itself, its window or another of its ancestors. The many
// widgets inside it get them as they are made, shown and placed, and need not be looked at.
bool ConcernsOnlyTheRootOrItsAncestors(QEvent::Type type) {
  switch (type) {
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::ParentAboutToChange:
    case QEvent::ParentChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
      return true;
    default:
      return false;
  }
}

const bool kRegistered = RegisterQtViewKind<ZXQtViewRoot>("system.layout_container");

// Stores `value` unless it is as good as the same, and answers whether it did.
bool UpdateScale(double& stored, double value) {
  if (std::abs(stored - value) <= kScaleTolerance) return false;
  stored = value;
  return true;
}

// `destroyed` stays connected: Qt's own caches, and whoever else holds the widget, rely on it.
void DisconnectSignals(const QObject& sender) {
  const QMetaObject* meta = sender.metaObject();
  for (int i = 0; i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    if (method.methodType() != QMetaMethod::Signal || method.name() == "destroyed") continue;
    QObject::disconnect(&sender, method, nullptr, QMetaMethod());
  }
}

}  // namespace

ZXQtViewRoot::ZXQtViewRoot()
    : layer_root_(new ZXQtLayerRoot),
      taken_keys_(new ZXQtTakenKeys),
      position_controller_(MakeAlignedPositionController().release()) {
  NameByAddress(this, "ZXQtViewRoot");
  QAccessible::installActivationObserver(this);
  setFocusPolicy(Qt::NoFocus);
  InstallPointerEventHandler();
  QCoreApplication::instance()->installEventFilter(this);
  setMouseTracking(true);
  ZXQtScreenHelper::GetInstance()->AddDelegate(this);
  ReportScale(/*notify_window=*/true);
  KLOG(kTrace) << "NativeViewRoot: Constructor ->" << static_cast<NativeViewRoot*>(this);
}

ZXQtViewRoot::~ZXQtViewRoot() {
  WillDestroy();
  QAccessible::removeActivationObserver(this);
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
  ZXQtScreenHelper::GetInstance()->RemoveDelegate(this);
  disconnect(screen_connection_);
  // What is left belongs to views that were detached from the tree and live on, without this
  // root's density.
  ZXQtAbstractView::NoteDensityChange();
  for (QObject* child : QObjectList(children())) {
    if (auto* view = dynamic_cast<ZXQtView*>(child)) view->AsQWidget()->setParent(nullptr);
  }
  KLOG(kTrace) << "NativeViewRoot: Destructor ->" << static_cast<NativeViewRoot*>(this);
}

ZXQtViewRoot* ZXQtViewRoot::Enclosing(QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (auto* root = qobject_cast<ZXQtViewRoot*>(widget)) return root;
  }
  return nullptr;
}

void ZXQtViewRoot::SetViewRoot(ViewRoot* view_root) {
  if (view_root_) {
    KLOG(kError) << "Already has a view root!";
    return;
  }
  view_root_ = view_root;
  OnSemanticsChange();
}

void ZXQtViewRoot::SetViewRootDestructor(std::function<bool(ViewRoot*)> destructor) {
  if (view_root_destructor_) {
    KLOG(kError) << "already has a view root dtor!";
    return;
  }
  view_root_destructor_ = std::move(destructor);
}

void ZXQtViewRoot::WillDestroy() {
  destroyed_ = true;
  // Nothing paints from now on, so Qt has to.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  pointer_handler_.reset();
  frame_task_.Cancel();
  StopAdjustingPosition();
  layer_root_->WillDestroy();
  if (ViewRoot* view_root = std::exchange(view_root_, nullptr)) {
    if (!view_root_destructor_ || !view_root_destructor_(view_root)) {
      using ext::ZXModuleRuntime;
      ZXModuleRuntime::HasViewRoot(view_root) ? ZXModuleRuntime::DestroyView(view_root)
                                              : ZXFree(view_root);
    }
    StopAdjustingPosition();
  }
}

// Freed by someone else than this widget: the widget lets go of it, and is done.
void ZXQtViewRoot::OnViewRootDestroyed() {
  if (!view_root_) return;
  view_root_ = nullptr;
  WillDestroy();
}

void ZXQtViewRoot::MarkCreated() {
  if (lifecycle_state_ != LifecycleState::kInitialized) {
    KLOG(kError) << "view root is already in state(" << lifecycle_state_ << ")";
    return;
  }
  lifecycle_state_ = LifecycleState::kCreated;
  InvokeOnLifecycleStateChanged(lifecycle_state_);
}

void ZXQtViewRoot::HandleLifecycle() {
  using enum LifecycleState;
  if (lifecycle_state_ == kInitialized) {
    KLOG(kError) << "view root is still in state(" << lifecycle_state_
                 << "), please call MarkCreated() first";
    return;
  }
  // One step at a time, and with a fresh look after each, since an observer may hide the widget.
  for (const QPointer<ZXQtViewRoot> self(this); self;) {
    const LifecycleState target = !isVisible() ? kCreated : isActiveWindow() ? kActive : kVisible;
    if (lifecycle_state_ == target) return;
    lifecycle_state_ = lifecycle_state_ == kVisible ? target : kVisible;
    InvokeOnLifecycleStateChanged(lifecycle_state_);
  }
}

// Sees every event of the application, so it looks at the type before anything else.
bool ZXQtViewRoot::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (!DispatchKeyEvent(watched, *static_cast<QKeyEvent*>(event))) return false;
      event->accept();
      return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Move:
    case QEvent::ParentAboutToChange:
    case QEvent::ParentChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::Show:
    case QEvent::TouchBegin:
    case QEvent::UpdateRequest:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange: {
      if (!watched->isWidgetType()) return false;
      // The others' events pass without a guard, which would stay with each widget for its life.
      if (ConcernsOnlyTheRootOrItsAncestors(event->type()) && !IsWithin(this, watched)) {
        return false;
      }
      // Qt must not deliver to a widget that the tree's listeners have deleted.
      if (watched == this) {
        const base::Lifetime::Scope alive(lifetime_);
        ObserveEvent(watched, *event);
        return !alive;
      }
      const QPointer<QObject> receiver(watched);
      ObserveEvent(watched, *event);
      return receiver.isNull();
    }
    default:
      return false;
  }
}

void ZXQtViewRoot::ObserveEvent(QObject* watched, QEvent& event) {
  const base::Lifetime::Scope alive(lifetime_);
  const bool on_window = watched == window();
  switch (event.type()) {
    case QEvent::Move:
      if (on_window) HandleMoveEvent();
      break;
    case QEvent::UpdateRequest:
      // No repaint may show a stale layout. This widget's own request starts a frame first.
      if (on_window) HandleMoveEvent();
      if (alive && watched != this && (on_window || IsWithin(watched, this)))
        MeasureAndLayout(true);
      break;
    case QEvent::WindowActivate:
      if (on_window) HandleMoveEvent();
      if (alive && on_window) TakeKeysOfActivatedWindow();
      [[fallthrough]];
    case QEvent::WindowDeactivate:
      if (alive && on_window) HandleLifecycle();
      break;
    case QEvent::Show:
    case QEvent::Hide:
      if (watched == this) HandleLifecycle();
      break;
    case QEvent::ParentAboutToChange:
      if (IsWithin(this, watched)) FindAncestor()->RequestDispatchChainRebuild();
      break;
    case QEvent::ParentChange:
      if (IsWithin(this, watched)) HandleParentChanged();
      if (watched == this) HandleLifecycle();
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      HandleFocusEvent(watched, event.type() == QEvent::FocusIn);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent&>(event).source() != Qt::MouseEventNotSynthesized) break;
      [[fallthrough]];
    case QEvent::TouchBegin:
      if (event.spontaneous() && IsWithin(watched, this)) {
        UpdateInputMode(event.type() == QEvent::TouchBegin);
      }
      break;
    case QEvent::WindowStateChange:
      if (on_window)
        HandleWindowStateChange(static_cast<QWindowStateChangeEvent&>(event).oldState());
      break;
    case QEvent::ScreenChangeInternal:
      if (watched == this) ReportScale(/*notify_window=*/false);
      break;
    default:
      break;
  }
}

void ZXQtViewRoot::TakeKeysOfActivatedWindow() {
  if (window()->focusWidget() || !isVisible() || FindAncestor() != this) return;
  setFocus(Qt::ActiveWindowFocusReason);
}

// A loss is reported later, when it is known where the focus went.
void ZXQtViewRoot::HandleFocusEvent(QObject* watched, bool focused) {
  ZXQtAbstractView* view = ZXQtAbstractView::From(watched);
  if (!view || Enclosing(view->AsQWidget()) != this) return;
  if (focused) return view->InvokeOnFocusChanged(true);
  base::threading::LooperThread::MainLooper()->Post([widget = QPointer(view->AsQWidget()), view] {
    if (!widget) return;
    // Focus that has gone to a part of the view, such as an edit in a root, has not left it.
    QWidget* holder = QApplication::focusWidget();
    const bool stayed = IsWithin(holder, widget) && Enclosing(holder) == Enclosing(widget);
    if (!stayed) view->InvokeOnFocusChanged(false);
  });
}

bool ZXQtViewRoot::DoRequestFocus() {
  setFocus();
  return true;
}

void ZXQtViewRoot::moveEvent(QMoveEvent*) { HandleMoveEvent(); }

void ZXQtViewRoot::HandleMoveEvent() {
  const QWidget* top = window();
  const QWindow* handle = top->windowHandle();
  const QPoint window_position = handle ? handle->position() : top->mapToGlobal(QPoint());
  // Each update request of the window asks, and a root that is its window lies at its origin.
  const QPoint offset = top == this ? window_position : window_position + mapTo(top, QPoint());
  if (std::exchange(screen_offset_, offset) != offset)
    InvokeOnScreenOffsetChanged(ToOffset(offset));
}

void ZXQtViewRoot::showEvent(QShowEvent*) {
  // The widget may be in another window than when it was last shown.
  disconnect(screen_connection_);
  if (const QWindow* handle = window()->windowHandle()) {
    screen_connection_ = connect(handle, &QWindow::screenChanged, this, [this] {
      position_controller_->StartAdjust();
      ReportScale(/*notify_window=*/true);
    });
  }
  if (std::exchange(shown_once_, true)) return;

  const QRect area = screen() ? screen()->geometry() : QRect();
  KLOG(kTrace) << "current screen: " << area.left() << "," << area.top() << " " << area.width()
               << " x " << area.height();
  position_controller_->StartAdjust();
  ReportScale(/*notify_window=*/true);
}

void ZXQtViewRoot::hideEvent(QHideEvent*) {
  StopAdjustingPosition();
  DisconnectSignals(*this);
}

void ZXQtViewRoot::OnScaleChanged(double density, double scale) {
  DoOnScaleChanged(density, scale, /*notify_window=*/true);
}

void ZXQtViewRoot::ReportScale(bool notify_window) {
  const ZXQtScreenHelper* screens = ZXQtScreenHelper::GetInstance();
  DoOnScaleChanged(screens->GetDpi(this), screens->GetScreenScale(this), notify_window);
}

void ZXQtViewRoot::DoOnScaleChanged(double density, double scale, bool notify_window) {
  const QPointer<ZXQtViewRoot> self(this);
  const bool scale_changed = UpdateScale(screen_scale_, scale);
  if (UpdateScale(density_, density) || scale_changed) {
    ZXQtAbstractView::NoteDensityChange();
    KLOG(kTrace) << "dpi changed ==> " << density << " scale: " << scale
                 << " invoke_scale_changed:" << (notify_window ? "1" : "0");
    position_controller_->StartAdjust();
    InvokeOnDependenciesChanged(VariantMap{
        {"density",
         VariantMap{
             {"density", density}, {"font_scale", density}, {"resource_screen_scale", scale}}},
        {"locales", VariantArray{LocaleForQT()}}});
  }
  if (!self || !notify_window || scale_change_running_ || !UpdateScale(window_scale_, scale))
    return;
  const base::ScopedValue running(scale_change_running_, true);
  KLOG(kTrace) << "invoke scale changed ==> " << scale;
  InvokeScaleChanged();
}

void ZXQtViewRoot::accessibilityActiveChanged(bool active) {
  if (accessibility_disabled_ || std::exchange(accessibility_active_, active) == active) return;
  RefreshAccessibleInterface();
}

void ZXQtViewRoot::OnSemanticsChange() {
  if (accessibility_active_) RefreshAccessibleInterface();
}

QAccessibleInterface* ZXQtViewRoot::GetAccessibleInterface() {
  if (accessibility_disabled_) return nullptr;
  if (!AccessibleInterface()) RefreshAccessibleInterface();
  return AccessibleInterface();
}

void ZXQtViewRoot::RefreshAccessibleInterface() {
  if (!view_root_ || accessibility_disabled_) return;
  ZXQtAccessibleHelper::UpdateAccessibleInterface(
      accessibility_active_ ? view_root_->GetSemanticsTree() : Variant(), this);
}

}  // namespace zxui
