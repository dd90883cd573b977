#pragma once

#include <optional>

#include <QMargins>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

namespace zxui {

class ZXQtDraggableArea;

// Makes a frameless window behave like a framed one: the user resizes it from a band along the edge
// of its content and moves it by its draggable areas, under any window manager or none, and when it
// is maximized its content fills the work area. The window has a layout, whose margins this sets,
// and outlives its helper.
class ZXQtWindowStyleHelper : public QObject {
 public:
  struct Button {
    const char* property;
    Qt::WindowType hint;
  };
  static constexpr Button kMinimizeButton{"zxui_has_Minimize", Qt::WindowMinimizeButtonHint};
  static constexpr Button kMaximizeButton{"zxui_has_Maximize", Qt::WindowMaximizeButtonHint};
  static constexpr Button kCloseButton{"zxui_has_Close", Qt::WindowCloseButtonHint};

  explicit ZXQtWindowStyleHelper(QWidget* widget);

  // Kept in a dynamic property of the window, for its owner to read; true until it is set.
  bool HasButton(const Button& button) const;
  void SetHasButton(const Button& button, bool has);
  bool IsWindowResizable() const { return resizable_; }
  void SetWindowResizable(bool resizable);

  void SetShadowMargin(const QMargins& margin);
  const QMargins& shadow_margin() const { return shadow_margin_; }
  // None while the window is maximized or full screen.
  QMargins CurrentShadowMargin() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetFlagBeforeCreation(Qt::WindowType flag, bool on);
  bool HitsEdges(const QPoint& point, Qt::Edges edges) const;
  Qt::Edges ResizeEdgesAt(const QPoint& point) const;
  void UpdateCursor(Qt::Edges edges);

  // Each answers whether the event is used up.
  bool HandleWindowPress(const QMouseEvent& event);
  bool HandleWindowMove(const QMouseEvent& event);
  bool HandleAreaPress(ZXQtDraggableArea& area, const QMouseEvent& event);
  void FollowPointer(const QMouseEvent& event);
  QRect ResizedGeometry(const QPoint& moved) const;
  QSize SizeToKeep() const;

  QWidget* const widget_;
  QMargins shadow_margin_;
  bool resizable_ = true;
  bool cursor_overridden_ = false;
  QPointer<QWidget> pressed_draggable_area_;
  // Where the left button went down on that area, on the screen.
  QPoint press_on_screen_;

  // A move or a resize that the user makes with the left button, from where it went down.
  struct Drag {
    Qt::Edges edges;  // None for a move.
    QPoint press_on_screen;
    QPoint position;
    QRect geometry;
  };
  std::optional<Drag> drag_;
};

}  // namespace zxui
