/*
 * Implements the legacy window view and the ZXWindow functions that make it. As it is created, the
 * window binds the size, position and requested state from its WindowState to platform properties.
 * Platform events come back two ways: state changes and close requests go to the WindowState, and
 * the events that the application asks for go to its callbacks, through Subscribe or
 * OnTouchOutside. A window made in the wrong mode is reported but still made.
 */
#include "framework/zxui/ui/window/zx_window_legacy.h"

#include <utility>

#include "base/log.h"
#include "framework/zxui/foundation/resources/zx_configuration.h"
#include "framework/zxui/ui/window/zx_window_control.h"
#include "zxui/foundation/view/zx_stacked_children.h"
#include "zxui/ui/builder/zx_combine.h"
#include "zxui/ui/window/zx_window_support.h"

namespace zxui {
namespace {

// This and IsFocused are readers for Subscribe: each takes an event's parameters and gives one
// argument of the callback.
bool IsSpontaneous(const Variant& params) { return params.GetBoolean("spontaneous"); }

bool IsFocused(const Variant& params) { return params.GetBoolean("is_focused"); }

}  // namespace

// A null state is replaced by a new one, so a caller that has none to share can pass null.
Window::Window(std::shared_ptr<WindowState> state, ModifierObject&& modifier,
               std::function<void()> content, ZXEnvironmentObject environment)
    : ContentableConcreteView("system.window", std::move(modifier), std::move(content),
                              std::move(environment)),
      state_(state ? std::move(state) : CreateZXSharedWindowState()) {
  if (GetZXWindowControl()->CurrentMode() != WindowMode::Legacy) {
    ReportWrongWindowMode(
        "use Legacy Window in NewGen or Widget mode will be ambiguous, some of the feature will "
        "not work or work incorrectly, please make sure your ZX_ENTRY is not defined with "
        "NGWindow().");
  }
  // A request is a pulse, so that the same one can be made again.
  state_->SetWindowStateRequester(
      [window = AsWeak(), requests = state_requests_](WindowStateRequest request) {
        // With the value at None, a request is set and so announced, then taken back to None, and
        // the same request differs again next time. Once the window is gone, requests are dropped.
        if (window && requests.SetIfNotEqual(request)) requests.Set(WindowStateRequest::None);
      });
}

void Window::OnCreate() {
  // Running the base class's OnCreate can end this window's life, so the weak reference is checked
  // before any member is used.
  const auto self = AsWeak();
  ContentableConcreteView::OnCreate();
  if (!self) return;

  // The state decides whether a close is held back, and is asked at each attempt.
  InterceptClose(*this,
                 [this](bool spontaneous) { return state_->ShouldInterceptClose(spontaneous); });
  OnWindowEvent(*this, ViewEvent::kWindowStateChanged,
                [this](const Variant& params) { HandleStateEvent(params); });
  ApplyWindowInitState();
  ApplyWindowSize();
  ApplyWindowPosition();
  // Mapped from the configuration, so a later change of brightness reaches the window too.
  SetProperty("brightness", ZXGetConfiguration(this).Map([](const Configuration& configuration) {
    return configuration.brightness();
  }),
              /*notify_now=*/true);
}

void Window::ApplyWindowInitState() {
  // Set before the property is bound, so that the first value the platform gets is the initial
  // state and not the default.
  state_requests_.Set(state_->InitState());
  SetProperty("window_state_requests", state_requests_.AsValue(), /*notify_now=*/true);
}

void Window::ApplyWindowSize() {
  const auto& [size, min_size, max_size] = state_->Size();
  if (size) SetProperty("window_size", *size, /*notify_now=*/true);
  // A range needs both ends: with only one limit given, no range is sent.
  if (min_size && max_size) {
    SetProperty("window_size_range",
                internal::CombineInto<ZXClosedRange<ZXDSize>>(*min_size, *max_size),
                /*notify_now=*/true);
  }
}

void Window::ApplyWindowPosition() {
  const auto bind = [this](const char* key, const auto& field) {
    // A field that is not set leaves its property unbound, rather than sending an empty value.
    if (field) SetProperty(key, *field, /*notify_now=*/true);
  };
  const WindowPosition& position = state_->Position();
  // The strategy is a plain value, wrapped so that it passes through bind as the optional fields
  // do; it is sent in any case.
  bind("window_position_strategy",
       std::optional<ZXValue<WindowPositionStrategy>>(position.strategy));
  // The same point goes out under two keys, as offset and as position.
  bind("window_offset", position.point);
  bind("window_position", position.point);
  bind("window_alignment", position.alignment);
  bind("window_use_system_ui_area", position.use_system_ui_area);
  bind("window_use_screen_coordinates", position.use_screen_coordinates);
  bind("window_position_adjust_oneshot", position.adjust_oneshot);
  bind("window_show_on_primary_screen", position.show_on_primary_screen);
  bind("window_aligned_rect", position.aligned_rect);
}

MeasureResult Window::PerformMeasure(Measurables* children, const Constraints& constraints) {
  StackedChildren stack(*children, constraints);
  // Copied out first, because ToResult consumes the stack.
  const ZXPSize size(stack.width(), stack.height());
  return std::move(stack).ToResult(size.width, size.height);
}

// The kWindowStateChanged event names the actual change in event_id. Without parameters, or
// without that key, there is nothing to map, so the state is not told.
void Window::HandleStateEvent(const Variant& params) {
  if (params.IsNull()) {
    KLOG(kTrace) << "even_params is null !!!";
  } else if (!params.Has("event_id")) {
    KLOG(kTrace) << "event_id parameter is missing in event_params !!!";
  } else {
    state_->WindowStateChangedNofify(EventID2WindowsStateType(params.GetUint64("event_id")));
  }
}

WindowStateType Window::EventID2WindowsStateType(uint64_t id) {
  switch (id) {
    case ViewEvent::kWindowMiniaturized:
      return WindowStateType::Minimized;
    case ViewEvent::kWindowMaximized:
      return WindowStateType::Maximized;
    case ViewEvent::kWindowEnterFullScreen:
      return WindowStateType::FullScreen;
    case ViewEvent::kWindowDeminiaturized:
      return WindowStateType::Normal;
    default:
      // An unknown id is logged and still reaches the state, as Normal.
      KLOG(kTrace) << "window event_id [" << id << "] unexception.";
      return WindowStateType::Normal;
  }
}

// Registers a callback for one event and builds its arguments from the event's parameters, one
// reader for each, in order. OnWindowResize gives ZXPSize::From and IsSpontaneous, so its callback
// is called with ZXPSize::From(params) and IsSpontaneous(params). With no reader the callback gets
// no arguments. An empty callback registers nothing, and the window is returned either way for
// chaining.
template <typename Callback, typename... Readers>
Window& Window::Subscribe(int64_t id, Callback callback, Readers... readers) {
  if (!callback) return *this;
  OnWindowEvent(*this, id,
                [callback = std::move(callback), readers...](
                    [[maybe_unused]] const Variant& params) { callback(readers(params)...); });
  return *this;
}

Window& Window::OnBackRequest(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowBackRequest, std::move(callback));
}

