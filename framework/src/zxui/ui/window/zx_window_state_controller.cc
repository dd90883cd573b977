/*
 * Lets application code command a platform window and observe its state, whether or not the window
 * exists yet. Attributes are recorded in a map; once a window is bound, Follow observes each
 * record and Apply passes its value to the platform. Values also flow back, through ReadBack and
 * the window's event notifications, into observable mirrors that the getters return. Bind and
 * Unbind mark the span in which a window is served, and the records outlive it, so the next window
 * receives them too. Writing a mirror can run observers that free the window or controller, which
 * dictates the order of many steps.
 */
#include "framework/zxui/ui/window/zx_window_state_controller.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/lifetime.h"
#include "framework/zxui/foundation/graphics/shape/zx_outline.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/window/zx_window_ng.h"
#include "zxui/ui/window/zx_window_support.h"

namespace zxui {

// Serves as the key of attribute_values, a sorted map, so the declaration order is the order in
// which Bind applies the records: Size before MinSize, for example, and Position last.
enum class WindowAttribute : int32_t {
  Title,
  HasMinimizeButton,
  HasMaximizeButton,
  HasCloseButton,
  FullSizeContent,
  BackgroundColor,
  BackgroundShape,
  BorderWidth,
  BorderColor,
  ShadowElevation,
  ShadowColor,
  ShadowMargin,
  Size,
  MinSize,
  MaxSize,
  AutoFitContent,
  Resizable,
  Position,
};

// Observers of the state and the window's callbacks run in the middle of these operations, and may
// free the window or, with it, the controller.
struct WindowStateControllerContext : ZXContext {
  using Listener = std::function<void(const Variant&)>;

  // Zero means that no window is bound or that the bound one has no platform handle yet.
  WindowManager::Handle handle() const { return window ? window->window_handle() : 0; }
  Density* density() const { return window ? window->owner() : nullptr; }
  ZXDSize ToDp(const ZXPSize& pixels) const;
  Variant OutlineOf(const Shape& shape) const;

  // Applies a recorded attribute now, and whenever it changes.
  void Follow(WindowAttribute attribute);
  void Apply(WindowAttribute attribute, const Variant& value);
  void ReadBack();

  // Not owned. Unbind must clear it before the view goes away.
  WindowNewGen* window = nullptr;
  std::function<bool(bool)> close_interceptor;
  // Holds the last value given for an attribute. Unbind stops the observation but leaves the
  // entries in place for the next window.
  std::map<WindowAttribute, ZXObservableObject> attribute_values;
  // By event id; they wait for the next window.
  std::vector<std::pair<int64_t, Listener>> deferred_listeners;

  // From here to `focused` are the mirrors. Their starting values are what observers see until a
  // recorded attribute, an event or ReadBack supplies something else; they are not reset on
  // Unbind.
  ZXMutableValue<std::string> title;
  ZXMutableValue<bool> has_minimize_button{true};
  ZXMutableValue<bool> has_maximize_button{true};
  ZXMutableValue<bool> has_close_button{true};
  ZXMutableValue<bool> full_size_content;
  ZXMutableValue<Color> background_color{Color::White()};
  ZXMutableValue<ZXDSize> size{ZXDSize::Invalid()};
  ZXMutableValue<ZXDSize> min_size{ZXDSize::Invalid()};
  ZXMutableValue<ZXDSize> max_size{ZXDSize::Invalid()};
  ZXMutableValue<bool> auto_fit_content;
  ZXMutableValue<bool> resizable{true};
  ZXMutableValue<Point> position;
  ZXMutableValue<int> window_states;
  ZXMutableValue<bool> visible;
  ZXMutableValue<bool> focused;

