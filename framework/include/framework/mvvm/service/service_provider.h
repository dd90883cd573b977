#pragma once

#include <map>
#include <memory>

namespace framework {

class NavigateService;
class Service;

// Hands out a module's services, which stay the provider's.
class IServiceProvider {
 public:
  virtual ~IServiceProvider() = default;

  virtual void Init() = 0;
  virtual void UnInit() = 0;

  // Null for an id that the module does not know.
  virtual Service* ServiceOf(int id) = 0;

  // The three services that every module has; each stays the same for the provider's life.
  virtual Service* GetRouterService() = 0;
  virtual NavigateService* GetNavigateService() = 0;
  virtual Service* GetExtensionViewService() = 0;
};

// The provider that modules derive from. It creates each service on first request, lets the service
// interceptors have their say, and keeps it.
class ServiceProviderBaseImpl : public IServiceProvider {
 public:
  ServiceProviderBaseImpl();
  ~ServiceProviderBaseImpl() override;

  // Initialises the built-in services that exist.
  void Init() override;
  // Destroys the module's own services and uninitialises the built-in ones.
  void UnInit() override;

  Service* ServiceOf(int id) override;
  Service* GetRouterService() override;
  NavigateService* GetNavigateService() override;
  Service* GetExtensionViewService() override;

 protected:
  // A new service that the provider will own, or null for an unknown id.
  virtual Service* CreateService(int id) = 0;

 private:
  void DestroyServices();

  std::map<int, std::unique_ptr<Service>> services_;
  std::unique_ptr<Service> router_service_;
  std::unique_ptr<NavigateService> navigate_service_;
  std::unique_ptr<Service> extension_view_service_;
};

}  // namespace framework
