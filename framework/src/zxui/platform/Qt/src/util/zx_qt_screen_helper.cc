/*
 * Answers which screen the pointer, a point or a widget is on and what scale applies there, and
 * passes Qt's screen signals on to delegates. The scale is the device pixel ratio or, in custom
 * scale mode, a factor worked out from the screen's resolution. Screens present at construction
 * are listened to at once, later ones as Qt announces them. Scale and resolution changes reach the
 * delegates on the screen concerned; a removal or a new primary screen reaches all of them.
 */
#include "framework/zxui/platform/Qt/zx_qt_screen_helper.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "base/scope_singleton.h"

namespace zxui {
namespace {

constexpr QSizeF kUnitScaleResolution(1920, 1080);

QRect GeometryOf(const QScreen* screen) { return screen ? screen->geometry() : QRect(); }

QRect AvailableGeometryOf(const QScreen* screen) {
  return screen ? screen->availableGeometry() : QRect();
}

// Goes by the centre of the top-level window, so a window across two screens belongs to the one
// under its centre. Null if the centre lies on no screen.
QScreen* ScreenUnderWindowOf(const QWidget& widget) {
  return QGuiApplication::screenAt(widget.window()->geometry().center());
}

}  // namespace

// Needs a QGuiApplication to exist already, as it connects to qGuiApp. Qt does not announce the
// screens that are already there, hence the loop.
ZXQtScreenHelper::ZXQtScreenHelper() {
  for (QScreen* screen : QGuiApplication::screens()) StartListen(screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, &ZXQtScreenHelper::StartListen);
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ZXQtScreenHelper::OnScreenRemoved);
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this,
          &ZXQtScreenHelper::OnPrimaryScreenChanged);
}

ZXQtScreenHelper::~ZXQtScreenHelper() = default;

ZXQtScreenHelper* ZXQtScreenHelper::GetInstance() {
  static base::ScopeSingleton<ZXQtScreenHelper> instance;
  return instance.Get();
}

QScreen* ZXQtScreenHelper::CurrentScreen() {
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  return screen ? screen : QGuiApplication::primaryScreen();
}

// Prefers the screen whose top left corner is at (0, 0), and falls back on Qt's choice if none
// lies there.
QScreen* ZXQtScreenHelper::PrimaryScreen() {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->geometry().topLeft().isNull()) return screen;
  }
  return QGuiApplication::primaryScreen();
}

QRect ZXQtScreenHelper::GetCurrentScreenRect() { return GeometryOf(CurrentScreen()); }

QRect ZXQtScreenHelper::GetCurrentScreenAvailableRect() {
  return AvailableGeometryOf(CurrentScreen());
}

QRect ZXQtScreenHelper::GetPrimaryScreenRect() { return GeometryOf(PrimaryScreen()); }

QRect ZXQtScreenHelper::GetPrimaryScreenAvailableRect() {
  return AvailableGeometryOf(PrimaryScreen());
}

QScreen* ZXQtScreenHelper::GetPointNearestScreen(const QPoint& point) {
  if (QScreen* screen = QGuiApplication::screenAt(point)) return screen;
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return nullptr;
  // Measures to the centre, not the edge: a point 100 pixels beyond the side of a screen 4000 wide
  // counts as about 2100 away, so a smaller screen nearby may win.
  return std::ranges::min(screens, {}, [&point](const QScreen* screen) {
    const QPointF distance = QPointF(screen->geometry().center()) - QPointF(point);
    return std::hypot(distance.x(), distance.y());
  });
}

void ZXQtScreenHelper::AddDelegate(ZXQtScreenDelegate* delegate) {
  // Ignores null and a delegate already present, so that one added twice is told once and one
  // removal is enough.
  if (delegate && !delegates_.FindIf(std::bind_front(std::equal_to(), delegate))) {
    delegates_.Add(delegate);
  }
}

void ZXQtScreenHelper::RemoveDelegate(ZXQtScreenDelegate* delegate) {
  delegates_.RemoveIf(std::bind_front(std::equal_to(), delegate));
}

// A window whose centre is on no screen gets 1.0 too, because CustomScaleFactor sees an empty
// geometry for a null screen.
double ZXQtScreenHelper::GetDpi(const QWidget* widget) const {
  return custom_scale_mode_ && widget ? CustomScaleFactor(ScreenUnderWindowOf(*widget)) : 1.0;
}

double ZXQtScreenHelper::GetScreenScale(const QWidget* widget) const {
  if (!widget) return 1.0;
  const QScreen* screen = ScreenUnderWindowOf(*widget);
  if (!screen) screen = widget->window()->screen();
  if (custom_scale_mode_) return CustomScaleFactor(screen);
  return screen ? screen->devicePixelRatio() : 1.0;
}

double ZXQtScreenHelper::CustomScaleFactor(const QScreen* screen) {
  const QSize size = GeometryOf(screen).size();
  // Covers a null screen as well, and keeps the factor from becoming zero.
  if (size.isEmpty()) return 1.0;
  // A landscape screen of 2560 by 1440 gives 1440 / 1080, about 1.33.
  const bool landscape = size.width() > size.height();
  return landscape ? size.height() / kUnitScaleResolution.height()
                   : size.width() / kUnitScaleResolution.width();
}

void ZXQtScreenHelper::StartListen(QScreen* screen) {
  const auto report_scale = [this, screen] {
    OnScaleChanged(screen, 1.0, screen->devicePixelRatio());
  };
  // The custom factor depends on the resolution, so a new geometry reports the scale too, and does
  // so first. A screen that merely moves also comes through here.
  connect(screen, &QScreen::geometryChanged, this, [=, this](const QRect& geometry) {
    report_scale();
    OnResolutionChanged(screen, geometry.width(), geometry.height());
  });
  connect(screen, &QScreen::logicalDotsPerInchChanged, this, report_scale);
  connect(screen, &QScreen::physicalDotsPerInchChanged, this, report_scale);
}

// Without a named signal or slot this drops every connection from the screen to this object, the
// lambdas' included, as they were made with it as context.
void ZXQtScreenHelper::StopListen(QScreen* screen) { disconnect(screen, nullptr, this, nullptr); }

void ZXQtScreenHelper::OnScaleChanged(QScreen* screen, double old_scale, double new_scale) {
  // In custom mode the ratio passed in does not count, and delegates get the same factor twice.
  if (custom_scale_mode_) old_scale = new_scale = CustomScaleFactor(screen);
  delegates_.ForEach([&](ZXQtScreenDelegate* delegate) {
    if (delegate->CurrenScreen() == screen) delegate->OnScaleChanged(old_scale, new_scale);
  });
}

void ZXQtScreenHelper::OnResolutionChanged(QScreen* screen, int width, int height) {
  delegates_.ForEach([&](ZXQtScreenDelegate* delegate) {
    if (delegate->CurrenScreen() == screen) delegate->OnResolutionChanged(width, height);
  });
}

void ZXQtScreenHelper::OnScreenRemoved(QScreen* screen) {
  StopListen(screen);
  delegates_.ForEach([&](ZXQtScreenDelegate* delegate) { delegate->OnScreenRemoved(screen); });
}

// The flag tells each delegate whether the new primary screen is the one it is on.
void ZXQtScreenHelper::OnPrimaryScreenChanged(QScreen* screen) {
  delegates_.ForEach([&](ZXQtScreenDelegate* delegate) {
    delegate->OnPrimaryScreenChanged(screen, delegate->CurrenScreen() == screen);
  });
}

}  // namespace zxui
