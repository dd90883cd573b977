/*
 * Keeps a window's initial size, position and state, together with the callbacks that connect its
 * user to the window. Requests travel through the installed requester, while state changes and
 * close attempts come back through the other two callbacks. Everything lives in one context
 * object, which the constructors create before filling it through Overwrite. The callbacks are
 * single slots, so setting one replaces its predecessor and setting an empty function clears it.
 */
#include "framework/zxui/ui/window/zx_window_state.h"

#include "base/log.h"

namespace zxui {

struct WindowStateContext : ZXContext {
  WindowState::CloseInterceptor close_interceptor;
  std::function<void(WindowStateRequest)> requester;
  // Records what was asked for at construction or in Overwrite; requests made later do not change
  // it.
  WindowStateRequest init_state = WindowStateRequest::None;
  WindowPosition position;
  WindowSize size;
  std::function<void(WindowStateType)> state_changed;
};

// The other constructors end up here, filling in a default size, a default position or
// WindowStateRequest::None for whatever they do not take.
WindowState::WindowState(WindowSize size, WindowPosition position, WindowStateRequest init,
                         CloseInterceptor close_interceptor)
    : ZXContextObject(new WindowStateContext) {
  Overwrite(std::move(size), std::move(position), init, std::move(close_interceptor));
}

WindowState::WindowState(WindowPosition position, WindowStateRequest init,
                         CloseInterceptor close_interceptor)
    : WindowState(WindowSize(), std::move(position), init, std::move(close_interceptor)) {}

WindowState::WindowState(WindowSize size, WindowStateRequest init,
                         CloseInterceptor close_interceptor)
    : WindowState(std::move(size), WindowPosition(), init, std::move(close_interceptor)) {}

WindowState::WindowState(WindowStateRequest init, CloseInterceptor close_interceptor)
    : WindowState(WindowSize(), init, std::move(close_interceptor)) {}

WindowState::WindowState(CloseInterceptor close_interceptor)
    : WindowState(WindowStateRequest::None, std::move(close_interceptor)) {}

// Dereferences without a check, which holds because construction has already handed a context to
// the base class.
WindowStateContext& WindowState::context() const { return *GetContext<WindowStateContext>(); }

// Replaces the initial values and the close interceptor but keeps the requester and the state
// callback, so an already connected window stays connected.
void WindowState::Overwrite(WindowSize size, WindowPosition position, WindowStateRequest init,
                            CloseInterceptor close_interceptor) {
  context().size = std::move(size);
  context().position = std::move(position);
  context().init_state = init;
  SetCloseInterceptor(std::move(close_interceptor));
}

void WindowState::Request(WindowStateRequest request) {
  // The requester is copied before the call, so it may replace or clear itself while running. With
  // none installed the request is dropped, not queued for later.
  if (const auto requester = context().requester) requester(request);
}

// Sends the same ShowNormal request as ExitFullScreen; the two differ only in the trace line,
// which is written when a requester exists to receive the request.
void WindowState::Unmaximize() {
  if (context().requester) KLOG(kTrace) << "window state unmaximize.";
  Request(WindowStateRequest::ShowNormal);
}

void WindowState::ExitFullScreen() {
  if (context().requester) KLOG(kTrace) << "window state exit full screen.";
  Request(WindowStateRequest::ShowNormal);
}

void WindowState::SetCloseInterceptor(CloseInterceptor close_interceptor) {
  context().close_interceptor = std::move(close_interceptor);
}

void WindowState::SetWindowStateChangedNofity(std::function<void(WindowStateType)> callback) {
  context().state_changed = std::move(callback);
}

void WindowState::SetWindowStateRequester(std::function<void(WindowStateRequest)> requester) {
  context().requester = std::move(requester);
}

bool WindowState::ShouldInterceptClose(bool spontaneous) const {
  // Works on a copy, so the interceptor may install another one while it runs. Without an
  // interceptor the answer is false and the close is not held up.
  const CloseInterceptor interceptor = context().close_interceptor;
  return interceptor && interceptor(spontaneous);
}

void WindowState::WindowStateChangedNofify(WindowStateType state) const {
  // Copied for the same reason as the requester: the callback may replace itself during the call.
  if (const auto callback = context().state_changed) callback(state);
}

WindowStateRequest WindowState::InitState() const { return context().init_state; }

// Returns a reference into the context, so a later Overwrite changes what the caller sees; copy
// the value to keep it.
const WindowPosition& WindowState::Position() const { return context().position; }

const WindowSize& WindowState::Size() const { return context().size; }

}  // namespace zxui

using namespace zxui;

// This and the overloads below forward to the constructor with the same parameters, so the
// defaults for omitted values are decided there.
std::shared_ptr<WindowState> CreateZXSharedWindowState(
    WindowSize size, WindowPosition position, WindowStateRequest init,
    WindowState::CloseInterceptor close_interceptor) {
  return std::make_shared<WindowState>(std::move(size), std::move(position), init,
                                       std::move(close_interceptor));
}

std::shared_ptr<WindowState> CreateZXSharedWindowState(
    WindowPosition position, WindowStateRequest init,
    WindowState::CloseInterceptor close_interceptor) {
  return std::make_shared<WindowState>(std::move(position), init, std::move(close_interceptor));
}

std::shared_ptr<WindowState> CreateZXSharedWindowState(
    WindowSize size, WindowStateRequest init, WindowState::CloseInterceptor close_interceptor) {
  return std::make_shared<WindowState>(std::move(size), init, std::move(close_interceptor));
}

std::shared_ptr<WindowState> CreateZXSharedWindowState(
    WindowStateRequest init, WindowState::CloseInterceptor close_interceptor) {
  return std::make_shared<WindowState>(init, std::move(close_interceptor));
}

std::shared_ptr<WindowState> CreateZXSharedWindowState(
    WindowState::CloseInterceptor close_interceptor) {
  return std::make_shared<WindowState>(std::move(close_interceptor));
}
