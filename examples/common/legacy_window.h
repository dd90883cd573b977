#pragma once

#include <functional>

#include <QWidget>

#include "framework/zxui/platform/Qt/zx_qt_navigable.h"

// The least that a host provides to show a legacy entry: a top-level widget, here with the system's
// own frame, that does what the entry's `ZXWindow` asks of it. It deletes itself once it is closed.
class LegacyWindow : public QWidget, public zxui::ZXQtNavigable {
 public:
  // Takes ownership of `view_root`.
  explicit LegacyWindow(zxui::ZXQtViewRoot* view_root, QWidget* parent = nullptr);
  ~LegacyWindow() override { WillDestroy(); }

  // Shows the window, in the state that the entry has asked for so far.
  void Open();

  // A host tells the entry's module here that its page is gone.
  std::function<void()> on_closed;

  // ZXQtNavigable. The frame lies outside the widget, and does the moving and the resizing.
  void SetWindowMovableByDrag(bool) override {}
  int ShadowWidth() const override { return 0; }
  int ShadowHeight() const override { return 0; }
  QMargins ShadowMargin() const override { return {}; }
  void ResizeWindow(const unsigned& width, const unsigned& height) override;
  void MoveWindowTo(int x, int y) override { setGeometry({QPoint(x, y), size()}); }
  QSize WindowSize() const override { return size(); }
  QPoint WindowPosition() const override { return geometry().topLeft(); }
  void SetWindowResizable(bool resizable) override { resizable_ = resizable; }
  QWidget* ParentWindow() const override { return parentWidget(); }
  bool IsWindowResizable() const override { return resizable_; }
  void SetWindowUseNativeState(bool, bool) override {}
  // Before the window is shown, the default position is only computed.
  void FixWindowPosition(QPoint position) override { MoveWindowTo(position.x(), position.y()); }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void HandleWindowEvent(zxui::ZXQTWindowEvent& event);
  void ApplyTitleStyle(const Variant& style);

  bool resizable_ = true;
};
