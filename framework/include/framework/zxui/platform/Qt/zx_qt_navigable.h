#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>

#include "framework/zxui/platform/Qt/zx_qt_view_root.h"

namespace zxui {

// Sizes and places a top-level window by the content and the window attributes of the view root in
// it. A window class derives from this as well as from its widget, implements the operations below,
// and passes on every `ZXQTViewRootEvent` that it receives. Its sizes and positions are those of
// the content, which lies inside the shadow margin. GUI thread only.
class ZXQtNavigable {
 public:
  virtual ~ZXQtNavigable();

  virtual void SetWindowMovableByDrag(bool movable) = 0;
  // Both sides together.
  virtual int ShadowWidth() const = 0;
  virtual int ShadowHeight() const = 0;
  virtual QMargins ShadowMargin() const = 0;
  virtual void ResizeWindow(const unsigned& width, const unsigned& height) = 0;
  virtual void MoveWindowTo(int x, int y) = 0;
  virtual QSize WindowSize() const = 0;
  virtual QPoint WindowPosition() const = 0;
  virtual void SetWindowResizable(bool resizable) = 0;
  // The window to place this one against; may be null.
  virtual QWidget* ParentWindow() const = 0;
  virtual bool IsWindowResizable() const = 0;
  // Called before the resizability of a window with `WindowFlag::kUseNativeState` changes.
  virtual void SetWindowUseNativeState(bool use, bool resizable) = 0;
  // Told the position that an adjustment arrived at.
  virtual void FixWindowPosition(QPoint position);

  // Refused while another view root is attached. The window does not come to own it this way.
  void SetZXViewRoot(ZXQtViewRoot* view_root);
  // Detaches it; the next one gets an initial placement again.
  void ResetZXViewRoot();
  // Null once it has been destroyed.
  ZXQtViewRoot* GetZXViewRoot() const { return view_root_; }
  // Tears the view tree down; call it first thing in the window's destructor.
  void WillDestroy();

  void HandleViewRootEvent(ZXQTViewRootEvent* event, QWidget* window);
  // Applies the content's size and the size limits, then adjusts the position.
  void AdjustWindowSize(QWidget* window);
  // Without `force`, a window with the default or a one-shot position is placed only once.
  // `clamp_into_screen` keeps an aligned window on the nearest screen.
  void AdjustWindowPosition(QWidget* window, bool force, bool clamp_into_screen);

  // What an aligned window is aligned in: `custom_rect`, a showing parent, or a screen.
  QRect MakeAlignedRect(bool use_system_ui_area, bool use_screen_coordinates,
                        bool show_on_primary_screen, const QRect& custom_rect) const;
  // These move the window and return its new position.
  QPoint MoveWithAlignment(QWidget* window, Qt::Alignment alignment, const QRect& rect,
                           const QPoint& offset);
  QPoint MoveByAbsoluteOffset(QWidget* window, const QPoint& offset, bool use_system_ui_area,
                              bool use_screen_coordinates, bool show_on_primary_screen);

 protected:
  virtual void OnWindowPositionAdjusted(const QPoint& old_position, const QPoint& new_position);

 private:
  QSize ChooseContentSize();
  void ApplySizeLimits(QWidget* window, const QSize& content_size);
  QPoint MoveToAlignedPosition(QWidget* window, bool clamp_into_screen);
  QPoint CalcAlignedPosition(QWidget* window, Qt::Alignment alignment, const QRect& rect,
                             const QPoint& offset) const;
  QPoint ClampAlignedPositionIntoScreen(QWidget* window, const QPoint& position) const;
  double CurrentDevicePixelRatio(QWidget* window) const;
  void ForceSyncNativeWindowGeometry(QWidget* window, const QPoint& position);
  QSize ShadowExtents() const { return {ShadowWidth(), ShadowHeight()}; }
  // A window fitted before the window manager framed it is fitted again, once, as the frame shows.
  void RefitWhenFramed(QWidget* window);
  void FitFrameIntoScreen(QWidget* window);

  bool initial_position_pending_ = true;
  double last_device_pixel_ratio_ = 0;
  bool syncing_native_geometry_ = false;
  bool refit_pending_ = false;
  QPointer<ZXQtViewRoot> view_root_;
};

}  // namespace zxui
