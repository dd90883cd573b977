#pragma once

#include <map>

#include <QPointer>
#include <QWidget>

#include "framework/module/navigator/navigator_delegate.h"

namespace gallery {

// Opens each page that no other page hosts in a window of its own. The first window is the main
// one: the others open over it, and the application ends with it.
class WindowNavigator : public framework::module::NavigatorDelegate {
 public:
  using IModuleRuntime = framework::module::IModuleRuntime;
  using Route = framework::module::Route;

  // Call it while the modules whose views they hold are still there.
  void DestroyAll();

  bool HandlePush(IModuleRuntime* runtime, std::shared_ptr<Route> route) override;
  bool HandlePop(IModuleRuntime* runtime, std::shared_ptr<Route> route,
                 const Variant* request) override;

 private:
  // False for a legacy entry.
  bool ShowNewGeneration(const Route& route);

  QPointer<QWidget> main_window_;
  // By route id. `QtNavigator` keeps the new-generation windows.
  std::map<int, QPointer<QWidget>> legacy_windows_;
};

}  // namespace gallery