Window& Window::OnWindowHide(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowHide, std::move(callback));
}

// Listens to the event itself, whereas the WindowState hears of such a change through
// kWindowStateChanged.
Window& Window::OnWindowMiniaturized(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowMiniaturized, std::move(callback));
}

Window& Window::OnWindowWillMiniaturize(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowWillMiniaturize, std::move(callback));
}

Window& Window::OnWindowDeminiaturized(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowDeminiaturized, std::move(callback));
}

Window& Window::OnWindowMaximized(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowMaximized, std::move(callback));
}

// A different event from kWindowDidEnterFullscreen, whose callback also gets the spontaneous flag.
Window& Window::OnWindowEnterFullScreen(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowEnterFullScreen, std::move(callback));
}

Window& Window::OnWindowActivate(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowActivate, std::move(callback));
}

Window& Window::OnWindowDeactivate(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowDeactivate, std::move(callback));
}

Window& Window::OnWindowDidBecomeKey(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowDidBecomeKey, std::move(callback));
}

Window& Window::OnWindowDidResignKey(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowDidResignKey, std::move(callback));
}

Window& Window::OnWindowDidEnterMove(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowDidEnterMove, std::move(callback));
}

Window& Window::OnWindowDidExitMove(std::function<void()> callback) {
  return Subscribe(ViewEvent::kWindowDidExitMove, std::move(callback));
}

Window& Window::OnWindowClose(std::function<void(bool)> callback) {
  return Subscribe(ViewEvent::kWindowClose, std::move(callback), &IsSpontaneous);
}

Window& Window::OnWindowWillMaximized(std::function<void(bool)> callback) {
  return Subscribe(ViewEvent::kWindowWillMaximized, std::move(callback), &IsSpontaneous);
}

Window& Window::OnWindowWillUnMaximized(std::function<void(bool)> callback) {
  return Subscribe(ViewEvent::kWindowWillUnMaximized, std::move(callback), &IsSpontaneous);
}

