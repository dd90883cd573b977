#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "framework/zxui/ui/window/zx_window_values.h"

namespace zxui {

struct WindowStateContext;

enum class WindowStateType : int32_t { Normal = 0, Minimized = 1, Maximized = 2, FullScreen = 4 };

// The client's handle on a legacy window: how it starts out, and commands for it. They reach the
// last window that was given this state, and do nothing when there is none. GUI thread only.
class WindowState : public ZXContextObject {
 public:
  // Answers true to keep the window open. `spontaneous` says that the request came from the window
  // system rather than from the program.
  using CloseInterceptor = std::function<bool(bool spontaneous)>;

  WindowState(WindowSize size, WindowPosition position,
              WindowStateRequest init = WindowStateRequest::None,
              CloseInterceptor close_interceptor = nullptr);
  explicit WindowState(WindowPosition position, WindowStateRequest init = WindowStateRequest::None,
                       CloseInterceptor close_interceptor = nullptr);
  explicit WindowState(WindowSize size, WindowStateRequest init = WindowStateRequest::None,
                       CloseInterceptor close_interceptor = nullptr);
  explicit WindowState(WindowStateRequest init, CloseInterceptor close_interceptor = nullptr);
  explicit WindowState(CloseInterceptor close_interceptor = nullptr);

  void Show() { Request(WindowStateRequest::Show); }
  void Hide() { Request(WindowStateRequest::Hide); }
  void Close() { Request(WindowStateRequest::Close); }
  void BringToTop() { Request(WindowStateRequest::BringToTop); }
  void Minimize() { Request(WindowStateRequest::Minimize); }
  void Unminimize() { Request(WindowStateRequest::Unminimize); }
  void Maximize() { Request(WindowStateRequest::Maximize); }
  void Unmaximize();
  void FullScreen() { Request(WindowStateRequest::FullScreen); }
  void ExitFullScreen();
  void ToggleFullScreen() { Request(WindowStateRequest::ToggleFullScreen); }

  void SetCloseInterceptor(CloseInterceptor close_interceptor);
  // The callback hears every state that the window reports.
  void SetWindowStateChangedNofity(std::function<void(WindowStateType)> callback);

 private:
  friend class Window;

  WindowStateContext& context() const;
  void Request(WindowStateRequest request);

  // For the window view.
  void SetWindowStateRequester(std::function<void(WindowStateRequest)> requester);
  bool ShouldInterceptClose(bool spontaneous) const;
  void WindowStateChangedNofify(WindowStateType state) const;
  WindowStateRequest InitState() const;
  const WindowPosition& Position() const;
  const WindowSize& Size() const;
  void Overwrite(WindowSize size, WindowPosition position, WindowStateRequest init,
                 CloseInterceptor close_interceptor);
};

}  // namespace zxui

// One for each constructor of `WindowState`.
std::shared_ptr<zxui::WindowState> CreateZXSharedWindowState(
    zxui::WindowSize size, zxui::WindowPosition position,
    zxui::WindowStateRequest init = zxui::WindowStateRequest::None,
    zxui::WindowState::CloseInterceptor close_interceptor = nullptr);
std::shared_ptr<zxui::WindowState> CreateZXSharedWindowState(
    zxui::WindowPosition position, zxui::WindowStateRequest init = zxui::WindowStateRequest::None,
    zxui::WindowState::CloseInterceptor close_interceptor = nullptr);
std::shared_ptr<zxui::WindowState> CreateZXSharedWindowState(
    zxui::WindowSize size, zxui::WindowStateRequest init = zxui::WindowStateRequest::None,
    zxui::WindowState::CloseInterceptor close_interceptor = nullptr);
std::shared_ptr<zxui::WindowState> CreateZXSharedWindowState(
    zxui::WindowStateRequest init, zxui::WindowState::CloseInterceptor close_interceptor = nullptr);
std::shared_ptr<zxui::WindowState> CreateZXSharedWindowState(
    zxui::WindowState::CloseInterceptor close_interceptor = nullptr);
