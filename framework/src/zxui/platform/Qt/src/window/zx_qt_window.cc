/*
 * Joins a window view to the top-level window around it, in both directions. Setters registered in
 * the constructor pass property values through Forward to the current view root, converted on the
 * way. The other way, ObserveEvent sorts the events it is shown into reports on size, movement,
 * state and focus, and the window is asked for its geometry by query events. A listener may delete
 * the widget or the window, so code that needs them after a report first tests a guarded pointer
 * or the result of Report.
 */
#include <cmath>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_value_conversion.h"
#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/platform/Qt/zx_qt_host_events.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "framework/zxui/platform/Qt/zx_qt_view_root.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_geometry.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_view.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.window";

// By `ZXQtWindowState`.
constexpr int64_t kEventOfState[] = {
    ViewEvent::kWindowWillMaximized,      ViewEvent::kWindowWillUnMaximized,
    ViewEvent::kWindowDidUnMaximized,     ViewEvent::kWindowWillEnterFullscreen,
    ViewEvent::kWindowDidEnterFullscreen, ViewEvent::kWindowWillLeaveFullscreen,
    ViewEvent::kWindowDidLeaveFullscreen, ViewEvent::kWindowActivate,
    ViewEvent::kWindowDeactivate,         ViewEvent::kWindowDidBecomeKey,
    ViewEvent::kWindowDidResignKey,       ViewEvent::kWindowDidEnterMove,
    ViewEvent::kWindowDidExitMove,        ViewEvent::kWindowScreenDidChange,
};

std::optional<int64_t> EventOf(Qt::WindowStates state) {
  // The order matters for combined states: a minimized window that was maximized carries both
  // flags and counts as minimized, and full screen together with maximized counts as maximized.
  // WindowNoState yields kWindowDeminiaturized from whatever state the window comes, not just from
  // minimized.
  if (state.testFlag(Qt::WindowMinimized)) return ViewEvent::kWindowMiniaturized;
  if (state.testFlag(Qt::WindowMaximized)) return ViewEvent::kWindowMaximized;
  if (state == Qt::WindowNoState) return ViewEvent::kWindowDeminiaturized;
  if (state == Qt::WindowFullScreen) return ViewEvent::kWindowEnterFullScreen;
  return std::nullopt;
}

// The values of the properties, as the window proxy takes them.
bool AsFlag(const Variant& value) { return value.AsBoolean(); }

QString AsText(const Variant& value) { return QString::fromStdString(value.AsStr()); }

// Hexadecimal of the whole number: 0xFF336699 becomes #ff336699.
QString AsColorText(const Variant& value) { return u'#' + QString::number(value.AsUint32(), 16); }

QSize AsSize(const Variant& value) {
  const ZXPSize size = ZXPSize::From(value);
  return ToWidgetSize({std::round(size.width), std::round(size.height)}, QSize());
}

QPoint AsPoint(const Variant& value) {
  const Point point = Point::From(value);
  return ToWidgetPoint({std::round(point.x), std::round(point.y)});
}

QRect AsRect(const Variant& value) { return ToQRectF(Rect::From(value)).toRect(); }

