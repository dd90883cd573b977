#include "gallery/host/window_navigator.h"

#include <QApplication>

#include "common/legacy_window.h"
#include "framework/module/navigator/navigator_keys.h"
#include "framework/module/navigator/route.h"
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "framework/zxui/platform/Qt/zx_qt_navigator.h"

namespace gallery {

using zxui::QtNavigator;

WindowNavigator::WindowNavigator() {
  QtNavigator::SharedInstance()->RegisterEntryFinder([this](int route_id) -> QWidget* {
    const auto entry = legacy_windows_.find(route_id);
    return entry != legacy_windows_.end() ? entry->second : nullptr;
  });
}

void WindowNavigator::DestroyAll() {
  QtNavigator::SharedInstance()->CloseOthers({});
  delete main_window_;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WindowNavigator::HandlePush(IModuleRuntime*, std::shared_ptr<Route> route) {
  const std::string& host = route->settings().host_uri;
  if (!host.empty() && host != route->settings().uri) return false;
  if (QtNavigator::SharedInstance()->Show(route->navigator_context())) return true;

  auto* window = new LegacyWindow(zxui::CreateZXViewByContext(route->navigator_context()), main_window_);
  if (!main_window_) {
    main_window_ = window;
    window->on_closed = [] { QApplication::exit(); };
  }
  std::erase_if(legacy_windows_, [](const auto& entry) { return !entry.second; });
  legacy_windows_[route->id()] = window;
  window->Open();
  return true;
}

bool WindowNavigator::HandlePop(IModuleRuntime*, std::shared_ptr<Route>, const Variant* request) {
  const auto entry = legacy_windows_.extract(request->GetInt32(framework::navigator_key::kRouteId));
  if (!entry) return QtNavigator::SharedInstance()->Close(*request);
  if (entry.mapped()) entry.mapped()->close();
  return true;
}

}  // namespace gallery
