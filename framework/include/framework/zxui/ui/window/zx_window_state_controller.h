#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/zxui/foundation/graphics/shape/zx_shape.h"
#include "framework/zxui/ui/window/zx_window_manager.h"

namespace zxui {

class WindowNewGen;
struct WindowStateControllerContext;
enum class WindowAttribute : int32_t;

// Commands a new-generation window and mirrors its state; give it to the window in `WindowArgs`.
// Attributes may be set at any time: they are recorded, follow their bound values, and are applied
// to every window that the controller comes to serve. Commands need a window. GUI thread only.
//
//   auto controller = CreateSharedZXWindowStateController();
//   controller->SetTitle("Notes");
//   controller->Resize(ZXDSize(480, 320));
//   ZXWindow({.state_controller = controller}, [=] { ... });
class WindowStateController : public ZXContextObject {
 public:
  // The interceptor answers true to keep the window open. Its argument says whether the request
  // came from the window system rather than from the program.
  explicit WindowStateController(std::function<bool(bool)> close_interceptor = nullptr);
  WindowStateController(const WindowStateController&) = delete;
  WindowStateController& operator=(const WindowStateController&) = delete;

  void Show();
  void Hide();
  void Close();
  void BringToTop();
  void Activate();
  void Minimize();
  void Maximize();
  void FullScreen();
  void ShowNormal();
  // Shrinks the window to its content. To have it grow as well, use `SetAutoFitContent`.
  void FitContent();
  // Places the window within a rectangle on the screen.
  void Align(WindowAlignment alignment, const Rect& rect);

  void SetTitle(ZXValue<std::string> title);
  void EnableMinimizeButton(ZXValue<bool> enabled);
  void EnableMaximizeButton(ZXValue<bool> enabled);
  void EnableCloseButton(ZXValue<bool> enabled);
  void SetFullSizeContent(ZXValue<bool> full_size);
  // The window's size follows that of its content.
  void SetAutoFitContent(ZXValue<bool> auto_fit);
  void SetResizable(ZXValue<bool> resizable);
  // The shape is a rectangle, or one with the same radius at each corner.
  void SetBackground(ZXValue<Color> color, ZXValue<Shape> shape = Shape::Rectangle(),
                     ZXValue<Dp> border_width = 0, ZXValue<Color> border_color = Color::Black());
  // The shadow is drawn in a transparent margin around the content: each edge of `margin` is the
  // room on that side.
  void SetWindowShadow(ZXValue<Dp> elevation, ZXValue<Color> color, ZXValue<Rect> margin);
  // An unspecified dimension is not limited.
  void SetSizeRange(ZXValue<ZXDSize> min, ZXValue<ZXDSize> max);
  // An unspecified dimension stays as it is; in a new window the content decides it.
  void Resize(const ZXDSize& size);
  void Move(const Point& point);
  // Two-way forms: the callback hears of every change, the user's included, for as long as the
  // window lives. Without a callback they do nothing.
  void Resize(ZXValue<ZXDSize> size, std::function<void(ZXDSize)> on_resized);
  void Move(ZXValue<Point> point, std::function<void(Point)> on_moved);

  // The window's last known state. These values change for as long as the controller lives.
  ZXValue<std::string> Title() const;
  ZXValue<bool> HasMinimizeButton() const;
  ZXValue<bool> HasMaxmizeButton() const;
  ZXValue<bool> HasCloseButton() const;
  ZXValue<bool> IsFullSizeContent() const;
  ZXValue<Color> BackgroundColor() const;
  ZXValue<ZXDSize> Size() const;
  ZXValue<ZXDSize> MinSize() const;
  ZXValue<ZXDSize> MaxSize() const;
  ZXValue<bool> IsAutoFitContent() const;
  ZXValue<bool> IsResizable() const;
  ZXValue<Point> Position() const;
  ZXValue<bool> IsVisible() const;
  // `WindowStateBits`.
  ZXValue<int> WindowStates() const;
  ZXValue<bool> IsMinimized() const { return HasState(WindowStateBits::kMinimized); }
  ZXValue<bool> IsMaximized() const { return HasState(WindowStateBits::kMaximized); }
  ZXValue<bool> IsFullScreen() const { return HasState(WindowStateBits::kFullScreen); }
  ZXValue<bool> IsActive() const { return HasState(WindowStateBits::kActive); }
  // 0 while there is no window.
  WindowManager::Handle WindowHandle() const;

 private:
  friend class WindowNewGen;

  WindowStateControllerContext& context() const;
  ZXValue<bool> HasState(int bit) const;
  void UpdateAttribute(WindowAttribute attribute, ZXObservableObject value);
  void ListenToWindow(int64_t id, std::function<void(const Variant&)> listener);

  // For the window view. The controller serves one at a time.
  void Bind(WindowNewGen* window);
  void Unbind();
  bool IsBoundTo(const WindowNewGen* window) const;
  bool ShouldInterceptClose(bool spontaneous) const;
  void OnWindowHandleChanged();
  void OnMoved(const Point& position);
  void OnResized(const ZXDSize& size);
  void OnStateChanged(int states);
  void OnVisibilityChanged(bool visible);
  void OnFocusChanged(bool focused);
};

}  // namespace zxui

std::shared_ptr<zxui::WindowStateController> CreateSharedZXWindowStateController(
    std::function<bool(bool)> close_interceptor = nullptr);
