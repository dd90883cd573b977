#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QWidget>

#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"
#include "framework/zxui/foundation/graphics/paint/zx_color.h"
#include "framework/zxui/platform/Qt/zx_qt_navigable.h"

namespace zxui {

namespace ext {
enum class EntryWindowType : int32_t;
}

class ZXQtWindowBackground;
class ZXQtWindowStyleHelper;
struct ZXQtWindowLook;

// The frameless window of a new-generation entry. It draws its own background, border and shadow,
// the shadow in a transparent margin around the content, which sizes and positions here leave out.
// When it is closed it tells the module of `scheme` that the page is gone, and deletes itself. GUI
// thread only.
class ZXQtWindowHost : public QWidget, public ZXQtNavigable {
  Q_OBJECT

 public:
  // Takes ownership of `view_root`. The type of the window makes no difference here.
  ZXQtWindowHost(ext::EntryWindowType type, const std::string& scheme, int route_id,
                 ZXQtViewRoot* view_root, QWidget* parent = nullptr);
  ~ZXQtWindowHost() override;

  // The content's size. Where Qt has made the window a device pixel off the size it was last given,
  // as it may at a fractional scale, that is still the size given.
  QSize GetSize() const;
  // The window's own size, shadow and all, told the same way. A move or a drag takes this size
  // along, so that the window does not shrink by Qt's rounding at each one.
  QSize GetWindowSize() const;
  QSize GetMinSize() const;
  QSize GetMaxSize() const;
  QPoint GetPosition() const;
  // A dimension that is not a number is not limited.
  void SetWindowMinimumSize(const ZXPSize& size);
  void SetWindowMaximumSize(const ZXPSize& size);
  void SetAutoFitContent(bool auto_fit);
  bool IsAutoFitContent() const;

  void SetTitle(const std::string& title);
  void SetBackgroundColor(Color color);
  Color GetBackgroundColor() const;
  // Takes the variant form of an `Outline`, of which only the kind and the first radius count.
  void SetBackgroundShape(Variant outline);
  void SetBorderColor(Color color);
  void SetBorderWidth(double width);
  void SetShadowColor(Color color);
  void SetShadowElevation(double elevation);
  // Each edge of `margin` is the room on that side. The content stays as it is.
  void SetShadowMargin(const Rect& margin);

  // The window has no buttons of its own; these say which ones its content should show.
  void SetHasMinimizeButton(bool has);
  void SetHasMaximizeButton(bool has);
  void SetHasCloseButton(bool has);
  bool HasMinimizeButton() const;
  bool HasMaximizeButton() const;
  bool HasCloseButton() const;
  // There is no title bar for the content to extend under.
  void SetFullSizeContent(bool) {}
  bool IsFullSizeContent() const { return false; }

  // ZXQtNavigable. A maximized or full-screen window has no shadow margin.
  void SetWindowMovableByDrag(bool) override {}
  int ShadowWidth() const override { return ShadowMargin().left() + ShadowMargin().right(); }
  int ShadowHeight() const override { return ShadowMargin().top() + ShadowMargin().bottom(); }
  QMargins ShadowMargin() const override;
  void ResizeWindow(const unsigned& width, const unsigned& height) override;
  void MoveWindowTo(int x, int y) override;
  QSize WindowSize() const override { return GetSize(); }
  QPoint WindowPosition() const override { return GetPosition(); }
  void SetWindowResizable(bool resizable) override;
  QWidget* ParentWindow() const override { return parentWidget(); }
  bool IsWindowResizable() const override;
  void SetWindowUseNativeState(bool, bool) override {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  void SizeToContent();
  QSize LargestFittedSize() const;
  void SetContentSize(QSize size);
  void ApplySizeLimits();
  void SetWindowIcon();
  // Has the window repainted.
  ZXQtWindowLook& EditLook();

  const std::string scheme_;
  const int route_id_;
  const std::unique_ptr<ZXQtWindowBackground> background_;
  std::unique_ptr<ZXQtWindowStyleHelper> style_helper_;
  QSize asked_size_;  // Of the last `ResizeWindow`.
  QSize given_size_;  // Of the last resize that Qt was asked for, with the shadow margin.
  QSize min_content_size_{0, 0};
  QSize max_content_size_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

}  // namespace zxui
