#include "framework/module/navigator/navigator.h"

#include <utility>

#include "base/log.h"
#include "framework/module/navigator/route_manager.h"
#include "mvvm/interceptor_walk.h"

namespace framework::module {
namespace {

using namespace navigator_key;

// A restored route keeps the id of its record, which the counter may not have reached yet.
int NextRouteId() {
  static int last_id = 0;
  do ++last_id;
  while (Navigator::FindRouteById(last_id));
  return last_id;
}

RouteSettings SettingsOf(const std::string& uri, Variant params = {}) {
  return RouteSettings().WithUri(uri).WithParams(std::move(params));
}

void AddTransition(Variant& record, const RouteSettings& settings) {
  if (settings.transition) record.Set(kTransitionSpec, settings.transition->ToVariant());
}

std::shared_ptr<Context> MakeApplicationContext() {
  auto context = std::make_shared<Context>();
  context->Reset(VariantMap{
      {kRouterParams, VariantMap()},
      {kViewParams, VariantMap()},
      {kPageId, Context::kPageIdApplication},
      {kRouteId, Context::kPageIdApplication},
      {kViewContext, ViewContext::None().ToVariant()},
  });
  return context;
}

}  // namespace

Navigator::Navigator(std::shared_ptr<const Context> context, PageStack page_stack)
    : context_(std::move(context)), page_stack_(page_stack) {}

Navigator Navigator::Of(std::shared_ptr<const Context> context, PageStack page_stack) {
  if (!context) context = application_context();
  if (page_stack == PageStack::kCurrent) page_stack = context->page_stack();
  return {std::move(context), page_stack};
}

std::shared_ptr<Context> Navigator::application_context() {
  // Never destroyed: its tags may hold code of modules that are gone by the time the process exits.
  static const auto* const context = new std::shared_ptr<Context>(MakeApplicationContext());
  return *context;
}

Navigator::Result Navigator::Push(const std::string& uri, Variant params) {
  return Push(SettingsOf(uri, std::move(params)));
}

Navigator::Result Navigator::Push(const std::string& uri, const std::string& parent_route,
                                  Variant params) {
  return Push(SettingsOf(uri, std::move(params)).WithParentRoute(parent_route));
}

Navigator::Result Navigator::PushWithInstanceId(const std::string& uri,
                                                const std::string& instance_id, Variant params) {
  return Push(SettingsOf(uri, std::move(params)).WithInstanceId(instance_id));
}

Navigator::Result Navigator::PushModal(const std::string& uri, const std::string& parent_route,
                                       Variant params) {
  return PushModalWithInstanceId(uri, parent_route, {}, std::move(params));
}

Navigator::Result Navigator::PushModalWithInstanceId(const std::string& uri,
                                                     const std::string& parent_route,
                                                     const std::string& instance_id,
                                                     Variant params) {
  return Push(
      SettingsOf(uri, std::move(params)).WithParentRoute(parent_route).WithInstanceId(instance_id),
      ModalRoute::Create);
}

Navigator::Result Navigator::Push(RouteSettings settings, const RouteFactory& factory) {
  return Push(BuildOrUpdateRoute(std::move(settings), factory));
}

void Navigator::PushWithClosingOthers(const std::string& uri, Variant params) {
  PushWithClosingOthers(BuildOrUpdateRoute(SettingsOf(uri, std::move(params)), PageRoute::Create));
}

void Navigator::BringToFront(const std::string& uri) { Push(SettingsOf(uri), RouteFactory()); }

Navigator::Result Navigator::Push(std::shared_ptr<Route> route) {
  return Push(std::move(route), NavigatorPushAction::kPush);
}

Navigator::Result Navigator::PushWithClosingOthers(std::shared_ptr<Route> route) {
  return Push(std::move(route), NavigatorPushAction::kCloseOthers);
}

Navigator::Result Navigator::Push(std::shared_ptr<Route> route, NavigatorPushAction action) {
  if (!route) return {};
  if (route->id() == 0) route->Install(NextRouteId());

  const std::shared_ptr<Promise> promise = MakeAutoDisposePromise();
  NavigatorPush(route, MakePushRecord(*route, action));
  route->DidPush();
  route->OnComplete([weak_promise = std::weak_ptr(promise)](const Variant& result) {
    if (const auto waiting = weak_promise.lock()) waiting->Resolve(result);
  });
  return promise->GetFuture();
}

Variant Navigator::MakePushRecord(const Route& route, NavigatorPushAction action) const {
  Variant record = route.Build();
  record.Set(kAction, action);
  record.Set(kPageStack, page_stack_);
  record.Set(kSourceScheme, context_->scheme());
  record.Set(kSourcePageId, context_->route_id());
  record.Set(kSourceRouteId, context_->route_id());
  record.Set(kViewContext, context_->view_context().view_ref());
  record.Set(kRawViewContext, context_->view_context().ToVariant());
  AddTransition(record, route.settings());
  return record;
}

// Only the pushing page keeps the promise alive, so closing that page ends the wait.
std::shared_ptr<Navigator::Promise> Navigator::MakeAutoDisposePromise() const {
  auto promise = std::make_shared<Promise>();
  context_->AddTag(promise);
  promise->GetFuture().OnComplete(
      [weak_context = std::weak_ptr(context_), weak_promise = std::weak_ptr(promise)] {
        const auto context = weak_context.lock();
        const auto tag = weak_promise.lock();
        if (context && tag) context->RemoveTag(tag);
      });
  return promise;
}

std::shared_ptr<Route> Navigator::BuildOrUpdateRoute(RouteSettings settings,
                                                     const RouteFactory& factory) {
  std::shared_ptr<Route> reused;
  AnyInterceptor(Interceptors().GetNavigateInterceptors(), [&](INavigateInterceptor& interceptor) {
    if (const int id = interceptor.OnNavigatorRouteCreate(settings.uri)) reused = FindRouteById(id);
    return reused != nullptr;
  });
  if (!reused) return factory ? factory(std::move(settings)) : nullptr;
  reused->Update(std::move(settings));
  return reused;
}

void Navigator::Pop(Variant result) {
  Pop(NavigatorPopAction::kPop, SettingsOf(context_->scheme()), context_->route_id(), &result);
}

void Navigator::PopLastRouteOf(const RouteSettings& settings) {
  Pop(NavigatorPopAction::kPop, settings, 0, nullptr);
}

void Navigator::PopLastRouteOf(const std::string& uri) { PopLastRouteOf(SettingsOf(uri)); }

void Navigator::PopOther(const std::string& uri) { PopLastRouteOf(uri); }

void Navigator::PopOtherWithInstanceId(const std::string& uri, const std::string& instance_id) {
  PopLastRouteOf(SettingsOf(uri).WithInstanceId(instance_id));
}

void Navigator::PopUntil(const std::string& uri) {
  const auto route = FindLastRouteOf(uri);
  Pop(NavigatorPopAction::kPopUntil, SettingsOf(uri), route ? route->id() : 0, nullptr);
}

void Navigator::PopAll() { Pop(NavigatorPopAction::kPopAll, {}, 0, nullptr); }

void Navigator::Pop(NavigatorPopAction action, RouteSettings settings, int route_id,
                    Variant* result) {
  if (const auto route = route_id == 0 ? FindLastRouteOf(settings) : nullptr) {
    route_id = route->id();
    if (!settings.transition) settings.transition = route->settings().transition;
  }
  const std::string uri = settings.uri.empty() ? context_->scheme() : settings.uri;
  Variant request = VariantMap{
      {kAction, action},
      {kPageId, route_id},
      {kRouteId, route_id},
      {kPageStack, page_stack_},
      {kScheme, uri},
      {kInstanceId, settings.instance_id},
      {kParentRouteId, settings.parent_route_id},
      {kNavigationStyle, settings.style.ToVariant()},
  };
  AddTransition(request, settings);
  NavigatorPop(uri, &request, route_id, result);
}

std::shared_ptr<Route> Navigator::FindRouteById(int id) {
  return RouteManager::GetInstance()->FindById(id);
}

std::shared_ptr<Route> Navigator::FindLastRoute(const std::function<bool(const Route&)>& matches) {
  return RouteManager::GetInstance()->FindLastOf(matches);
}

std::shared_ptr<Route> Navigator::FindLastRouteOf(const RouteSettings& settings) {
  return RouteManager::GetInstance()->FindLastOf(settings);
}

std::shared_ptr<Route> Navigator::FindLastRouteOf(const std::string& uri) {
  return RouteManager::GetInstance()->FindLastOf(uri);
}

void Navigator::OnRoutePop(int route_id, Variant* result) {
  const auto route = FindRouteById(route_id);
  if (!route) return;
  route->DidComplete(result ? std::move(*result) : Variant());
  RouteManager::GetInstance()->RemoveRoute(route);
}

void Navigator::RestoreRouteIfNeeded(int route_id, const Variant& navigator_context) {
  if (route_id == 0 || FindRouteById(route_id)) return;

  RouteSettings settings{
      .uri = navigator_context.GetString(kScheme),
      .host_uri = navigator_context.GetString(kHostUri),
      .parent_route = navigator_context.GetString(kTargetScheme),
      .parent_route_instance_id = navigator_context.GetString(kTargetInstanceId),
      .parent_route_id = navigator_context.GetInt32(kParentRouteId),
      .params = navigator_context.Get(kRouterParams),
      .instance_id = navigator_context.GetString(kInstanceId),
  };
  if (settings.uri.empty() || settings.host_uri.empty()) {
    KLOG(kInfo) << "RestoreRouteIfNeeded: missing scheme or host_uri for route_id=" << route_id;
    return;
  }
  KLOG(kTrace) << "RestoreRouteIfNeeded: id = " << route_id << ", uri = " << settings.uri
               << ", host_uri = " << settings.host_uri;

  if (navigator_context.Get(kFlag).AsEnum<RouteKind>() == RouteKind::kModal) {
    ModalRoute::Create(std::move(settings))->Install(route_id);
  } else {
    PageRoute::Create(std::move(settings))->Install(route_id);
  }
}

const Variant& Navigator::GetRouterParamsFromNavigatorContext(const Variant& navigator_context) {
  return navigator_context.Get(kRouterParams);
}

}  // namespace framework::module
