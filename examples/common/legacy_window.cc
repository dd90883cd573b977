/*
 * Hosts a view root in a top-level Qt widget that keeps the system's frame. Requests arrive as Qt
 * events, which `event` hands to `HandleViewRootEvent` or `HandleWindowEvent`; in return it tells
 * the root when the window gains or loses activation. Closing hides the window, schedules its
 * deletion and then tells the host.
 */
#include "common/legacy_window.h"

#include <utility>

#include <QVBoxLayout>

using namespace zxui;

LegacyWindow::LegacyWindow(ZXQtViewRoot* view_root, QWidget* parent)
    : QWidget(parent, view_root->InitQtWindowFlags() & ~Qt::FramelessWindowHint) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  // Without this the layout would impose its content's minimum size on the window.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  // Adding the view root makes it a child of this widget, which from then on deletes it.
  layout->addWidget(view_root);
  SetZXViewRoot(view_root);
  AdjustWindowSize(this);
}

void LegacyWindow::Open() {
  ZXQtViewRoot* root = GetZXViewRoot();
  const WindowStateRequest request = root->LastRequestedState();
  // An entry whose last request was Hide stays unshown, but the request is still repeated to the
  // root below.
  if (request != WindowStateRequest::Hide) show();
  root->RequestWindowState(request);
}

void LegacyWindow::ResizeWindow(const unsigned& width, const unsigned& height) {
  resize(static_cast<int>(width), static_cast<int>(height));
}

bool LegacyWindow::event(QEvent* event) {
  if (event->type() == ZXQTViewRootEvent::QEventType()) {
    HandleViewRootEvent(static_cast<ZXQTViewRootEvent*>(event), this);
  } else if (event->type() == ZXQTWindowEvent::QEventType()) {
    HandleWindowEvent(*static_cast<ZXQTWindowEvent*>(event));
  } else if (event->type() == QEvent::ActivationChange && GetZXViewRoot()) {
    isActiveWindow() ? GetZXViewRoot()->OnWindowActivate() : GetZXViewRoot()->OnWindowDeactivate();
  }
  return QWidget::event(event);
}

// `WindowState::Close` only sends the event, so the closing is done here.
void LegacyWindow::closeEvent(QCloseEvent*) {
  hide();
  // Deletion waits for the event loop, as Qt is still delivering an event to this object.
  deleteLater();
  // The callback is emptied before it is called, so a second close before the deletion can't run
  // it again.
  if (const auto callback = std::exchange(on_closed, nullptr)) callback();
}

void LegacyWindow::HandleWindowEvent(ZXQTWindowEvent& event) {
  switch (event.event_type()) {
    case WindowEventType::kUpdateTitleStyle:
      return ApplyTitleStyle(*event.GetParams());
    case WindowEventType::kQuerySize:
    case WindowEventType::kQueryGeometry: {
      const Variant answer = VariantMap{{"left", geometry().left()},
                                        {"top", geometry().top()},
                                        {"width", width()},
                                        {"height", height()}};
      return event.SetResult(&answer);
    }
    case WindowEventType::kHide:
      return hide();
    case WindowEventType::kMinimize:
      return showMinimized();
    case WindowEventType::kToggleFullScreen:
      // Flips the full-screen bit alone: a maximized window (2) becomes 6, and 2 again at the next
      // toggle.
      return setWindowState(windowState() ^ Qt::WindowFullScreen);
    case WindowEventType::kRefreshNativeWindowState:
      return;
  }
}

// The system's frame has no use for the rest of the style.
void LegacyWindow::ApplyTitleStyle(const Variant& style) {
  setWindowTitle(QString::fromStdString(style.GetString("title")));
  const QColor background(QString::fromStdString(style.GetString("window_background_color")));
  // A string that QColor can't parse leaves the palette as it was.
  if (background.isValid()) setPalette(QPalette(background));
}
