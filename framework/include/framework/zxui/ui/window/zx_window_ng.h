#pragma once

#include <functional>
#include <memory>

#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/window/zx_window_state_controller.h"

namespace zxui {

// What a new-generation window is made with; all of it is optional.
struct WindowArgs {
  std::shared_ptr<WindowStateController> state_controller = nullptr;
  // Told whether the close came from the window system.
  std::function<void(bool)> on_close = nullptr;
  std::function<void(ZXDSize)> on_resized = nullptr;
  std::function<void(Point)> on_moved = nullptr;
  // `WindowStateBits`.
  std::function<void(int)> on_state_changed = nullptr;
  // A press on another window of the application, in screen coordinates.
  std::function<void(Point)> on_touch_outside = nullptr;
  std::function<void(bool)> on_focus_changed = nullptr;
  std::function<void(bool)> on_visibility_changed = nullptr;
  // A `Shadow` in it becomes the shadow of the window.
  Modifier modifier = {};
  ZXEnvironmentObject environment = {};
};

// The view that stands for the window of a new-generation entry. While it is mounted its controller
// commands that window, unless it lies inside another such view that has a controller.
class WindowNewGen : public ContentableConcreteView {
 public:
  WindowNewGen(WindowArgs&& args, std::function<void()> content, ModifierObject&& modifier,
               ZXObservableObject shadow);

  // 0 until the view is in a platform window.
  WindowManager::Handle window_handle() const { return window_handle_; }

 protected:
  void OnCreate() override;
  void OnMount() override;
  void OnUnmount() override;

 private:
  void SetupOnWindowHandleChanged();
  void SetupOnWindowWillClose();
  // Hands what `read` makes of an event to the client's callback, then to the controller.
  template <typename T, typename Read, typename Notification>
  void Relay(int64_t id, Read read, const std::function<void(T)>& callback,
             Notification notification);
  bool HasBoundController() const;

  // Its modifier and environment are spent.
  WindowArgs args_;
  WindowManager::Handle window_handle_ = 0;
};

}  // namespace zxui

// The outermost view of an entry that is declared with `NGWindow()`.
zxui::View& ZXWindow(zxui::WindowArgs args, std::function<void()> content);
