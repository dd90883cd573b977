#include "framework/mvvm/service/router_service.h"

#include "framework/module/navigator/navigator.h"
#include "framework/mvvm/view_model/router_request.h"

namespace framework {

bool RouterService::Call(int call_id, const Variant* params, Variant*) {
  switch (call_id) {
    case kCallRouter:
      FireEvent(kEventRouter, params);
      return true;
    case kCallNavigation:
      FireEvent(kEventNavigation, params);
      return true;
    case kCallBrowser:
      FireEvent(kEventBrowser, params);
      return true;
    case kCallFilePath:
      FireEvent(kEventFilePath, params);
      return true;
    case kCallFromView:
      return InvokeCallRouterFromView(params);
    case kCallOpenFile:
      FireEvent(kEventOpenFile, params);
      return true;
    default:
      return false;
  }
}

bool RouterService::InvokeCallRouterFromView(const Variant* params) {
  if (!params) return false;
  module::Navigator::Navigate(kCallRouter, params->GetString(router_key::kScheme).c_str(), params);
  return true;
}

}  // namespace framework