  // Its Watch tokens let Bind and ReadBack notice that an observer has destroyed this context. As
  // the last member, it is the first to be destroyed.
  base::Lifetime lifetime;
};

// Needs a bound window, since the density comes from its owner. ReadBack and the resize listener
// check this before calling.
ZXDSize WindowStateControllerContext::ToDp(const ZXPSize& pixels) const {
  const Scope<Density> scope(density());
  return ZXDSize::From(pixels);
}

Variant WindowStateControllerContext::OutlineOf(const Shape& shape) const {
  constexpr ZXPSize kSizeWhileUnknown(100, 100);
  const Scope<Density> scope(density());
  const ZXDSize known = size.SnapshotValue();
  // Both sides must be positive: a known size of 300 by 0 dp has no area, so the outline is built
  // for 100 by 100 pixels instead.
  const bool has_area = known.width > 0 && known.height > 0;
  return shape.CreateOutline(Rect::FromSize(has_area ? known.ToPixelSize() : kSizeWhileUnknown))
      ->ToVariant();
}

void WindowStateControllerContext::Follow(WindowAttribute attribute) {
  // The subscript would insert an empty entry for an unknown attribute; both callers pass one that
  // is already recorded.
  ZXObservableObject& value = attribute_values[attribute];
  // Observing starts before the first Apply, so a change made by an observer during that call is
  // not missed.
  value.AsObserver([this, attribute](const Variant& changed) { Apply(attribute, changed); });
  // A copy is passed because Apply can run observers that replace this very map entry while the
  // value is still being read.
  Apply(attribute, Variant(value.Value()));
}

// Writes the mirror first and calls the platform second, so observers of a mirror run before the
// window has changed.
void WindowStateControllerContext::Apply(WindowAttribute attribute, const Variant& value) {
  // A null value means "not specified": the platform keeps its current setting.
  if (!window || value.IsNull()) return;
  WindowManager& manager = PlatformWindowManager();
  // Read once, up front. After a mirror is written, the window may be unbound or this context
  // gone, so the calls below use only locals from then on.
  const WindowManager::Handle target = handle();
  // Returns the local copy instead of reading the field again, because SetIfNotEqual may have run
  // an observer that destroyed the field.
  const auto mirrored = [&value]<typename T>(const ZXMutableValue<T>& field) {
    T typed = ZXFromVariant<T>(value);
    field.SetIfNotEqual(typed);
    return typed;
  };
  const auto mirrored_in_pixels = [&](const ZXMutableValue<ZXDSize>& field) {
    const ZXDSize dp = ZXDSize::From(value);
    // Pixels are computed before the mirror is written, as density() needs the window that an
    // observer might release. At two pixels per dp, 400 by 300 dp go to the platform as 800 by
    // 600, while the mirror keeps the dp.
    const ZXPSize pixels(dp.width.ToPx(density()), dp.height.ToPx(density()));
    field.SetIfNotEqual(dp);
    return pixels;
  };
  switch (attribute) {
    case WindowAttribute::Title:
      return manager.SetTitle(target, mirrored(title));
    case WindowAttribute::HasMinimizeButton:
      return manager.SetHasMinimizeButton(target, mirrored(has_minimize_button));
    case WindowAttribute::HasMaximizeButton:
      return manager.SetHasMaximizeButton(target, mirrored(has_maximize_button));
    case WindowAttribute::HasCloseButton:
      return manager.SetHasCloseButton(target, mirrored(has_close_button));
    case WindowAttribute::FullSizeContent:
      return manager.SetFullSizeContent(target, mirrored(full_size_content));
    case WindowAttribute::BackgroundColor:
      return manager.SetBackgroundColor(target, mirrored(background_color));
    // The shape, border and shadow attributes have no mirror, so they are converted and sent
    // without notifying observers.
    case WindowAttribute::BackgroundShape:
      return manager.SetBackgroundShape(target, OutlineOf(Shape::From(value)));
    case WindowAttribute::BorderWidth:
      return manager.SetBorderWidth(target, Dp::From(value).ToPx(density()));
    case WindowAttribute::BorderColor:
      return manager.SetBorderColor(target, Color::From(value));
    case WindowAttribute::ShadowElevation:
      return manager.SetShadowElevation(target, Dp::From(value).ToPx(density()));
    case WindowAttribute::ShadowColor:
      return manager.SetShadowColor(target, Color::From(value));
    case WindowAttribute::ShadowMargin:
      return manager.SetShadowMargin(target, Rect::From(value));
    case WindowAttribute::Size:
      return manager.Resize(target, mirrored_in_pixels(size));
    case WindowAttribute::MinSize:
      return manager.SetMinSize(target, mirrored_in_pixels(min_size));
    case WindowAttribute::MaxSize:
      return manager.SetMaxSize(target, mirrored_in_pixels(max_size));
    case WindowAttribute::AutoFitContent:
      return manager.SetAutoFitContent(target, mirrored(auto_fit_content));
    case WindowAttribute::Resizable:
      return manager.SetResizable(target, mirrored(resizable));
    case WindowAttribute::Position:
      return manager.Move(target, mirrored(position));
  }
}

// Replaces the mirrors with what the platform reports, which may differ from what was requested.
void WindowStateControllerContext::ReadBack() {
  const auto alive = lifetime.Watch();
  const auto read = [&](const auto* field, auto query) {
    // Repeated for every field because the previous write may have run an observer that unbound
    // the window or destroyed the context. The token is tested first, as `window` is itself a
    // member.
    if (!alive || !window) return;
    const auto answer = (PlatformWindowManager().*query)(handle());
    // No answer from the platform leaves the mirror at its previous value.
    if (!answer) return;
    // Sizes arrive in pixels and are converted to dp; other answers are stored as they come.
    if constexpr (std::is_same_v<decltype(answer), const std::optional<ZXPSize>>) {
      field->SetIfNotEqual(ToDp(*answer));
    } else {
      field->SetIfNotEqual(*answer);
    }
  };
  read(&title, &WindowManager::GetTitle);
  read(&has_minimize_button, &WindowManager::HasMinimizeButton);
  read(&has_maximize_button, &WindowManager::HasMaximizeButton);
  read(&has_close_button, &WindowManager::HasCloseButton);
  read(&full_size_content, &WindowManager::IsFullSizeContent);
  read(&background_color, &WindowManager::GetBackgroundColor);
  read(&auto_fit_content, &WindowManager::IsAutoFitContent);
  read(&resizable, &WindowManager::IsResizable);
  read(&position, &WindowManager::GetPosition);
  read(&window_states, &WindowManager::GetStates);
  read(&visible, &WindowManager::IsVisible);
  read(&focused, &WindowManager::IsFocused);
  read(&min_size, &WindowManager::GetMinSize);
  read(&max_size, &WindowManager::GetMaxSize);
  read(&size, &WindowManager::GetSize);
}

WindowStateController::WindowStateController(std::function<bool(bool)> close_interceptor)
    : ZXContextObject(new WindowStateControllerContext) {
  context().close_interceptor = std::move(close_interceptor);
}

WindowStateControllerContext& WindowStateController::context() const {
  return *GetContext<WindowStateControllerContext>();
}

WindowManager::Handle WindowStateController::WindowHandle() const { return context().handle(); }

// Show and the commands down to Align go straight to the platform and are not recorded. One issued
// before a window is bound carries handle 0 and is not repeated by Bind, unlike an attribute.
void WindowStateController::Show() { PlatformWindowManager().Show(WindowHandle()); }

void WindowStateController::Hide() { PlatformWindowManager().Hide(WindowHandle()); }

void WindowStateController::Close() { PlatformWindowManager().Close(WindowHandle()); }

void WindowStateController::BringToTop() { PlatformWindowManager().BringToTop(WindowHandle()); }

void WindowStateController::Activate() { PlatformWindowManager().Activate(WindowHandle()); }

void WindowStateController::Minimize() { PlatformWindowManager().Minimize(WindowHandle()); }

void WindowStateController::Maximize() { PlatformWindowManager().Maximize(WindowHandle()); }

void WindowStateController::FullScreen() { PlatformWindowManager().FullScreen(WindowHandle()); }

void WindowStateController::ShowNormal() { PlatformWindowManager().ShowNormal(WindowHandle()); }

void WindowStateController::FitContent() { PlatformWindowManager().FitContent(WindowHandle()); }

void WindowStateController::Align(WindowAlignment alignment, const Rect& rect) {
  PlatformWindowManager().Align(WindowHandle(), alignment, rect);
}

// Replaces the earlier record for the attribute, so the last value wins. Without a window it
// simply waits for Bind. With a window that has no handle yet it is applied to handle 0, then
// again when the handle arrives.
void WindowStateController::UpdateAttribute(WindowAttribute attribute, ZXObservableObject value) {
  context().attribute_values[attribute] = value.Clone();
  if (context().window) context().Follow(attribute);
}

void WindowStateController::SetTitle(ZXValue<std::string> title) {
  UpdateAttribute(WindowAttribute::Title, std::move(title));
}

void WindowStateController::EnableMinimizeButton(ZXValue<bool> enabled) {
  UpdateAttribute(WindowAttribute::HasMinimizeButton, std::move(enabled));
}

void WindowStateController::EnableMaximizeButton(ZXValue<bool> enabled) {
  UpdateAttribute(WindowAttribute::HasMaximizeButton, std::move(enabled));
}

void WindowStateController::EnableCloseButton(ZXValue<bool> enabled) {
  UpdateAttribute(WindowAttribute::HasCloseButton, std::move(enabled));
}

void WindowStateController::SetFullSizeContent(ZXValue<bool> full_size) {
  UpdateAttribute(WindowAttribute::FullSizeContent, std::move(full_size));
}

void WindowStateController::SetAutoFitContent(ZXValue<bool> auto_fit) {
  UpdateAttribute(WindowAttribute::AutoFitContent, std::move(auto_fit));
}

void WindowStateController::SetResizable(ZXValue<bool> resizable) {
  UpdateAttribute(WindowAttribute::Resizable, std::move(resizable));
}

// Overwrites four records at once. A null argument leaves the current window's setting alone but
// also discards the earlier record, so the next window will not receive it.
void WindowStateController::SetBackground(ZXValue<Color> color, ZXValue<Shape> shape,
                                          ZXValue<Dp> border_width, ZXValue<Color> border_color) {
  UpdateAttribute(WindowAttribute::BackgroundColor, std::move(color));
  UpdateAttribute(WindowAttribute::BackgroundShape, std::move(shape));
  UpdateAttribute(WindowAttribute::BorderWidth, std::move(border_width));
  UpdateAttribute(WindowAttribute::BorderColor, std::move(border_color));
}

void WindowStateController::SetWindowShadow(ZXValue<Dp> elevation, ZXValue<Color> color,
                                            ZXValue<Rect> margin) {
  UpdateAttribute(WindowAttribute::ShadowElevation, std::move(elevation));
  UpdateAttribute(WindowAttribute::ShadowColor, std::move(color));
  UpdateAttribute(WindowAttribute::ShadowMargin, std::move(margin));
}

void WindowStateController::SetSizeRange(ZXValue<ZXDSize> min, ZXValue<ZXDSize> max) {
  UpdateAttribute(WindowAttribute::MinSize, std::move(min));
  UpdateAttribute(WindowAttribute::MaxSize, std::move(max));
}

// Records a fixed size and registers no listener; the user's later resizing shows up in the Size()
// mirror.
void WindowStateController::Resize(const ZXDSize& size) {
  UpdateAttribute(WindowAttribute::Size, size.ToVariant());
}

void WindowStateController::Move(const Point& point) {
  UpdateAttribute(WindowAttribute::Position, point.ToVariant());
}

void WindowStateController::Resize(ZXValue<ZXDSize> size, std::function<void(ZXDSize)> on_resized) {
  // Without a callback the whole call is ignored, and the size is not applied either.
  if (!on_resized) return;
  // The listener goes in before the size is applied, so it can hear the resize that this call
  // causes. A second call replaces the size but adds its listener beside the first.
  ListenToWindow(ViewEvent::kWindowResize,
                 [this, on_resized = std::move(on_resized)](const Variant& params) {
                   on_resized(context().ToDp(ZXPSize::From(params)));
                 });
  UpdateAttribute(WindowAttribute::Size, std::move(size));
}

void WindowStateController::Move(ZXValue<Point> point, std::function<void(Point)> on_moved) {
  if (!on_moved) return;
  // The point is handed over as the event reports it, with no density conversion, so no bound
  // window is needed to read it.
  ListenToWindow(ViewEvent::kWindowMove, [on_moved = std::move(on_moved)](const Variant& params) {
    on_moved(Point::From(params));
  });
  UpdateAttribute(WindowAttribute::Position, std::move(point));
}

// The window holds a share of its controller, so `this` outlives the subscription.
void WindowStateController::ListenToWindow(int64_t id,
                                           std::function<void(const Variant&)> listener) {
  WindowNewGen* window = context().window;
  if (!window) {
    // Bind passes these entries back through this method once `window` is set.
    context().deferred_listeners.emplace_back(id, std::move(listener));
    return;
  }
  OnWindowEvent(*window, id, [this, window, listener = std::move(listener)](const Variant& params) {
    // The subscription belongs to the window, while the controller may since have moved to another
    // one; events from the former window are then ignored. Rebinding the same window after a
    // handle change needs no new subscription.
    if (IsBoundTo(window)) listener(params);
  });
}

// This and the getters below answer from the mirrors without asking the platform. After Unbind
// they go on returning the last known values.
ZXValue<std::string> WindowStateController::Title() const { return context().title; }

ZXValue<bool> WindowStateController::HasMinimizeButton() const {
  return context().has_minimize_button;
}

ZXValue<bool> WindowStateController::HasMaxmizeButton() const {
  return context().has_maximize_button;
}

ZXValue<bool> WindowStateController::HasCloseButton() const { return context().has_close_button; }

ZXValue<bool> WindowStateController::IsFullSizeContent() const {
  return context().full_size_content;
}

ZXValue<Color> WindowStateController::BackgroundColor() const { return context().background_color; }

ZXValue<ZXDSize> WindowStateController::Size() const { return context().size; }

ZXValue<ZXDSize> WindowStateController::MinSize() const { return context().min_size; }

ZXValue<ZXDSize> WindowStateController::MaxSize() const { return context().max_size; }

ZXValue<bool> WindowStateController::IsAutoFitContent() const { return context().auto_fit_content; }

ZXValue<bool> WindowStateController::IsResizable() const { return context().resizable; }

ZXValue<Point> WindowStateController::Position() const { return context().position; }

ZXValue<bool> WindowStateController::IsVisible() const { return context().visible; }

ZXValue<int> WindowStateController::WindowStates() const { return context().window_states; }

ZXValue<bool> WindowStateController::HasState(int bit) const {
  // True if at least one bit of the argument is set. With states 5, bit 4 gives true and bit 2
  // gives false; an argument of 0 gives false.
  return WindowStates().Map([bit](int states) { return (states & bit) != 0; });
}

void WindowStateController::Bind(WindowNewGen* window) {
  WindowStateControllerContext& state = context();
  // The first window keeps the controller: binding a second one has no effect until Unbind.
  if (state.window || !window) return;
  // Must be set before the loop below, or ListenToWindow would put the listeners straight back in
  // the queue.
  state.window = window;
  // The queue is emptied before the loop, so a later Bind does not subscribe the same listeners
  // twice.
  for (auto& [id, listener] : std::exchange(state.deferred_listeners, {})) {
    ListenToWindow(id, std::move(listener));
  }
  // The window stays bound but nothing is applied yet; OnWindowHandleChanged runs Bind again when
  // the handle arrives.
  if (state.handle() == 0) return;

  const auto alive = state.lifetime.Watch();
  for (const auto& entry : state.attribute_values) {
    state.Follow(entry.first);
    // Follow can run observers that destroy this context or unbind the window, so this is checked
    // before the loop touches the map again. Records added meanwhile do no harm, since inserting
    // into a std::map keeps its iterators valid.
    if (!alive || state.window != window) return;
  }
  // Runs after the records are applied; reading earlier would overwrite the mirrors with settings
  // about to be replaced.
  state.ReadBack();
}

// Stops the records from driving the window but keeps them, along with the mirrors, for a later
// Bind.
void WindowStateController::Unbind() {
  for (auto& [attribute, value] : context().attribute_values) value.UnObserve();
  context().window = nullptr;
}

// Compares addresses only, so a null argument yields true while no window is bound.
bool WindowStateController::IsBoundTo(const WindowNewGen* window) const {
  return context().window == window;
}

// Rebinding sends all the records to the new handle. The pointer is saved first because Unbind
// clears it. If the new handle is 0, the window stays bound and waits for the next change.
void WindowStateController::OnWindowHandleChanged() {
  WindowNewGen* window = context().window;
  Unbind();
  Bind(window);
}

bool WindowStateController::ShouldInterceptClose(bool spontaneous) const {
  // The interceptor is copied because it may free the controller, and its own stored function with
  // it, while it is running.
  const auto interceptor = context().close_interceptor;
  return interceptor && interceptor(spontaneous);
}

// The window reports back moves that Apply itself made. If Apply has already mirrored (40, 60), an
// event carrying (40, 60) changes nothing and observers are not run again.
void WindowStateController::OnMoved(const Point& position) {
  context().position.SetIfNotEqual(position);
}

// Expects dp: WindowNewGen converts the event's pixels before calling.
void WindowStateController::OnResized(const ZXDSize& size) { context().size.SetIfNotEqual(size); }

void WindowStateController::OnStateChanged(int states) {
  context().window_states.SetIfNotEqual(states);
}

void WindowStateController::OnVisibilityChanged(bool visible) {
  context().visible.SetIfNotEqual(visible);
}

void WindowStateController::OnFocusChanged(bool focused) {
  context().focused.SetIfNotEqual(focused);
}

}  // namespace zxui

std::shared_ptr<zxui::WindowStateController> CreateSharedZXWindowStateController(
    std::function<bool(bool)> close_interceptor) {
  return std::make_shared<zxui::WindowStateController>(std::move(close_interceptor));
}
