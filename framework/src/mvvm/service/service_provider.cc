#include "framework/mvvm/service/service_provider.h"

#include <utility>

#include "base/log.h"
#include "framework/extension/extension_view_service.h"
#include "framework/mvvm/service/navigate_service.h"
#include "framework/mvvm/service/router_service.h"
#include "mvvm/interceptor_walk.h"

namespace framework {
namespace {

using ServiceInterceptors = std::vector<module::IServiceInterceptor*>;

template <typename BuiltIn, typename Base>
Base* GetOrCreate(std::unique_ptr<Base>& service) {
  if (!service) {
    service = std::make_unique<BuiltIn>();
    service->Initialize();
  }
  return service.get();
}

// Everyone is asked and the last answer counts, even a null one.
Service* CreateByInterceptors(const ServiceInterceptors& interceptors, int id) {
  std::unique_ptr<Service> candidate;
  ForEachStillListed(interceptors, [&](module::IServiceInterceptor& interceptor) {
    Service* answer = interceptor.OnCreateService(id);
    if (answer != candidate.get()) candidate.reset(answer);
  });
  return candidate.release();
}

}  // namespace

ServiceProviderBaseImpl::ServiceProviderBaseImpl() = default;

ServiceProviderBaseImpl::~ServiceProviderBaseImpl() {
  extension_view_service_.reset();
  navigate_service_.reset();
  router_service_.reset();
  DestroyServices();
}

void ServiceProviderBaseImpl::Init() {
  if (router_service_) router_service_->Initialize();
  if (navigate_service_) navigate_service_->Initialize();
  if (extension_view_service_) extension_view_service_->Initialize();
}

void ServiceProviderBaseImpl::UnInit() {
  DestroyServices();
  if (extension_view_service_) extension_view_service_->UnInitialize();
  if (navigate_service_) navigate_service_->UnInitialize();
  if (router_service_) router_service_->UnInitialize();
}

Service* ServiceProviderBaseImpl::ServiceOf(int id) {
  const ServiceInterceptors& interceptors = Interceptors().GetServiceInterceptors();
  Service* service = nullptr;
  const bool answered = AnyStillListed(interceptors, [&](auto& interceptor) {
    service = interceptor.OnBeforeGetService(id);
    return service != nullptr;
  });
  if (answered) return service;
  if (const auto found = services_.find(id); found != services_.end()) return found->second.get();

  service = CreateByInterceptors(interceptors, id);
  if (!service) service = CreateService(id);
  ForEachStillListed(interceptors, [&](auto& interceptor) {
    service = interceptor.OnServiceCreated(id, service);
  });
  if (!service) {
    KLOG(kError) << "create service failed:" << id;
    return nullptr;
  }

  // Stored first, so that whatever the service calls as it initialises can already find it.
  if (auto& stored = services_[id]; stored.get() != service) stored.reset(service);
  service->Initialize();
  return service;
}

Service* ServiceProviderBaseImpl::GetRouterService() {
  return GetOrCreate<RouterService>(router_service_);
}

NavigateService* ServiceProviderBaseImpl::GetNavigateService() {
  return GetOrCreate<NavigateService>(navigate_service_);
}

Service* ServiceProviderBaseImpl::GetExtensionViewService() {
  return GetOrCreate<ExtensionViewService>(extension_view_service_);
}

// One at a time, since a service may ask for a later one as it is destroyed.
void ServiceProviderBaseImpl::DestroyServices() {
  while (!services_.empty()) services_.extract(services_.begin());
}

}  // namespace framework
