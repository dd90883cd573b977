#pragma once

#include <optional>
#include <string>

#include "base/variant.h"
#include "framework/zxui/ui/window/zx_window_values.h"

namespace zxui {

// The bits of a new-generation window's state; none for a normal window in the background.
struct WindowStateBits {
  static constexpr int kMinimized = 1;
  static constexpr int kMaximized = 2;
  static constexpr int kFullScreen = 4;
  static constexpr int kActive = 8;
};

// The platform's side of new-generation windows, which are addressed by handle; 0 is no window.
// While a window is out of reach, commands do nothing, attributes wait for it, and queries have no
// answer. Sizes and positions are in pixels and those of the content, without the shadow margin.
// Clients use a `WindowStateController`. GUI thread only.
class WindowManager {
 public:
  using Handle = unsigned int;

  virtual ~WindowManager() = default;

  virtual void Show(Handle handle) = 0;
  virtual void Hide(Handle handle) = 0;
  virtual void Close(Handle handle) = 0;
  virtual void BringToTop(Handle handle) = 0;
  virtual void Activate(Handle handle) = 0;
  virtual void Minimize(Handle handle) = 0;
  virtual void Maximize(Handle handle) = 0;
  virtual void FullScreen(Handle handle) = 0;
  virtual void ShowNormal(Handle handle) = 0;

  virtual void SetTitle(Handle handle, const std::string& title) = 0;
  virtual void SetHasMinimizeButton(Handle handle, bool has) = 0;
  virtual void SetHasMaximizeButton(Handle handle, bool has) = 0;
  virtual void SetHasCloseButton(Handle handle, bool has) = 0;
  virtual void SetFullSizeContent(Handle handle, bool full_size) = 0;
  virtual void SetBackgroundColor(Handle handle, Color color) = 0;
  // Takes the variant form of an `Outline`.
  virtual void SetBackgroundShape(Handle handle, Variant outline) = 0;
  virtual void SetShadowColor(Handle handle, Color color) = 0;
  virtual void SetShadowElevation(Handle handle, double elevation) = 0;
  // Each edge of `margin` is the room on that side.
  virtual void SetShadowMargin(Handle handle, const Rect& margin) = 0;
  virtual void SetBorderColor(Handle handle, Color color) = 0;
  virtual void SetBorderWidth(Handle handle, double width) = 0;

  virtual void SetMinSize(Handle handle, const ZXPSize& size) = 0;
  virtual void SetMaxSize(Handle handle, const ZXPSize& size) = 0;
  virtual void Resize(Handle handle, const ZXPSize& size) = 0;
  virtual void FitContent(Handle handle) = 0;
  virtual void SetAutoFitContent(Handle handle, bool auto_fit) = 0;
  virtual void SetResizable(Handle handle, bool resizable) = 0;
  virtual void Move(Handle handle, const Point& position) = 0;
  virtual void Align(Handle handle, WindowAlignment alignment, const Rect& rect) = 0;

  // `WindowStateBits`.
  virtual std::optional<int> GetStates(Handle handle) const = 0;
  virtual std::optional<bool> IsVisible(Handle handle) const = 0;
  virtual std::optional<bool> IsFocused(Handle handle) const = 0;
  virtual std::optional<std::string> GetTitle(Handle handle) const = 0;
  virtual std::optional<bool> HasMinimizeButton(Handle handle) const = 0;
  virtual std::optional<bool> HasMaximizeButton(Handle handle) const = 0;
  virtual std::optional<bool> HasCloseButton(Handle handle) const = 0;
  virtual std::optional<bool> IsFullSizeContent(Handle handle) const = 0;
  virtual std::optional<Color> GetBackgroundColor(Handle handle) const = 0;
  virtual std::optional<ZXPSize> GetSize(Handle handle) const = 0;
  virtual std::optional<ZXPSize> GetMinSize(Handle handle) const = 0;
  virtual std::optional<ZXPSize> GetMaxSize(Handle handle) const = 0;
  virtual std::optional<bool> IsAutoFitContent(Handle handle) const = 0;
  virtual std::optional<bool> IsResizable(Handle handle) const = 0;
  virtual std::optional<Point> GetPosition(Handle handle) const = 0;
};

// The platform layer defines it.
WindowManager& PlatformWindowManager();

}  // namespace zxui
