#include "framework/module/interceptor/navigate_interceptor.h"

namespace framework::module {

bool INavigateInterceptor::IfInterceptNavigate() { return false; }

void INavigateInterceptor::OnSchemeNavigateBefore(const char*, Mode) {}

void INavigateInterceptor::OnSchemeNavigateAfter(const char*, const Variant*, Mode) {}

int INavigateInterceptor::OnNavigatorRouteCreate(const std::string&) { return 0; }

bool INavigateInterceptor::OnNavigatorPrePush(NavigatorPushEvent* event) {
  OnSchemeNavigateBefore(event->uri.c_str(), Mode::kPush);
  return false;
}

void INavigateInterceptor::OnNavigatorPostPush(const NavigatorPostPushEvent* event) {
  OnSchemeNavigateAfter(event->uri->c_str(), event->record, Mode::kPush);
}

bool INavigateInterceptor::OnNavigatorPrePop(NavigatorPopEvent* event) {
  OnSchemeNavigateBefore(event->uri.c_str(), Mode::kPop);
  return false;
}

void INavigateInterceptor::OnNavigatorPostPop(const NavigatorPostPopEvent* event) {
  OnSchemeNavigateAfter(event->uri->c_str(), event->record, Mode::kPop);
}

}  // namespace framework::module
