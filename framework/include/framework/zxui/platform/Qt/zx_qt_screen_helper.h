#pragma once

#include <QObject>
#include <QRect>

#include "base/observer_list.h"
#include "framework/zxui/platform/Qt/zx_qt_screen_delegate.h"

class QScreen;
class QWidget;

namespace zxui {

// The process-wide source of screen facts, which also fans screen changes out to delegates.
// GUI thread only.
class ZXQtScreenHelper : public QObject {
 public:
  ZXQtScreenHelper();
  ~ZXQtScreenHelper() override;

  static ZXQtScreenHelper* GetInstance();

  // The screen under the cursor, else Qt's primary screen.
  static QScreen* CurrentScreen();
  // The screen at the origin of the virtual desktop, else Qt's primary screen.
  static QScreen* PrimaryScreen();
  // The rectangles of those two screens; null without a screen.
  static QRect GetCurrentScreenRect();
  static QRect GetCurrentScreenAvailableRect();
  static QRect GetPrimaryScreenRect();
  static QRect GetPrimaryScreenAvailableRect();
  // The screen that contains the point, else the one whose centre is nearest.
  static QScreen* GetPointNearestScreen(const QPoint& point);

  // A delegate is held once and not owned.
  void AddDelegate(ZXQtScreenDelegate* delegate);
  void RemoveDelegate(ZXQtScreenDelegate* delegate);

  // In custom scale mode a screen's scale follows from its resolution (1920 x 1080 is 1.0) and not
  // from its device pixel ratio. Delegates are not told about the switch.
  void SetCustomScaleMode(bool enabled) { custom_scale_mode_ = enabled; }
  // The density factor of the widget's screen (not dots per inch): 1.0 outside custom scale mode.
  double GetDpi(const QWidget* widget) const;
  // The scale of the widget's screen.
  double GetScreenScale(const QWidget* widget) const;

  // Tells the delegates on `screen` about its new scale.
  void OnScaleChanged(QScreen* screen, double old_scale, double new_scale);

 private:
  static double CustomScaleFactor(const QScreen* screen);
  void StartListen(QScreen* screen);
  void StopListen(QScreen* screen);
  void OnResolutionChanged(QScreen* screen, int width, int height);
  void OnScreenRemoved(QScreen* screen);
  void OnPrimaryScreenChanged(QScreen* screen);

  bool custom_scale_mode_ = false;
  base::ObserverList<ZXQtScreenDelegate*> delegates_;
};

}  // namespace zxui
