/*
 * Watches the application's events for those of the top-level window around this widget and passes
 * them on as view events, while a handle lets the window manager command that window. Events enter
 * through ObserveEvent and leave through Report; the shadow attribute goes the other way, to an
 * effect on the view tree's root. A listener may delete the widget during a report, so members may
 * be used afterwards only if Report returned true.
 */
#include <optional>
#include <utility>

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QWindow>

#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/platform/Qt/zx_qt_navigable.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "framework/zxui/platform/Qt/zx_qt_window_manager.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_view.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.window_new_gen";
constexpr double kBlurPerElevation = 5;
constexpr double kElevationPerDrop = 1.5;

// The first handle is 1001, and a destroyed window's number is not given out again.
WindowManager::Handle NextHandle() {
  static WindowManager::Handle last_handle = 1000;
  return ++last_handle;
}

// Gives its window a handle, by which the window manager commands it, and reports on that window.
class ZXQtWindowNewGen final : public ZXQtWindowView {
 public:
  ZXQtWindowNewGen() : ZXQtWindowView(kKind) {
    setObjectName(QStringLiteral("ZXQtWindow:%1").arg(handle_));
    ZXQtWindowManager::SharedInstance()->RegisterHandle(handle_, this);
    RegisterSetter("window_shadow", [this](const Variant* shadow) { SetWindowShadow(*shadow); });
  }
  ~ZXQtWindowNewGen() override { ZXQtWindowManager::SharedInstance()->UnregisterHandle(handle_); }

 private:
  bool ObserveEvent(QObject* watched, QEvent& event) override;
  bool DoSubscribeEvent(Variant&& event) override;

  // Null until it has a native window.
  QWidget* TopWindow() const { return window()->internalWinId() ? window() : nullptr; }
  const ZXQtNavigable* Navigable() const { return dynamic_cast<ZXQtNavigable*>(window()); }
  QGraphicsDropShadowEffect* DropShadow() const;

  void SetWindowShadow(const Variant& shadow);
  void CheckTouchOutside(const QMouseEvent& event);
  void NotifyHandle() { Report(ViewEvent::kWindowHandleChanged, VariantMap{{"handle", handle_}}); }
  bool NotifyWindowMove();
  bool NotifyWindowSize();
  bool NotifyWindowStates();

  const WindowManager::Handle handle_ = NextHandle();
  // One press comes by once for each object that it is delivered to.
  std::optional<QPoint> last_press_;
};

const bool kRegistered = RegisterQtViewKind<ZXQtWindowNewGen>(kKind);

bool ZXQtWindowNewGen::ObserveEvent(QObject* watched, QEvent& event) {
  // Until the native window exists TopWindow() is null and matches no object, so such events go
  // unreported.
  const auto on_window = [&] { return watched == TopWindow(); };
  switch (event.type()) {
    case QEvent::Show:
      if (on_window()) Report(ViewEvent::kWindowShow);
      break;
    case QEvent::Hide:
      if (on_window()) Report(ViewEvent::kWindowHide);
      break;
    case QEvent::Resize:
      if (on_window()) NotifyWindowSize();
      break;
    case QEvent::Move:
      if (on_window()) NotifyWindowMove();
      break;
    // Each step runs only if the report before it left this widget alive. Size and position are
    // repeated only for a spontaneous change, one that comes from the window system.
    case QEvent::WindowStateChange:
      // The shadow margin depends on the state, which the window system may report after the size.
      if (on_window() && NotifyWindowStates() && event.spontaneous() && NotifyWindowSize()) {
        NotifyWindowMove();
      }
      break;
    case QEvent::ActivationChange:
      if (on_window()) NotifyWindowStates();
      break;
    case QEvent::Close:
      return on_window() && IsCloseInterrupted(event);
    case QEvent::WinIdChange:
      // The event also comes when the native window goes away, but then TopWindow() is null and
      // nothing is flushed.
      if (on_window()) ZXQtWindowManager::SharedInstance()->FlushPendingAttributes(handle_);
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // Compared with the QWindow, not the widget, so focus that moves between widgets inside the
      // window is not reported.
      if (watched == window()->windowHandle()) {
        Report(ViewEvent::kWindowFocusChanged,
               VariantMap{{"focused", event.type() == QEvent::FocusIn}});
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      // A listener may delete the object that the press is on its way to; returning true then
      // keeps Qt from delivering to it.
      const QPointer<QObject> receiver(watched);
      CheckTouchOutside(static_cast<const QMouseEvent&>(event));
      return receiver.isNull();
    }
    case QEvent::ParentChange:
      if (watched == CurrentRoot()) NotifyHandle();
      break;
    default:
      break;
  }
  return false;
}

