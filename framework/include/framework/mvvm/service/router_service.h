#pragma once

#include "framework/mvvm/service/base_service_impl.h"

namespace framework {

// Turns the router requests for a module's schemes into events; the module's subscribers do the
// work. The data of each event is the request, with the keys of "router_request.h".
class RouterService : public BaseServiceImpl {
 public:
  // Also the actions of `Navigator::Navigate`.
  enum CallId : int {
    kCallRouter = 0,
    kCallNavigation = 1,
    kCallBrowser = 2,
    kCallFilePath = 3,
    // Sends the request on to the module that owns its "router_scheme".
    kCallFromView = 4,
    kCallOpenFile = 5,
  };
  enum EventId : uint32_t {
    kEventRouter = 0,
    kEventNavigation = 1,
    kEventBrowser = 2,
    kEventFilePath = 3,
    kEventOpenFile = 4,
  };

  bool Call(int call_id, const Variant* params, Variant* result) override;

 private:
  bool InvokeCallRouterFromView(const Variant* params);
};

}  // namespace framework