Qt::Alignment AsAlignment(const Variant& value) {
  constexpr Qt::Alignment kColumns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  constexpr Qt::Alignment kRows[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  // The nine cells are counted row by row: 5 is row 1, column 2, so centred vertically and at the
  // right. From 9 on, the row is out of range and the alignment comes out empty.
  const uint64_t cell = value.AsUint64();
  const uint64_t row = cell / std::size(kColumns);
  return row < std::size(kRows) ? kRows[row] | kColumns[cell % std::size(kColumns)]
                                : Qt::Alignment();
}

Variant EdgesOf(const QPoint& origin, const QSize& size) {
  return Rect::FromLTWH(origin.x(), origin.y(), size.width(), size.height()).ToVariant();
}

// Hands the properties of a legacy window to the window proxy of its view root, and reports on the
// top-level window.
class ZXQtWindow final : public ZXQtWindowView {
 public:
  ZXQtWindow() : ZXQtWindowView(kKind) {
    NameByAddress(this, "ZXQtWindow");
    RegisterTitleSetters();
    RegisterGeometrySetters();
    RegisterStyleSetters();
  }

  void OnWindowStateChanged(ZXQtWindowState state, bool spontaneous, const Variant* extra) override;
  void OnWindowSizeChanged(bool spontaneous) override { NotifyWindowSize(spontaneous); }

 protected:
  // Gives the widget's own position and size; the reports on moves and resizes are about the
  // top-level window instead.
  void showEvent(QShowEvent*) override { Report(ViewEvent::kWindowShow, EdgesOf(pos(), size())); }
  void hideEvent(QHideEvent*) override { Report(ViewEvent::kWindowHide); }

 private:
  // The property goes to `(root.*set)(read(value))`; it is dropped while there is no view root.
  template <typename Set, typename Read>
  void Forward(const char* key, Set set, Read read) {
    // The root is looked up when a value arrives, not at registration, so a root attached or
    // replaced after construction is the one that gets it. The lambda copies set and read, which
    // are parameters and would be gone by then.
    RegisterSetter(key, [=, this](const Variant* value) {
      if (ZXQtViewRoot* root = CurrentViewRoot())
        std::invoke(set, *root, std::invoke(read, *value));
    });
  }
  void RegisterTitleSetters();
  void RegisterGeometrySetters();
  void RegisterStyleSetters();

  bool ObserveEvent(QObject* watched, QEvent& event) override;
  bool ObserveWindowEvent(QEvent& event);
  bool ObservePress(QObject* watched, QMouseEvent& press);
  bool CheckTouchOutside(QMouseEvent& press);
  void CheckFocusLostToCursor();
  QRect VisibleWindowRect() const;

  std::shared_ptr<Variant> AskWindow(WindowEventType question) const;
  void NotifyWindowMove();
  void NotifyWindowSize(bool spontaneous);
  void NotifyWindowState(Qt::WindowStates old_state);
  bool UpdateFocusState(bool focused);

  // Empty until the first change, so that the first one is reported even when it is a loss.
  std::optional<bool> focused_;
  // Set while RequestWindowState runs, so that a resize it causes can be told from one that came
  // with a change of state made elsewhere.
  bool in_state_request_ = false;
};

const bool kRegistered = RegisterQtViewKind<ZXQtWindow>(kKind);

using Root = ZXQtViewRoot;

void ZXQtWindow::RegisterTitleSetters() {
  Forward("window_title", &Root::SetTitle, AsText);
  Forward("window_title_color", &Root::SetTitleColor, AsColorText);
  Forward("window_title_visible", &Root::SetTitleVisible, AsFlag);
  Forward("window_title_bar_background_color", &Root::SetTitleBarBackgroundColor, AsColorText);
  Forward("window_title_maxrestore_visible", &Root::SetTitleMaxRestoreVisible, AsFlag);
  Forward("window_title_zoom_button_only_visible", &Root::SetTitleZoomButtonOnlyVisible, AsFlag);
  Forward("window_title_min_visible", &Root::SetTitleMinVisible, AsFlag);
  Forward("window_title_close_visible", &Root::SetTitleCloseVisible, AsFlag);
  Forward("window_title_bar_visible", &Root::SetTitleBarVisible, AsFlag);
}

void ZXQtWindow::RegisterGeometrySetters() {
  const auto set_range = [](Root& root, const Variant& range) {
    const QPointer<Root> alive(&root);
    root.SetMinSize(AsSize(range["min"]));
    if (alive) root.SetMaxSize(AsSize(range["max"]));
  };
  Forward("window_size", &Root::SetSizeHint, AsSize);
  Forward("window_min_size", &Root::SetMinSize, AsSize);
  Forward("window_max_size", &Root::SetMaxSize, AsSize);
  Forward("window_size_range", set_range, std::identity());
  Forward("window_resizable", &Root::SetResizable, AsFlag);
  Forward("window_movable", &Root::SetMovable, AsFlag);
  Forward("window_position_strategy", &Root::SetPositionStrategy,
          ZXFromVariant<WindowPositionStrategy>);
  Forward("window_offset", &Root::SetOffsetToParent, AsPoint);
  Forward("window_alignment", &Root::SetAlignmentToParent, AsAlignment);
  Forward("window_use_system_ui_area", &Root::SetUseSystemUiArea, AsFlag);
  Forward("window_use_screen_coordinates", &Root::SetUseScreenCoordinates, AsFlag);
  Forward("window_position_adjust_oneshot", &Root::SetAdjustPositionOneshot, AsFlag);
  Forward("window_show_on_primary_screen", &Root::SetShowOnPrimaryScreen, AsFlag);
  Forward("window_aligned_rect", &Root::SetCustomAlignedRect, AsRect);
  Forward("center_to_shceme", &Root::SetCenterToScheme, &Variant::AsStr);
  Forward("window_above_source", &Root::SetAboveSource, AsFlag);
}

void ZXQtWindow::RegisterStyleSetters() {
  // Fits a setter of two integers to Forward, which hands on a single value: a point of (8, 4)
  // becomes set(8, 4).
  const auto by_axes = [](void (ZXQtWindowProxy::*set)(int, int)) {
    return [set](Root& root, const QPoint& point) { (root.*set)(point.x(), point.y()); };
  };
  const auto request_state = [this](Root& root, WindowStateRequest request) {
    const QPointer<QWidget> self(this);
    // The old value is restored rather than false, since a request can be made from within another
    // one, and the outer one is still running then. self guards the write, as the request may
    // delete this widget.
    const bool was_in_request = std::exchange(in_state_request_, true);
    root.RequestWindowState(request);
    if (self) in_state_request_ = was_in_request;
  };
  Forward("window_flags", &Root::SetInitWindowFlags, ZXFromVariant<uint32_t>);
  Forward("window_state_requests", request_state, ZXFromVariant<WindowStateRequest>);
  Forward("window_background_color", &Root::SetWindowBackgroundColor, AsColorText);
  Forward("window_top_most", &Root::SetTopMost, AsFlag);
  Forward("window_shadow_type", &Root::SetWindowShadowType, ZXFromVariant<WindowShadowType>);
  Forward("window_shadow_spread", by_axes(&Root::SetWindowShadowSpread), AsPoint);
  Forward("window_shadow_offset", by_axes(&Root::SetWindowShadowOffset), AsPoint);
  Forward("become_main_window_enable", &Root::SetBecomeMainWindowEnable, AsFlag);
  Forward("brightness", &Root::SetBrightness, ZXFromVariant<Brightness>);
}

bool ZXQtWindow::ObserveEvent(QObject* watched, QEvent& event) {
  switch (static_cast<int>(event.type())) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::WindowStateChange:
    case QEvent::Close:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
      // Resizes, moves and focus losses of child widgets must not be taken for the window's, so
      // the watched object is compared first.
      return watched == window() && ObserveWindowEvent(event);
    case QEvent::Show:
      if (watched == this && !window()->isMinimized() && CurrentViewRoot()) {
        CurrentViewRoot()->RequestWindowTitleStyleUpdate();
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return ObservePress(watched, static_cast<QMouseEvent&>(event));
    case HostEventType::kPressedElsewhere:
      CheckFocusLostToCursor();
      break;
    case HostEventType::kFocusLost:
      UpdateFocusState(false);
      break;
    case HostEventType::kWillMinimize:
      Report(ViewEvent::kWindowWillMiniaturize);
      break;
    case HostEventType::kWillMaximize:
      Report(ViewEvent::kWindowWillMaximized, VariantMap());
      break;
    default:
      break;
  }
  return false;
}

bool ZXQtWindow::ObserveWindowEvent(QEvent& event) {
  const QPointer<QWidget> top(window());
  if (event.type() == QEvent::Resize) {
    const Qt::WindowStates state = top->windowState();
    // A resize by the system counts as spontaneous in the normal state, such as when the user
    // drags an edge. When the user maximizes the window, the state has set the size and the report
    // says false, unless a request of this widget is under way. The tests compare whole states:
    // maximized and minimized together is none of the three.
    const bool sized_by_state = state == Qt::WindowMinimized || state == Qt::WindowMaximized ||
                                state == Qt::WindowFullScreen;
    NotifyWindowSize(event.spontaneous() && (in_state_request_ || !sized_by_state));
  } else if (event.type() == QEvent::Move) {
    NotifyWindowMove();
  } else if (event.type() == QEvent::WindowStateChange) {
    NotifyWindowState(static_cast<QWindowStateChangeEvent&>(event).oldState());
  } else if (event.type() != QEvent::Close) {
    UpdateFocusState(false);
  } else if (IsCloseInterrupted(event)) {
    if (top) {
      KLOG(kTrace) << "[ZXQtWindow] the window(" << top->objectName().toStdString()
                   << ") closing is interrupted.";
    } else {
      KLOG(kInfo) << "[ZXQtWindow] try to interrupt an invalid window.";
    }
    return true;
  }
  // The reports above may have destroyed the window; true then ends the handling of an event whose
  // receiver no longer exists.
  return top.isNull();
}

bool ZXQtWindow::ObservePress(QObject* watched, QMouseEvent& press) {
  const QPointer<QWidget> self(this);
  const QPointer<QObject> receiver(watched);
  // The subscription is tested first, so a press is neither measured nor swallowed when nobody
  // listens. A swallowed press also skips the focus check.
  if (IsSubscribed(ViewEvent::kWindowTouchOutside) && isVisible() && CheckTouchOutside(press)) {
    return true;
  }
  if (self) CheckFocusLostToCursor();
  return receiver.isNull();
}

// On the screen, and without a shadow that the content draws.
QRect ZXQtWindow::VisibleWindowRect() const {
  const QRect whole(window()->mapToGlobal(QPoint()), window()->size());
  const Root* root = CurrentViewRoot();
  if (!root || !root->HasCustomShadowSpread()) return whole;
  const int x = root->WindowHorizontalShadowSpread();
  const int y = root->WindowVerticalShadowSpread();
  // A window of 440x340 at (100, 100) with a spread of 20 on both axes and an offset of (0, 4)
  // gives 400x300 at (120, 124).
  return whole.adjusted(x, y, -x, -y)
      .translated(root->WindowHorizontalShadowOffset(), root->WindowVerticalShadowOffset());
}

// Answers whether the press is swallowed.
bool ZXQtWindow::CheckTouchOutside(QMouseEvent& press) {
  const QPoint position = press.globalPosition().toPoint();
  if (VisibleWindowRect().contains(position)) return false;
  Variant answer;
  DispatchEvent(ViewEvent::kWindowTouchOutside, ToOffset(position).ToVariant(), answer);
  // The listener can let the press through by setting prevent_default; without that it is
  // swallowed. After the dispatch this widget may be gone, so just the local answer and the press
  // are used.
  if (answer.GetBoolean("prevent_default")) return false;
  press.ignore();
  return true;
}

// A window that never takes the focus is never told that it lost it.
void ZXQtWindow::CheckFocusLostToCursor() {
  if (window()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) &&
      !VisibleWindowRect().contains(QCursor::pos())) {
    UpdateFocusState(false);
  }
}

