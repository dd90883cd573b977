/*
 * Decides who shows a pushed route: another host, `QtNavigator`, or a `LegacyWindow` made here and
 * kept by route id, so that a pop can find it.
 */
#include "gallery/host/window_navigator.h"

#include <QApplication>

#include "common/legacy_window.h"
#include "framework/module/navigator/navigator_keys.h"
#include "framework/module/navigator/route.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_navigator.h"

namespace gallery {

using zxui::QtNavigator;

void WindowNavigator::DestroyAll() {
  QtNavigator::SharedInstance()->CloseOthers({});
  delete main_window_;
  // Deferred deletions would otherwise wait for the event loop; this carries them out before the
  // caller goes on.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WindowNavigator::HandlePush(IModuleRuntime*, std::shared_ptr<Route> route) {
  const std::string& host = route->settings().host_uri;
  // A page hosted by the shell is declined here. A route with no host, or that is its own host,
  // goes on.
  if (!host.empty() && host != route->settings().uri) return false;
  if (ShowNewGeneration(*route)) return true;

  auto* window =
      new LegacyWindow(zxui::CreateZXViewByContext(route->navigator_context()), main_window_);
  if (!main_window_) {
    main_window_ = window;
    window->on_closed = [] { QApplication::exit(); };
  }
  // Windows destroyed since the last push have left null pointers behind.
  std::erase_if(legacy_windows_, [](const auto& entry) { return !entry.second; });
  legacy_windows_[route->id()] = window;
  window->Open();
  return true;
}

bool WindowNavigator::HandlePop(IModuleRuntime*, std::shared_ptr<Route>, const Variant* request) {
  // A route id that is not in the map belongs to `QtNavigator`. A known one counts as handled even
  // if its window has already gone.
  const auto entry = legacy_windows_.extract(request->GetInt32(framework::navigator_key::kRouteId));
  if (!entry) return QtNavigator::SharedInstance()->Close(*request);
  if (entry.mapped()) entry.mapped()->close();
  return true;
}

bool WindowNavigator::ShowNewGeneration(const Route& route) {
  QtNavigator& navigator = *QtNavigator::SharedInstance();
  navigator.AddEntryCreateObserver(route.settings().uri, [this](QWidget* window) {
    // Lines up the two centres. A main window of 1120 by 780 at the origin has its centre at (559,
    // 389), a new one of 400 by 300 at (199, 149), so the new one moves to (360, 240).
    if (main_window_) window->move(main_window_->geometry().center() - window->rect().center());
  });
  const bool shown = navigator.Show(route.navigator_context());
  navigator.RemoveEntryCreateObserver(route.settings().uri);
  return shown;
}

}  // namespace gallery
