#pragma once

#include <memory>
#include <vector>

#include "base/variant.h"

namespace framework::module {

class IModuleRuntime;
class Route;

// Shows pages itself, in place of the navigate service of the module that owns them. Delegates are
// asked in the order in which they were added, until one answers true.
class NavigatorDelegate {
 public:
  virtual ~NavigatorDelegate() = default;

  virtual bool HandlePush(IModuleRuntime* runtime, std::shared_ptr<Route> route) = 0;
  // `route` is empty when the page has handed back a result already; `request` still names it.
  virtual bool HandlePop(IModuleRuntime* runtime, std::shared_ptr<Route> route,
                         const Variant* request) = 0;
};

// A delegate stays the caller's, who removes it before it is destroyed.
void AddNavigatorDelegate(NavigatorDelegate* delegate);
void RemoveNavigatorDelegate(NavigatorDelegate* delegate);
std::vector<NavigatorDelegate*>* GetNavigatorDelegates();

}  // namespace framework::module