std::shared_ptr<Variant> ZXQtWindow::AskWindow(WindowEventType question) const {
  ZXQTWindowEvent event(question);
  event.SetParams(&Variant::EmptyVariant());
  // sendEvent returns after the handlers have run, so the result can be read at once. The callers
  // take a null result for no answer and fall back on Qt's own geometry.
  QCoreApplication::sendEvent(window(), &event);
  return event.GetResult();
}

void ZXQtWindow::NotifyWindowMove() {
  const auto answer = AskWindow(WindowEventType::kQueryGeometry);
  Report(ViewEvent::kWindowMove,
         answer ? Rect::FromLTWH(answer->GetDouble("left"), answer->GetDouble("top"),
                                 answer->GetDouble("width"), answer->GetDouble("height"))
                      .ToVariant()
                : EdgesOf(window()->pos(), window()->size()));
}

void ZXQtWindow::NotifyWindowSize(bool spontaneous) {
  const auto answer = AskWindow(WindowEventType::kQuerySize);
  ZXPSize size = answer ? ZXPSize::From(*answer) : ZXPSize(window()->width(), window()->height());
  if (const Root* root = CurrentViewRoot()) {
    size = AsAskedWhereRounded(size, root->SizeHint(), window()->devicePixelRatioF());
  }
  Report(ViewEvent::kWindowResize, size.ToVariant().Set("spontaneous", spontaneous));
}

