#include "framework/module/navigator/route_manager.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/scope_singleton.h"

namespace framework::module {

RouteManager* RouteManager::GetInstance() {
  static base::ScopeSingleton<RouteManager> instance;
  return instance.Get();
}

void RouteManager::AddRoute(std::shared_ptr<Route> route) {
  if (!route) return;
  const int id = route->id();
  if (const auto registered = FindById(id)) {
    KLOG(kError) << "duplicate routes with id: id = " << id
                 << ", old route = " << registered->settings().uri
                 << ", new route = " << route->settings().uri;
    return;
  }
  positions_.emplace(id, routes_.insert(routes_.end(), std::move(route)));
}

void RouteManager::RemoveRoute(const std::shared_ptr<Route>& route) {
  if (!route) return;
  const auto position = positions_.extract(route->id());
  if (position.empty()) return;
  // What the route holds may use the registry as it is destroyed, so that comes last.
  const std::shared_ptr<Route> removed = std::move(*position.mapped());
  routes_.erase(position.mapped());
}

std::shared_ptr<Route> RouteManager::FindById(int id) const {
  const auto found = positions_.find(id);
  return found == positions_.end() ? nullptr : *found->second;
}

std::shared_ptr<Route> RouteManager::FindLastOf(
    const std::function<bool(const Route&)>& matches) const {
  if (!matches) return nullptr;
  const auto found = std::find_if(routes_.rbegin(), routes_.rend(),
                                  [&matches](const auto& route) { return matches(*route); });
  return found == routes_.rend() ? nullptr : *found;
}

std::shared_ptr<Route> RouteManager::FindLastOf(const RouteSettings& settings) const {
  return FindLastOf([&settings](const Route& route) {
    return route.settings().uri == settings.uri &&
           (settings.instance_id.empty() || route.settings().instance_id == settings.instance_id);
  });
}

std::shared_ptr<Route> RouteManager::FindLastOf(const std::string& uri) const {
  return FindLastOf([&uri](const Route& route) { return route.settings().uri == uri; });
}

}  // namespace framework::module
