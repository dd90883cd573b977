#pragma once

class QScreen;

namespace zxui {

// Hears about screen changes from ZXQtScreenHelper. Remove a delegate before destroying it.
class ZXQtScreenDelegate {
 public:
  virtual ~ZXQtScreenDelegate() = default;

  // The scale of the delegate's screen changed. The first value is 1.0, or the new scale in
  // custom scale mode; the view root takes it as its density.
  virtual void OnScaleChanged(double old_scale, double new_scale) = 0;
  // The geometry of the delegate's screen changed.
  virtual void OnResolutionChanged(int width, int height) = 0;
  // The screen that the delegate is on now; asked at every change.
  virtual QScreen* CurrenScreen() const = 0;
  virtual void OnScreenRemoved(QScreen* screen) = 0;
  virtual void OnPrimaryScreenChanged(QScreen* screen, bool current_on_primary) = 0;
};

}  // namespace zxui