Window& Window::OnWindowDidUnMaximized(std::function<void(bool)> callback) {
  return Subscribe(ViewEvent::kWindowDidUnMaximized, std::move(callback), &IsSpontaneous);
}

Window& Window::OnWindowWillEnterFullscreen(std::function<void(bool)> callback) {
  return Subscribe(ViewEvent::kWindowWillEnterFullscreen, std::move(callback), &IsSpontaneous);
}

Window& Window::OnWindowDidEnterFullscreen(std::function<void(bool)> callback) {
  return Subscribe(ViewEvent::kWindowDidEnterFullscreen, std::move(callback), &IsSpontaneous);
}

Window& Window::OnWindowWillLeaveFullscreen(std::function<void(bool)> callback) {
  return Subscribe(ViewEvent::kWindowWillLeaveFullscreen, std::move(callback), &IsSpontaneous);
}

Window& Window::OnWindowDidLeaveFullscreen(std::function<void(bool)> callback) {
  return Subscribe(ViewEvent::kWindowDidLeaveFullscreen, std::move(callback), &IsSpontaneous);
}

Window& Window::OnWindowResize(std::function<void(const ZXPSize&, bool)> callback) {
  return Subscribe(ViewEvent::kWindowResize, std::move(callback), &ZXPSize::From, &IsSpontaneous);
}

Window& Window::OnWindowShow(std::function<void(const Rect&)> callback) {
  return Subscribe(ViewEvent::kWindowShow, std::move(callback), &Rect::From);
}

Window& Window::OnWindowMove(std::function<void(const Rect&)> callback) {
  return Subscribe(ViewEvent::kWindowMove, std::move(callback), &Rect::From);
}

Window& Window::OnWindowFocusChanged(std::function<void(bool)> callback) {
  return Subscribe(ViewEvent::kWindowFocusChanged, std::move(callback), &IsFocused);
}

Window& Window::OnWindowScreenDidChange(std::function<void(const Variant&)> callback) {
  // std::identity passes the parameters on whole, for the callback to read.
  return Subscribe(ViewEvent::kWindowScreenDidChange, std::move(callback), std::identity());
}

Window& Window::OnTouchOutside(std::function<void(TouchOutsideEvent&)> callback) {
  if (!callback) return *this;
  // Not through Subscribe, which has no way to give the platform an answer.
  OnEvent(ViewEvent::kWindowTouchOutside,
          [callback = std::move(callback)](View* window, const Variant* params, Variant* result) {
            // An event without parameters is read from a null Variant.
            TouchOutsideEvent event = TouchOutsideEvent::From(params ? *params : Variant(), window);
            callback(event);
            // Written after the callback, which may have asked to prevent the default; an answer
            // of false is written too.
            if (result) result->Set("prevent_default", event.IsPreventDefault());
          });
  return *this;
}

// Reports a mode that the ZXWindow overloads without a state do not fit, and says nothing in
// Legacy mode. The window is made all the same.
void CheckLegacyWindowMode() {
  if (const WindowMode mode = GetZXWindowControl()->CurrentMode(); mode == WindowMode::Widget) {
    ReportWrongWindowMode(
        "use ZXWindow in ZXWidget will be ambiguous, some of the feature will not work or work "
        "incorrectly, please use ZXWindow in ZXEntry ONLY.");
  } else if (mode == WindowMode::NewGen) {
    ReportWrongWindowMode(
        "NewGen mode doesn't support this ZXWindow overload. Try to replace it with: "
        "`ZXWindow(ZXWindowArgs, ZXContent)`.");
  }
}

}  // namespace zxui

using namespace zxui;

Window& ZXWindow(WindowModifier&& modifier, std::function<void()> content,
                 std::shared_ptr<WindowState> state, ZXEnvironmentObject environment) {
  // No mode check here, as the Window constructor makes its own.
  return ZXMake<Window>(std::move(state), std::move(modifier), std::move(content),
                        std::move(environment));
}

Window& ZXWindow(WindowModifier&& modifier, std::function<void()> content,
                 ZXEnvironmentObject environment) {
  CheckLegacyWindowMode();
  // The explicit null picks the overload that takes a state, and Window then makes its own.
  return ZXWindow(std::move(modifier), std::move(content), nullptr, std::move(environment));
}

Window& ZXWindow(std::function<void()> content, ZXEnvironmentObject environment) {
  // Goes through the overload without a state, so the mode is checked on this path too.
  return ZXWindow(WindowModifier(), std::move(content), std::move(environment));
}
