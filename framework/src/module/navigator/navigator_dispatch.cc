// The way of a request from the navigator, past the interceptors, to a delegate or a module.

#include <utility>

#include "base/log.h"
#include "framework/module/module_runtime.h"
#include "framework/module/navigator/navigator.h"
#include "framework/module/navigator/navigator_delegate.h"
#include "framework/mvvm/service/navigate_service.h"
#include "framework/mvvm/service/service_provider.h"
#include "module/module_service_impl.h"
#include "mvvm/interceptor_walk.h"

namespace framework::module {
namespace {

using Mode = INavigateInterceptor::Mode;

template <typename Visitor>
bool ForEachNavigateInterceptor(Visitor visit_until_true) {
  return AnyInterceptor(Interceptors().GetNavigateInterceptors(), visit_until_true);
}

bool InterceptNavigateIfNeed() {
  return ForEachNavigateInterceptor(
      [](INavigateInterceptor& interceptor) { return interceptor.IfInterceptNavigate(); });
}

void HandleSchemeInterceptBefore(const char* scheme, Mode mode) {
  ForEachInterceptor(Interceptors().GetNavigateInterceptors(),
                     [&](auto& interceptor) { interceptor.OnSchemeNavigateBefore(scheme, mode); });
}

const std::string& ResolvedHostUri(const INavigateInterceptor::PendingEvent& event) {
  return event.host_uri.empty() ? event.uri : event.host_uri;
}

IModuleRuntime* RuntimeOf(const std::string& uri) {
  return ModuleServiceImpl::GetInstance()->GetModuleRuntimeByScheme(uri.c_str());
}

// One of the built-in services of a module; null once the module is unactivated.
template <typename BuiltIn>
BuiltIn* ServiceOf(IModuleRuntime& runtime, BuiltIn* (IServiceProvider::*get)()) {
  if (IServiceProvider* provider = runtime.GetServiceProvider()) return (provider->*get)();
  KLOG(kInfo) << "no service provider in module " << runtime.GetModuleName();
  return nullptr;
}

// A host shows pages through its delegates; without one, only the module's own navigate service
// could, and a module without services shows nothing.
void DeliverPush(IModuleRuntime& runtime, const std::shared_ptr<Route>& route) {
  const std::vector<NavigatorDelegate*>& delegates = *GetNavigatorDelegates();
  const auto takes_it = [&](auto& delegate) { return delegate.HandlePush(&runtime, route); };
  if (AnyStillListed(delegates, takes_it)) return;
  IServiceProvider* provider = runtime.GetServiceProvider();
  if (NavigateService* service = provider ? provider->GetNavigateService() : nullptr) {
    service->NavigatePush(&route->navigator_context());
    return;
  }
  KLOG(kWarning) << "warning: nothing shows " << route->settings().uri << ": "
                 << (delegates.empty() ? "the host has no navigator delegate (AddNavigatorDelegate)"
                                       : "no navigator delegate took it")
                 << ", and module " << runtime.GetModuleName() << " has no navigate service";
}

void DeliverPop(IModuleRuntime& runtime, const std::shared_ptr<Route>& route,
                const Variant* request) {
  const auto takes_it = [&](auto& delegate) {
    return delegate.HandlePop(&runtime, route, request);
  };
  if (AnyStillListed(*GetNavigatorDelegates(), takes_it)) return;
  if (auto* service = ServiceOf(runtime, &IServiceProvider::GetNavigateService)) {
    service->NavigatePop(request);
  }
}

}  // namespace

void Navigator::NavigatorPush(std::shared_ptr<Route> route, Variant record) {
  RouteSettings& settings = route->settings_;
  // This may load the module, which may add interceptors of its own.
  IModuleRuntime* runtime = RuntimeOf(settings.resolved_host_uri());
  const auto interceptors = Interceptors().GetNavigateInterceptors();

  INavigateInterceptor::NavigatorPushEvent event{settings.uri, settings.host_uri, &record};
  ForEachNavigateInterceptor(
      [&](auto& interceptor) { return interceptor.OnNavigatorPrePush(&event); });
  KLOG(kTrace) << "uri = " << settings.uri << ", host_uri = " << settings.host_uri
               << ", instance_id = " << settings.instance_id << ", id = " << route->id()
               << ", parent_route = " << settings.parent_route << ", " << settings.parent_route_id;
  if (!event.go_on) {
    KLOG(kTrace) << "will not push";
    return;
  }
  if (InterceptNavigateIfNeed()) return;

  if (ResolvedHostUri(event) != settings.resolved_host_uri()) {
    runtime = RuntimeOf(ResolvedHostUri(event));
  }
  if (!runtime) {
    KLOG(kInfo) << "no module runtime";
    return;
  }
  if (event.uri != settings.uri) {
    settings.uri = event.uri;
    record.Set(navigator_key::kScheme, event.uri);
  }
  if (event.host_uri != settings.host_uri) {
    settings.host_uri = event.host_uri;
    record.Set(navigator_key::kHostUri, event.host_uri);
  }
  route->SetNavigatorContext(std::move(record));

  DeliverPush(*runtime, route);
  const INavigateInterceptor::NavigatorPostPushEvent done{&settings.uri,
                                                          &route->navigator_context()};
  ForEachInterceptorReversed(interceptors,
                             [&](auto& interceptor) { interceptor.OnNavigatorPostPush(&done); });
}

void Navigator::NavigatorPop(const std::string& uri, Variant* request, int route_id,
                             Variant* result) {
  const auto route = FindRouteById(route_id);
  KLOG(kTrace) << "uri = " << uri << "), id = " << route_id << ", route = " << route.get();
  const auto interceptors = Interceptors().GetNavigateInterceptors();

  INavigateInterceptor::NavigatorPopEvent event{uri, route ? route->settings().host_uri : "",
                                                request};
  ForEachNavigateInterceptor(
      [&](auto& interceptor) { return interceptor.OnNavigatorPrePop(&event); });
  KLOG(kTrace) << "uri = " << uri << "), id = " << route_id << ", host_uri = " << event.host_uri;
  if (!event.go_on) {
    KLOG(kTrace) << "will not pop";
    return;
  }
  if (event.uri != uri) request->Set(navigator_key::kScheme, event.uri);
  request->Set(navigator_key::kHostUri, event.host_uri);

  DispatchPop(event, route_id, result);
  const INavigateInterceptor::NavigatorPostPopEvent done{&event.uri, request};
  ForEachInterceptorReversed(interceptors,
                             [&](auto& interceptor) { interceptor.OnNavigatorPostPop(&done); });
}

void Navigator::DispatchPop(INavigateInterceptor::NavigatorPopEvent event, int route_id,
                            Variant* result) {
  if (result) OnRoutePop(route_id, result);
  if (InterceptNavigateIfNeed()) return;
  if (IModuleRuntime* runtime = RuntimeOf(ResolvedHostUri(event))) {
    DeliverPop(*runtime, FindRouteById(route_id), event.record);
  }
}

void Navigator::Navigate(int action, const char* scheme, const Variant* params) {
  if (!scheme) return;
  // The text may lie in `params`, which whoever receives them can change.
  const std::string uri = scheme;
  IModuleRuntime* runtime = RuntimeOf(uri);
  if (!runtime) return;

  HandleSchemeInterceptBefore(uri.c_str(), Mode::kPush);
  if (InterceptNavigateIfNeed()) return;
  if (Service* router = ServiceOf(*runtime, &IServiceProvider::GetRouterService)) {
    router->Call(action, params, nullptr);
  }
  ForEachInterceptorReversed(Interceptors().GetNavigateInterceptors(), [&](auto& interceptor) {
    interceptor.OnSchemeNavigateAfter(uri.c_str(), params, Mode::kPush);
  });
}

}  // namespace framework::module
