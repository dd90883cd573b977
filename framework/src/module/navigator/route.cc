#include "framework/module/navigator/route.h"

#include <utility>

#include "base/log.h"
#include "framework/module/navigator/navigator_keys.h"
#include "framework/module/navigator/route_manager.h"
#include "framework/mvvm/view_model/context.h"
#include "utility/listed_walk.h"

namespace framework::module {

Route::Route(RouteSettings settings) : settings_(std::move(settings)) {}

Route::~Route() = default;

std::shared_ptr<Route> Route::Of(std::shared_ptr<const Context> context) {
  return context ? RouteManager::GetInstance()->FindById(context->route_id()) : nullptr;
}

void Route::Install(int id) {
  if (id_ != 0) KLOG(kError) << "route is already installed with id: " << id_;
  id_ = id;
  RouteManager::GetInstance()->AddRoute(weak_from_this().lock());
}

Variant Route::Build() const {
  using namespace navigator_key;
  return VariantMap{
      {kPageId, id_},
      {kRouteId, id_},
      {kScheme, settings_.uri},
      {kTargetScheme, settings_.parent_route},
      {kParentRouteId, settings_.parent_route_id},
      {kFlag, RouteKind::kPage},
      {kRouterParams, settings_.params},
      {kIsNavigatorContext, true},
      {kHostUri, settings_.host_uri},
      {kInstanceId, settings_.instance_id},
      {kTargetInstanceId, settings_.parent_route_instance_id},
      {kNavigationStyle, settings_.style.ToVariant()},
  };
}

void Route::DidPush() {
  const auto self = weak_from_this().lock();
  ForEachStillListed(observers_, [this](RouteObserver& observer) { observer.OnPush(*this); });
}

void Route::Update(RouteSettings settings) {
  const auto self = weak_from_this().lock();
  settings_ = std::move(settings);
  ForEachStillListed(observers_, [this](RouteObserver& observer) { observer.OnUpdate(*this); });
}

void Route::DidComplete(Variant result) {
  const auto self = weak_from_this().lock();
  result_ = result;
  for (const auto& callback : std::exchange(completion_callbacks_, {})) callback(result);
  ForEachStillListed(observers_,
                     [&](RouteObserver& observer) { observer.OnComplete(*this, result); });
}

void Route::AddObserver(RouteObserver* observer) { observers_.push_back(observer); }

void Route::RemoveObserver(RouteObserver* observer) {
  const auto found = std::ranges::find(observers_, observer);
  if (found != observers_.end()) observers_.erase(found);
}

void Route::SetNavigatorContext(Variant navigator_context) {
  navigator_context_ = std::move(navigator_context);
}

void Route::OnComplete(CompletionCallback callback) {
  if (result_) {
    callback(*result_);
  } else {
    completion_callbacks_.push_back(std::move(callback));
  }
}

PageRoute::PageRoute(RouteSettings settings) : Route(std::move(settings)) {}

std::shared_ptr<PageRoute> PageRoute::Create(RouteSettings settings) {
  return std::make_shared<PageRoute>(std::move(settings));
}

ModalRoute::ModalRoute(RouteSettings settings) : Route(std::move(settings)) {}

std::shared_ptr<ModalRoute> ModalRoute::Create(RouteSettings settings) {
  return std::make_shared<ModalRoute>(std::move(settings));
}

Variant ModalRoute::Build() const {
  Variant record = Route::Build();
  record.Set(navigator_key::kFlag, RouteKind::kModal);
  return record;
}

}  // namespace framework::module