void ZXQtWindow::NotifyWindowState(Qt::WindowStates old_state) {
  const Qt::WindowStates state = window()->windowState();
  const std::optional<int64_t> id = state == old_state ? std::nullopt : EventOf(state);
  // The general report follows the specific one and carries its id: minimizing sends
  // kWindowMiniaturized, then kWindowStateChanged with that id. It is skipped when a listener to
  // the first has deleted the widget. An unchanged state sends nothing.
  if (id && Report(*id)) Report(ViewEvent::kWindowStateChanged, VariantMap{{"event_id", *id}});
}

void ZXQtWindow::OnWindowStateChanged(ZXQtWindowState state, bool spontaneous,
                                      const Variant* extra) {
  const auto index = static_cast<size_t>(state);
  if (index >= std::size(kEventOfState)) return;
  // Gaining the focus is reported before the activation, and nothing follows if a listener to that
  // report deleted the widget. Deactivation needs no such step here, as the window's FocusOut and
  // WindowDeactivate events clear the focus in ObserveWindowEvent.
  if (state == ZXQtWindowState::kActivated && !UpdateFocusState(true)) return;
  Variant params = VariantMap{{"spontaneous", spontaneous}};
  if (extra) params.Set("extra", *extra);
  Report(kEventOfState[index], params);
}

// False when a listener has deleted this widget.
bool ZXQtWindow::UpdateFocusState(bool focused) {
  // The new value is stored before the report, so a listener that causes another focus change is
  // compared with the right state. A second true in a row ends at the comparison and returns true
  // without a report, whereas a first false, coming after the empty state, is reported.
  return std::exchange(focused_, focused) == focused ||
         Report(ViewEvent::kWindowFocusChanged, VariantMap{{"is_focused", focused}});
}

}  // namespace
}  // namespace zxui