// A view that is made when its tree is already in a window sees no change of parent.
bool ZXQtWindowNewGen::DoSubscribeEvent(Variant&& event) {
  const QWidget* root = CurrentRoot();
  if (event.GetInteger("id") == ViewEvent::kWindowHandleChanged && root && !root->isWindow()) {
    // Queued, because Report drops an event without a subscription and that is made only by the
    // call below. If the widget is deleted first, Qt discards the call.
    QMetaObject::invokeMethod(this, &ZXQtWindowNewGen::NotifyHandle, Qt::QueuedConnection);
  }
  return ZXQtWindowView::DoSubscribeEvent(std::move(event));
}

void ZXQtWindowNewGen::CheckTouchOutside(const QMouseEvent& event) {
  const QWidget* top = TopWindow();
  if (!IsSubscribed(ViewEvent::kWindowTouchOutside)) return;
  if (event.type() != QEvent::MouseButtonPress) return last_press_.reset();
  const QPoint position = event.globalPosition().toPoint();
  // A press at (300, 200) is stored and checked the first time; its next delivery finds the same
  // position and returns. The release clears it, so a second click on the same spot counts again.
  if (!top || !top->isVisible() || std::exchange(last_press_, position) == position) return;

  QRect content(top->mapToGlobal(QPoint()), top->size());
  // The shadow counts as outside: a 400 by 300 window at (100, 100) with margins of 20 has its
  // content from (120, 120), so a press at (110, 150) is reported.
  if (const ZXQtNavigable* navigable = Navigable()) content -= navigable->ShadowMargin();
  if (!content.contains(position)) {
    Report(ViewEvent::kWindowTouchOutside, Point(position.x(), position.y()).ToVariant());
  }
}

bool ZXQtWindowNewGen::NotifyWindowMove() {
  const QPoint position = Navigable() ? Navigable()->WindowPosition() : window()->pos();
  return Report(ViewEvent::kWindowMove, Point(position.x(), position.y()).ToVariant());
}

bool ZXQtWindowNewGen::NotifyWindowSize() {
  const QSize size = Navigable() ? Navigable()->WindowSize() : window()->size();
  return Report(ViewEvent::kWindowResize, ZXPSize(size.width(), size.height()).ToVariant());
}

bool ZXQtWindowNewGen::NotifyWindowStates() {
  // The shadow is switched before the report, after which this widget may be gone.
  if (QGraphicsDropShadowEffect* shadow = DropShadow()) {
    shadow->setEnabled(!window()->isMaximized() && !window()->isFullScreen());
  }
  return Report(ViewEvent::kWindowStateChanged,
                VariantMap{{"states", ZXQtWindowManager::StatesOf(*window())}});
}

QGraphicsDropShadowEffect* ZXQtWindowNewGen::DropShadow() const {
  // Looked up each time instead of being stored, since the root owns its effect and deletes it
  // when another is set.
  const QWidget* root = CurrentRoot();
  return root ? qobject_cast<QGraphicsDropShadowEffect*>(root->graphicsEffect()) : nullptr;
}

void ZXQtWindowNewGen::SetWindowShadow(const Variant& shadow) {
  QWidget* root = CurrentRoot();
  QGraphicsDropShadowEffect* effect = DropShadow();
  const double elevation = shadow.GetDouble("shadow_elevation");
  if (root && elevation > 0) {
    if (!effect) effect = new QGraphicsDropShadowEffect(root);
    // An elevation of 6 gives a blur radius of 30 and a drop of 4.
    effect->setBlurRadius(elevation * kBlurPerElevation);
    effect->setOffset(0, elevation / kElevationPerDrop);
    effect->setColor(QColor::fromRgba(shadow.GetUint32("spot_shadow_color")));
    root->setGraphicsEffect(effect);
  } else if (effect) {
    // Deletes the effect as well. A graphics effect of another kind is not found by DropShadow()
    // and stays.
    root->setGraphicsEffect(nullptr);
  }
}

}  // namespace
}  // namespace zxui
