#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/future.h"
#include "base/variant.h"
#include "framework/module/interceptor/navigate_interceptor.h"
#include "framework/module/navigator/navigator_keys.h"
#include "framework/module/navigator/route.h"
#include "framework/mvvm/view_model/context.h"

namespace framework::module {

// Opens and closes pages on behalf of one page: `Navigator::Of(context()).Push(uri, params)`.
//
// A request passes the navigate interceptors and goes to a `NavigatorDelegate`, or else to the
// navigate service of the module that owns the URI, all before the call returns. Main thread only.
class Navigator {
 public:
  // Receives the result of the page that was pushed, unless the page that pushed closes first.
  using Result = base::threading::Future<Variant>;
  using RouteFactory = std::function<std::shared_ptr<Route>(RouteSettings)>;

  // An empty `context` stands for the application's.
  static Navigator Of(std::shared_ptr<const Context> context,
                      PageStack page_stack = PageStack::kCurrent);
  // The context for code that has no page of its own.
  static std::shared_ptr<Context> application_context();

  // Each of these pushes a new route, unless an interceptor names an installed one to reuse.
  Result Push(const std::string& uri, Variant params = {});
  Result Push(const std::string& uri, const std::string& parent_route, Variant params);
  Result PushWithInstanceId(const std::string& uri, const std::string& instance_id,
                            Variant params = {});
  Result PushModal(const std::string& uri, const std::string& parent_route, Variant params = {});
  Result PushModalWithInstanceId(const std::string& uri, const std::string& parent_route,
                                 const std::string& instance_id, Variant params = {});
  Result Push(RouteSettings settings, const RouteFactory& factory = PageRoute::Create);
  void PushWithClosingOthers(const std::string& uri, Variant params = {});
  // Does nothing unless an interceptor names an installed route for `uri`.
  void BringToFront(const std::string& uri);

  // These two push the very route they are given.
  Result Push(std::shared_ptr<Route> route);
  Result PushWithClosingOthers(std::shared_ptr<Route> route);

  // Closes the navigator's own page, and hands `result` to whoever pushed it.
  void Pop(Variant result = {});
  // Closes another page. A template, since a pointer would also pass for a result.
  template <std::derived_from<Route> RouteType>
  void Pop(const std::shared_ptr<RouteType>& route) {
    if (route) Pop(NavigatorPopAction::kPop, route->settings(), route->id(), nullptr);
  }
  // Each closes the newest page that matches.
  void PopLastRouteOf(const RouteSettings& settings);
  void PopLastRouteOf(const std::string& uri);
  void PopOther(const std::string& uri);
  void PopOtherWithInstanceId(const std::string& uri, const std::string& instance_id);
  // Closes the pages above the newest one of `uri`.
  void PopUntil(const std::string& uri);
  void PopAll();

  // These search all installed routes of the process, the newest first.
  static std::shared_ptr<Route> FindRouteById(int id);
  static std::shared_ptr<Route> FindLastRoute(const std::function<bool(const Route&)>& matches);
  static std::shared_ptr<Route> FindLastRouteOf(const RouteSettings& settings);
  static std::shared_ptr<Route> FindLastRouteOf(const std::string& uri);

  // Sends a request to the router service of the module that owns `scheme`, if any does. `action`
  // is a `RouterService::CallId`.
  static void Navigate(int action, const char* scheme, const Variant* params);

  // For whoever shows pages: completes the route of a page that has closed, taking `*result` if
  // there is one, and removes it. An unknown id is ignored.
  static void OnRoutePop(int route_id, Variant* result = nullptr);
  // Installs a route from its navigator context, unless the id is 0 or taken. Nobody is told.
  static void RestoreRouteIfNeeded(int route_id, const Variant& navigator_context);
  static const Variant& GetRouterParamsFromNavigatorContext(const Variant& navigator_context);

 private:
  using Promise = base::threading::Promise<Variant>;

  Navigator(std::shared_ptr<const Context> context, PageStack page_stack);

  Result Push(std::shared_ptr<Route> route, NavigatorPushAction action);
  void Pop(NavigatorPopAction action, RouteSettings settings, int route_id, Variant* result);
  Variant MakePushRecord(const Route& route, NavigatorPushAction action) const;
  std::shared_ptr<Promise> MakeAutoDisposePromise() const;
  static std::shared_ptr<Route> BuildOrUpdateRoute(RouteSettings settings,
                                                   const RouteFactory& factory);

  static void NavigatorPush(std::shared_ptr<Route> route, Variant record);
  static void NavigatorPop(const std::string& uri, Variant* request, int route_id, Variant* result);
  static void DispatchPop(INavigateInterceptor::NavigatorPopEvent event, int route_id,
                          Variant* result);

  std::shared_ptr<const Context> context_;
  PageStack page_stack_;
};

}  // namespace framework::module
