/*
 * Creates the view that stands for a platform window and links it to an optional
 * WindowStateController. ZXWindow lifts the shadows out of the modifier and makes the view;
 * OnCreate subscribes to window events, which go first to the callbacks in the arguments and then
 * to the controller. OnMount binds the controller and OnUnmount releases it, so events are
 * forwarded to the controller only in between. Callbacks may free the view, which is why several
 * methods hold a weak reference across them.
 */
#include "framework/zxui/ui/window/zx_window_ng.h"

#include <utility>

#include "framework/zxui/foundation/modifier/zx_layer_modifier_element.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/window/zx_window_control.h"
#include "zxui/ui/window/zx_window_support.h"

namespace zxui {
namespace {

// In the environment of the view whose controller commands the platform window.
struct WindowStub {
  // Compared with `this` in OnUnmount, so that a view removes its own stub and not one placed by
  // another window.
  const WindowNewGen* window;
};

// The flags must equal kShadowProperties exactly: a layer that sets a shadow together with some
// other property stays in the chain.
bool IsShadowElement(const ModifierElement* element) {
  const auto* layer = dynamic_cast<const SimpleLayerModifierElement*>(element);
  return layer && layer->layer_property_flags() == kShadowProperties;
}

// Takes the shadows out of the chain, as the platform window draws the first one itself.
ZXObservableObject ObtainShadow(ModifierObject& modifier) {
  ModifierObject::Elements shadows = modifier.ObtainElements(&IsShadowElement);
  // Without a shadow, the window still gets a property object, filled from default layer
  // properties.
  if (shadows.empty()) return RenderLayerProperties().ToVariant();
  // The unchecked cast relies on IsShadowElement having let only layer elements through. Shadows
  // after the first are destroyed on return.
  const std::shared_ptr<LayerModifierElement> shadow(
      static_cast<LayerModifierElement*>(shadows.front().release()));
  // The element has left the chain, so this hook refreshes its density after measuring. The
  // captured share also keeps the element alive for as long as the hook exists.
  modifier.Then(Modifier().OnMeasured([shadow](ZXPSize) { shadow->UpdateDensity(); }));
  return shadow->ObtainProperty();
}

}  // namespace

// The base class is initialized before args_, so the environment is moved out of args first and
// args_.environment must not be relied on later.
WindowNewGen::WindowNewGen(WindowArgs&& args, std::function<void()> content,
                           ModifierObject&& modifier, ZXObservableObject shadow)
    : ContentableConcreteView("system.window_new_gen", std::move(modifier), std::move(content),
                              std::move(args.environment)),
      args_(std::move(args)) {
  if (GetZXWindowControl()->CurrentMode() != WindowMode::NewGen) {
    ReportWrongWindowMode(
        "use New-Gen Window in Legacy or Widget mode will be ambiguous, some of the feature will "
        "not work or work incorrectly, please make sure your ZX_ENTRY is defined with NGWindow().");
  }
  SetProperty("window_shadow", std::move(shadow));
}

// A controller serves one window at a time, so holding one is not enough: it may be bound to
// another window or not yet bound.
bool WindowNewGen::HasBoundController() const {
  return args_.state_controller && args_.state_controller->IsBoundTo(this);
}

template <typename T, typename Read, typename Notification>
void WindowNewGen::Relay(int64_t id, Read read, const std::function<void(T)>& callback,
                         Notification notification) {
  // Passing nullptr as the notification marks an event the controller is not told about; such an
  // event is subscribed to only if there is a callback.
  constexpr bool kNotifies = !std::is_null_pointer_v<Notification>;
  if (!callback && !(kNotifies && args_.state_controller)) return;
  OnWindowEvent(*this, id, [=, this](const Variant& params) {
    // The callback may free this window. The weak reference is taken beforehand and tested first,
    // so that HasBoundController does not run on a dead object.
    const auto self = AsWeak();
    const T value = read(params);
    if (callback) callback(value);
    if constexpr (kNotifies) {
      if (self && HasBoundController()) std::invoke(notification, args_.state_controller, value);
    }
  });
}

void WindowNewGen::OnCreate() {
  // Creating the content can free the view, so nothing below may touch members until this
  // reference has been checked.
  const auto self = AsWeak();
  ContentableConcreteView::OnCreate();
  if (!self) return;
  if (args_.state_controller) {
    SetupOnWindowHandleChanged();
    SetupOnWindowWillClose();
  }

  using Controller = WindowStateController;
  const auto flag = [](const char* key) {
    return [key](const Variant& params) { return params.GetBoolean(key); };
  };
  // Show and hide share one callback; the event id alone decides whether it receives true or
  // false.
  const auto always = [](bool value) { return [value](const Variant&) { return value; }; };
  const auto states = [](const Variant& params) { return params.GetInt32("states"); };
  const auto size = [this](const Variant& params) {
    // The conversion needs the owner's density in scope: at two pixels per dp, 800 by 600 pixels
    // are reported as 400 by 300 dp.
    const Scope<Density> density(owner());
    return ZXDSize::From(ZXPSize::From(params));
  };
  Relay(ViewEvent::kWindowClose, flag("spontaneous"), args_.on_close, nullptr);
  Relay(ViewEvent::kWindowTouchOutside, &Point::From, args_.on_touch_outside, nullptr);
  Relay(ViewEvent::kWindowShow, always(true), args_.on_visibility_changed,
        &Controller::OnVisibilityChanged);
  Relay(ViewEvent::kWindowHide, always(false), args_.on_visibility_changed,
        &Controller::OnVisibilityChanged);
  Relay(ViewEvent::kWindowResize, size, args_.on_resized, &Controller::OnResized);
  Relay(ViewEvent::kWindowMove, &Point::From, args_.on_moved, &Controller::OnMoved);
  Relay(ViewEvent::kWindowStateChanged, states, args_.on_state_changed,
        &Controller::OnStateChanged);
  Relay(ViewEvent::kWindowFocusChanged, flag("focused"), args_.on_focus_changed,
        &Controller::OnFocusChanged);
}

void WindowNewGen::SetupOnWindowHandleChanged() {
  OnWindowEvent(*this, ViewEvent::kWindowHandleChanged, [this](const Variant& params) {
    const WindowManager::Handle handle = params.GetUint32("handle");
    // The new handle is stored even when no controller is bound. A repeated report, such as 7
    // after 7, does not trigger another rebind.
    if (std::exchange(window_handle_, handle) != handle && HasBoundController()) {
      args_.state_controller->OnWindowHandleChanged();
    }
  });
}

void WindowNewGen::SetupOnWindowWillClose() {
  InterceptClose(*this, [this](bool spontaneous) {
    return HasBoundController() && args_.state_controller->ShouldInterceptClose(spontaneous);
  });
}

void WindowNewGen::OnMount() {
  ContentableConcreteView::OnMount();
  // A stub already in the environment means that another view has claimed the window, so this one
  // leaves its controller unbound.
  if (!args_.state_controller || EnvironmentGet<WindowStub>()) return;
  environment().Add(ZXEnvironmentItem::Of(std::make_shared<WindowStub>(WindowStub{this})));
  // Comes last because binding runs observers, which may free this view.
  args_.state_controller->Bind(this);
}

void WindowNewGen::OnUnmount() {
  if (HasBoundController()) args_.state_controller->Unbind();
  // Tested apart from the controller, since the stub is added even when Bind refuses because the
  // controller already serves another window.
  if (const auto stub = EnvironmentGet<WindowStub>(); stub && stub->window == this) {
    environment().Remove(ZXEnvironmentKey<WindowStub>());
  }
  ContentableConcreteView::OnUnmount();
}

}  // namespace zxui

using namespace zxui;

View& ZXWindow(WindowArgs args, std::function<void()> content) {
  // The modifier is taken out, and its shadows removed, before args and modifier are moved into
  // the new view.
  ModifierObject modifier = std::move(args.modifier);
  ZXObservableObject shadow = ObtainShadow(modifier);
  return ZXMake<WindowNewGen>(std::move(args), std::move(content), std::move(modifier),
                              std::move(shadow));
}
