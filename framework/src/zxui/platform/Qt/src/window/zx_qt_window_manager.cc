/*
 * Maps handles to registered widgets and passes commands, attributes and queries on to the
 * ZXQtWindowHost that is the widget's top-level window. What happens when that window is not ready
 * depends on the kind of call: a command is dropped, an attribute is kept with the registration,
 * and a query answers nullopt. FlushPendingAttributes later replays the kept attributes in the
 * order of the Attribute enum. Kept values go with the registration, so a handle must be
 * registered before anything is set on it.
 */
#include "framework/zxui/platform/Qt/zx_qt_window_manager.h"

#include <utility>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "framework/zxui/platform/Qt/zx_qt_window_host.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"
#include "zxui/platform/Qt/src/window/zx_qt_window_geometry.h"

namespace zxui {
namespace {

using Host = ZXQtWindowHost;

// An unspecified dimension stays as it is.
void ResizeHost(Host& host, const ZXPSize& size) {
  // For a host whose content is 400 by 300, a size of NaN by 500 asks for 400 by 500. A kept
  // change reads the host's size when it is applied, not when it was requested.
  const QSize wanted = ToWidgetSize(size, host.GetSize());
  host.ResizeWindow(wanted.width(), wanted.height());
}

void MoveHost(Host& host, const Point& position) {
  // Negative coordinates pass, as a screen may lie left of or above the main one. An unspecified
  // coordinate becomes 0 rather than staying as it is.
  const QPoint wanted = ToWidgetPoint(position);
  host.MoveWindowTo(wanted.x(), wanted.y());
}

// Having the getter as a template argument makes each instance a plain function that Query can
// invoke.
template <QSize (Host::*kGetter)() const>
ZXPSize InPixels(const Host& host) {
  const QSizeF size = (host.*kGetter)();
  return {size.width(), size.height()};
}

}  // namespace

// In the order in which those that have waited are applied.
enum class ZXQtWindowManager::Attribute : uint8_t {
  kTitle,
  kHasMinimizeButton,
  kHasMaximizeButton,
  kHasCloseButton,
  kFullSizeContent,
  kBackgroundColor,
  // Both limits come before kSize, because ResizeWindow cuts the size to the limits in force at
  // that moment.
  kMinSize,
  kMaxSize,
  kSize,
  kAutoFitContent,
  kResizable,
  kPosition,
  kShadowColor,
  kShadowElevation,
  // Comes after the size and the position, which SetShadowMargin reads and restores around the new
  // margin.
  kShadowMargin,
  kBackgroundShape,
  kBorderWidth,
  kBorderColor,
};

WindowManager& PlatformWindowManager() { return *ZXQtWindowManager::SharedInstance(); }

ZXQtWindowManager* ZXQtWindowManager::SharedInstance() {
  static base::ScopeSingleton<ZXQtWindowManager> instance;
  return instance.Get();
}

// The bits add up: a maximized window that is active gives kMaximized | kActive, and a window in
// none of these states gives 0.
int ZXQtWindowManager::StatesOf(const QWidget& window) {
  return (window.isMinimized() ? WindowStateBits::kMinimized : 0) |
         (window.isMaximized() ? WindowStateBits::kMaximized : 0) |
         (window.isFullScreen() ? WindowStateBits::kFullScreen : 0) |
         (window.isActiveWindow() ? WindowStateBits::kActive : 0);
}

void ZXQtWindowManager::RegisterHandle(Handle handle, QWidget* widget) {
  // A handle that is already registered keeps its first widget and its pending changes; to replace
  // them, unregister it first.
  windows_.try_emplace(handle, Registration{widget, {}});
}

void ZXQtWindowManager::UnregisterHandle(Handle handle) { windows_.erase(handle); }

// Returns null for an unknown handle, a null widget, a top-level widget that is not a host and, if
// `needs` asks for it, a window without a native one.
ZXQtWindowHost* ZXQtWindowManager::GetWindow(Handle handle, Needs needs) const {
  const auto entry = windows_.find(handle);
  if (entry == windows_.end() || !entry->second.widget) return nullptr;
  // A widget that has not joined a window is its own top level, so it fails the cast below until a
  // host takes it in.
  QWidget* top = entry->second.widget->window();
  // internalWinId() only looks, whereas winId() would create the native window as a side effect.
  if (needs == Needs::kNativeWindow && top->internalWinId() == 0) return nullptr;
  auto* host = qobject_cast<Host*>(top);
  if (!host) KLOG(kError) << "window is not a ZXQtWindowHost!";
  return host;
}

template <typename Action>
void ZXQtWindowManager::Command(Handle handle, Action action) {
  // std::invoke takes QWidget's member functions and free functions alike. Nothing touches the
  // host after the action, which may be a close.
  if (Host* host = GetWindow(handle, Needs::kNativeWindow)) std::invoke(action, *host);
}

template <typename T, typename Getter>
std::optional<T> ZXQtWindowManager::Query(Handle handle, Needs needs, Getter getter) const {
  const Host* host = GetWindow(handle, needs);
  // An empty optional tells a missing window from a false or zero answer: StatesOf may well give 0
  // for a window that exists.
  return host ? std::optional<T>(std::invoke(getter, *host)) : std::nullopt;
}

template <typename Setter, typename Value>
void ZXQtWindowManager::Set(Handle handle, Attribute attribute, Needs needs, Setter setter,
                            Value value) {
  // The value is held in the closure because the change may run long after the caller's argument
  // has gone.
  ApplyOrKeep(handle, attribute, {needs, [setter, value = std::move(value)](Host& host) {
                                    std::invoke(setter, host, value);
                                  }});
}

void ZXQtWindowManager::ApplyOrKeep(Handle handle, Attribute attribute, Change change) {
  const auto entry = windows_.find(handle);
  // Without a registration there is nowhere to keep the change, so it is dropped.
  if (entry == windows_.end()) return;
  if (Host* host = GetWindow(handle, change.needs)) {
    // Erased before the change is applied, since its callbacks may keep a newer value under the
    // same attribute, which a later erase would lose. They may also unregister the handle, after
    // which `entry` must not be used.
    entry->second.pending_attributes.erase(attribute);
    change.apply(*host);
  } else {
    // The last value wins: of two titles set before there is a host, only the second is applied.
    entry->second.pending_attributes.insert_or_assign(attribute, std::move(change));
  }
}

// A change runs the window's callbacks, which may set newer values or end the registration.
void ZXQtWindowManager::FlushPendingAttributes(Handle handle) {
  if (!windows_.contains(handle)) return;
  // Walks a copy, because applying a change erases it from the real map and a callback may remove
  // the whole registration.
  for (auto& [attribute, change] : std::map(windows_.at(handle).pending_attributes)) {
    // An attribute that is no longer pending was dealt with by an earlier change's callbacks, so
    // its copy is out of date and is skipped.
    if (windows_.contains(handle) && windows_.at(handle).pending_attributes.contains(attribute)) {
      // A change whose needs are still unmet is put back among the pending ones and waits for the
      // next flush.
      ApplyOrKeep(handle, attribute, std::move(change));
    }
  }
}

void ZXQtWindowManager::Show(Handle handle) { Command(handle, &Host::show); }

void ZXQtWindowManager::Hide(Handle handle) { Command(handle, &Host::hide); }

// The host has Qt::WA_DeleteOnClose, so a pointer to it must not be kept across this call.
void ZXQtWindowManager::Close(Handle handle) { Command(handle, &Host::close); }

void ZXQtWindowManager::BringToTop(Handle handle) { Command(handle, &Host::raise); }

void ZXQtWindowManager::Activate(Handle handle) { Command(handle, &Host::activateWindow); }

void ZXQtWindowManager::Minimize(Handle handle) { Command(handle, &Host::showMinimized); }

void ZXQtWindowManager::Maximize(Handle handle) { Command(handle, &Host::showMaximized); }

void ZXQtWindowManager::FullScreen(Handle handle) { Command(handle, &Host::showFullScreen); }

void ZXQtWindowManager::ShowNormal(Handle handle) { Command(handle, &Host::showNormal); }

void ZXQtWindowManager::SetTitle(Handle handle, const std::string& title) {
  Set(handle, Attribute::kTitle, Needs::kHost, &Host::SetTitle, title);
}

void ZXQtWindowManager::SetHasMinimizeButton(Handle handle, bool has) {
  Set(handle, Attribute::kHasMinimizeButton, Needs::kNativeWindow, &Host::SetHasMinimizeButton,
      has);
}

void ZXQtWindowManager::SetHasMaximizeButton(Handle handle, bool has) {
  Set(handle, Attribute::kHasMaximizeButton, Needs::kNativeWindow, &Host::SetHasMaximizeButton,
      has);
}

void ZXQtWindowManager::SetHasCloseButton(Handle handle, bool has) {
  Set(handle, Attribute::kHasCloseButton, Needs::kNativeWindow, &Host::SetHasCloseButton, has);
}

void ZXQtWindowManager::SetFullSizeContent(Handle handle, bool full_size) {
  Set(handle, Attribute::kFullSizeContent, Needs::kNativeWindow, &Host::SetFullSizeContent,
      full_size);
}

void ZXQtWindowManager::SetBackgroundColor(Handle handle, Color color) {
  Set(handle, Attribute::kBackgroundColor, Needs::kNativeWindow, &Host::SetBackgroundColor, color);
}

void ZXQtWindowManager::SetBackgroundShape(Handle handle, Variant outline) {
  Set(handle, Attribute::kBackgroundShape, Needs::kNativeWindow, &Host::SetBackgroundShape,
      std::move(outline));
}

void ZXQtWindowManager::SetShadowColor(Handle handle, Color color) {
  Set(handle, Attribute::kShadowColor, Needs::kNativeWindow, &Host::SetShadowColor, color);
}

void ZXQtWindowManager::SetShadowElevation(Handle handle, double elevation) {
  Set(handle, Attribute::kShadowElevation, Needs::kNativeWindow, &Host::SetShadowElevation,
      elevation);
}

// It does not wait for the native window: one that changes its geometry before it is mapped may
// never learn where the window manager has put it.
void ZXQtWindowManager::SetShadowMargin(Handle handle, const Rect& margin) {
  Set(handle, Attribute::kShadowMargin, Needs::kHost, &Host::SetShadowMargin, margin);
}

void ZXQtWindowManager::SetBorderColor(Handle handle, Color color) {
  Set(handle, Attribute::kBorderColor, Needs::kNativeWindow, &Host::SetBorderColor, color);
}

void ZXQtWindowManager::SetBorderWidth(Handle handle, double width) {
  Set(handle, Attribute::kBorderWidth, Needs::kNativeWindow, &Host::SetBorderWidth, width);
}

void ZXQtWindowManager::SetMinSize(Handle handle, const ZXPSize& size) {
  Set(handle, Attribute::kMinSize, Needs::kHost, &Host::SetWindowMinimumSize, size);
}

void ZXQtWindowManager::SetMaxSize(Handle handle, const ZXPSize& size) {
  Set(handle, Attribute::kMaxSize, Needs::kHost, &Host::SetWindowMaximumSize, size);
}

void ZXQtWindowManager::Resize(Handle handle, const ZXPSize& size) {
  Set(handle, Attribute::kSize, Needs::kHost, ResizeHost, size);
}

// A single fit at this moment, so unlike SetAutoFitContent it is not kept for a window that is
// still to come.
void ZXQtWindowManager::FitContent(Handle handle) { Command(handle, &Host::adjustSize); }

void ZXQtWindowManager::SetAutoFitContent(Handle handle, bool auto_fit) {
  Set(handle, Attribute::kAutoFitContent, Needs::kHost, &Host::SetAutoFitContent, auto_fit);
}

void ZXQtWindowManager::SetResizable(Handle handle, bool resizable) {
  Set(handle, Attribute::kResizable, Needs::kNativeWindow, &Host::SetWindowResizable, resizable);
}

void ZXQtWindowManager::Move(Handle handle, const Point& position) {
  Set(handle, Attribute::kPosition, Needs::kHost, MoveHost, position);
}

// Places the window once; it does not follow later changes of its size. The result depends on the
// host's present size, so without a host there is nothing to compute or keep.
void ZXQtWindowManager::Align(Handle handle, WindowAlignment alignment, const Rect& rect) {
  constexpr int kCells = 3;
  const Host* host = GetWindow(handle, Needs::kHost);
  if (!host) return;
  // A value outside the grid would give a row or column beyond its edges, so it is taken as the
  // center.
  if (alignment < WindowAlignment::TopLeft || alignment > WindowAlignment::BottomRight) {
    alignment = WindowAlignment::Center;
  }
  // The values count through a grid of three by three, row by row: 5 gives column 2 and row 1, the
  // middle of the right edge.
  const int column = static_cast<int>(alignment) % kCells;
  const int row = static_cast<int>(alignment) / kCells;
  // Columns 0, 1 and 2 put none, half or all of the free width to the left. In a rectangle 1000
  // wide, a host 400 wide leaves 600 free and is offset by 0, 300 or 600; rows work likewise.
  Move(handle, {rect.left + (rect.Width() - host->width()) * column / (kCells - 1),
                rect.top + (rect.Height() - host->height()) * row / (kCells - 1)});
}

std::optional<int> ZXQtWindowManager::GetStates(Handle handle) const {
  return Query<int>(handle, Needs::kHost, StatesOf);
}

std::optional<bool> ZXQtWindowManager::IsVisible(Handle handle) const {
  return Query<bool>(handle, Needs::kHost, &Host::isVisible);
}

std::optional<bool> ZXQtWindowManager::IsFocused(Handle handle) const {
  return Query<bool>(handle, Needs::kHost, &Host::hasFocus);
}

std::optional<std::string> ZXQtWindowManager::GetTitle(Handle handle) const {
  return Query<std::string>(handle, Needs::kHost,
                            [](const Host& host) { return host.windowTitle().toStdString(); });
}

// Like the other queries, this reads the window and not the pending changes: a value set before
// the native window exists is not told until it has been applied.
std::optional<bool> ZXQtWindowManager::HasMinimizeButton(Handle handle) const {
  return Query<bool>(handle, Needs::kNativeWindow, &Host::HasMinimizeButton);
}

std::optional<bool> ZXQtWindowManager::HasMaximizeButton(Handle handle) const {
  return Query<bool>(handle, Needs::kNativeWindow, &Host::HasMaximizeButton);
}

std::optional<bool> ZXQtWindowManager::HasCloseButton(Handle handle) const {
  return Query<bool>(handle, Needs::kNativeWindow, &Host::HasCloseButton);
}

std::optional<bool> ZXQtWindowManager::IsFullSizeContent(Handle handle) const {
  return Query<bool>(handle, Needs::kNativeWindow, &Host::IsFullSizeContent);
}

std::optional<Color> ZXQtWindowManager::GetBackgroundColor(Handle handle) const {
  return Query<Color>(handle, Needs::kNativeWindow, &Host::GetBackgroundColor);
}

// The size is that of the content without the shadow margin, in the same terms as Resize, so a
// size read here can be passed back there.
std::optional<ZXPSize> ZXQtWindowManager::GetSize(Handle handle) const {
  return Query<ZXPSize>(handle, Needs::kHost, InPixels<&Host::GetSize>);
}

std::optional<ZXPSize> ZXQtWindowManager::GetMinSize(Handle handle) const {
  return Query<ZXPSize>(handle, Needs::kHost, InPixels<&Host::GetMinSize>);
}

std::optional<ZXPSize> ZXQtWindowManager::GetMaxSize(Handle handle) const {
  return Query<ZXPSize>(handle, Needs::kHost, InPixels<&Host::GetMaxSize>);
}

std::optional<bool> ZXQtWindowManager::IsAutoFitContent(Handle handle) const {
  return Query<bool>(handle, Needs::kHost, &Host::IsAutoFitContent);
}

std::optional<bool> ZXQtWindowManager::IsResizable(Handle handle) const {
  return Query<bool>(handle, Needs::kNativeWindow, &Host::IsWindowResizable);
}

// Tells the top left corner of the content, inside the shadow margin. Move takes the same corner,
// so passing this position back leaves the window where it is.
std::optional<Point> ZXQtWindowManager::GetPosition(Handle handle) const {
  return Query<Point>(handle, Needs::kHost,
                      [](const Host& host) { return Point(ToOffset(host.GetPosition())); });
}

}  // namespace zxui
