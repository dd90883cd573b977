// The requests that a view model sends to the router services of modules.

#include "base/log.h"
#include "framework/module/navigator/navigator.h"
#include "framework/mvvm/service/router_service.h"
#include "framework/mvvm/view_model/ui_view_model.h"

namespace framework {
namespace {

void Send(RouterService::CallId action, const std::string& scheme, const Variant& request) {
  module::Navigator::Navigate(action, scheme.c_str(), &request);
}

}  // namespace

Variant UIViewModel::MakeNavigateParam(const std::string& scheme,
                                       const std::string& navigation_scheme, int action_flag,
                                       const Variant* param, RouterAnimationType type,
                                       RouterAnimationStyle style) const {
  Variant request = VariantMap{
      {router_key::kScheme, scheme},
      {router_key::kNavigationScheme,
       navigation_scheme.empty() ? kNoNavigationScheme : navigation_scheme},
      {router_key::kActionFlag, action_flag},
      {router_key::kContext, view_context()},
      {router_key::kAnimationType, type},
      {router_key::kAnimationStyle, style},
      {router_key::kRawViewContext, context()->view_context().ToVariant()},
  };
  if (param) {
    request.Set(router_key::kParam, *param);
    request.Set(router_key::kMethod, param->GetString(router_key::kMethod));
  }
  return request;
}

Variant UIViewModel::MakeNavigateParam(const std::string& navigation_scheme,
                                       RouterNavigationActionFlag flag) const {
  return VariantMap{
      {router_key::kNavigationScheme, navigation_scheme},
      {router_key::kNavigationFlag, flag},
      {router_key::kContext, view_context()},
      {router_key::kRawViewContext, context()->view_context().ToVariant()},
  };
}

void UIViewModel::Navigate(const std::string& scheme, const std::string& navigation_scheme,
                           int action_flag, const Variant* param, RouterAnimationType type,
                           RouterAnimationStyle style) {
  Send(RouterService::kCallRouter, scheme,
       MakeNavigateParam(scheme, navigation_scheme, action_flag, param, type, style));
}

void UIViewModel::Navigate(Variant* params) {
  const char* scheme = params ? params->GetCStr(router_key::kScheme, nullptr) : nullptr;
  KLOG(kTrace) << "router to scheme:" << (scheme ? scheme : "nullptr");
  module::Navigator::Navigate(RouterService::kCallRouter, scheme, params);
}

void UIViewModel::NavigateNavigation(const std::string& navigation_scheme,
                                     RouterNavigationActionFlag flag) {
  Send(RouterService::kCallNavigation, kNavigationScheme,
       MakeNavigateParam(navigation_scheme, flag));
}

void UIViewModel::NavigateToBrowser(const std::string& url, bool, bool) {
  KLOG(kTrace) << "router to browser url " << url;
  Send(RouterService::kCallBrowser, kBrowserScheme,
       VariantMap{{router_key::kContext, view_context()}, {router_key::kUrl, url}});
}

void UIViewModel::NavigateToFilePath(const std::string& folder_path, const std::string& file_path,
                                     bool select) {
  Send(RouterService::kCallFilePath, kFilePathScheme,
       VariantMap{
           {router_key::kContext, view_context()},
           {router_key::kFilePath, file_path},
           {router_key::kSelectPath, select},
           {router_key::kFolderPath, folder_path},
       });
}

void UIViewModel::NavigateToOpenFile(const std::string& file_path) {
  Send(RouterService::kCallOpenFile, kFilePathScheme,
       VariantMap{{router_key::kContext, view_context()}, {router_key::kFilePath, file_path}});
}

}  // namespace framework
