#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/ui/window/zx_window_modifier.h"
#include "framework/zxui/ui/window/zx_window_state.h"

namespace zxui {

// The view that stands for the window of a legacy entry. The host application owns that window:
// this view describes it through its modifier and its `WindowState`, and reports what happens to
// it. Each `On...` call adds one more handler, which lives as long as the view.
class Window : public ContentableConcreteView {
 public:
  // Makes a state of its own when it is given none.
  Window(std::shared_ptr<WindowState> state, ModifierObject&& modifier,
         std::function<void()> content, ZXEnvironmentObject environment);

  Window& OnBackRequest(std::function<void()> callback);
  Window& OnWindowHide(std::function<void()> callback);
  Window& OnWindowMiniaturized(std::function<void()> callback);
  Window& OnWindowWillMiniaturize(std::function<void()> callback);
  Window& OnWindowDeminiaturized(std::function<void()> callback);
  Window& OnWindowMaximized(std::function<void()> callback);
  Window& OnWindowEnterFullScreen(std::function<void()> callback);
  Window& OnWindowActivate(std::function<void()> callback);
  Window& OnWindowDeactivate(std::function<void()> callback);
  Window& OnWindowDidBecomeKey(std::function<void()> callback);
  Window& OnWindowDidResignKey(std::function<void()> callback);
  Window& OnWindowDidEnterMove(std::function<void()> callback);
  Window& OnWindowDidExitMove(std::function<void()> callback);

  // These are told whether the change came from the window system.
  Window& OnWindowClose(std::function<void(bool)> callback);
  Window& OnWindowWillMaximized(std::function<void(bool)> callback);
  Window& OnWindowWillUnMaximized(std::function<void(bool)> callback);
  Window& OnWindowDidUnMaximized(std::function<void(bool)> callback);
  Window& OnWindowWillEnterFullscreen(std::function<void(bool)> callback);
  Window& OnWindowDidEnterFullscreen(std::function<void(bool)> callback);
  Window& OnWindowWillLeaveFullscreen(std::function<void(bool)> callback);
  Window& OnWindowDidLeaveFullscreen(std::function<void(bool)> callback);
  Window& OnWindowResize(std::function<void(const ZXPSize&, bool)> callback);

  // Gets this view's rectangle in its parent.
  Window& OnWindowShow(std::function<void(const Rect&)> callback);
  // Gets the window's rectangle on the screen.
  Window& OnWindowMove(std::function<void(const Rect&)> callback);
  Window& OnWindowFocusChanged(std::function<void(bool)> callback);
  // Gets a map whose "extra" describes the change.
  Window& OnWindowScreenDidChange(std::function<void(const Variant&)> callback);
  // While there is such a handler, presses on the application's other windows stop at it.
  Window& OnTouchOutside(std::function<void(TouchOutsideEvent&)> callback);

 protected:
  void OnCreate() override;
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override;

 private:
  static WindowStateType EventID2WindowsStateType(uint64_t id);

  // Calls `callback` with what each of the `readers` makes of the event's parameters.
  template <typename Callback, typename... Readers>
  Window& Subscribe(int64_t id, Callback callback, Readers... readers);
  void HandleStateEvent(const Variant& params);
  void ApplyWindowInitState();
  void ApplyWindowSize();
  void ApplyWindowPosition();

  const std::shared_ptr<WindowState> state_;
  const ZXMutableValue<WindowStateRequest> state_requests_;
};

}  // namespace zxui

// The outermost view of an entry that is not declared with `NGWindow()`.
zxui::Window& ZXWindow(zxui::WindowModifier&& modifier, std::function<void()> content,
                       std::shared_ptr<zxui::WindowState> state,
                       ZXEnvironmentObject environment = {});
// These two log when they are used outside such an entry, and build the window all the same.
zxui::Window& ZXWindow(zxui::WindowModifier&& modifier, std::function<void()> content,
                       ZXEnvironmentObject environment = {});
zxui::Window& ZXWindow(std::function<void()> content, ZXEnvironmentObject environment = {});
