#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/module/navigator/route.h"

namespace framework::module {

// The installed routes of the process, which it keeps alive. Main thread only.
class RouteManager {
 public:
  static RouteManager* GetInstance();

  // A second route with the same id is logged and refused.
  void AddRoute(std::shared_ptr<Route> route);
  // Removes whichever route is registered under the id of `route`.
  void RemoveRoute(const std::shared_ptr<Route>& route);

  // Each gives an empty pointer when there is no such route.
  std::shared_ptr<Route> FindById(int id) const;
  // The newest route that matches. Settings match by URI, and by instance id if they have one.
  std::shared_ptr<Route> FindLastOf(const std::function<bool(const Route&)>& matches) const;
  std::shared_ptr<Route> FindLastOf(const RouteSettings& settings) const;
  std::shared_ptr<Route> FindLastOf(const std::string& uri) const;

 private:
  using Routes = std::list<std::shared_ptr<Route>>;

  Routes routes_;
  std::unordered_map<int, Routes::iterator> positions_;
};

}  // namespace framework::module
