#pragma once

// The hooks that modules and the host can register with the interceptor service.

#include <cstdint>
#include <memory>
#include <string>

#include "base/location.h"
#include "base/variant.h"
#include "framework/module/interceptor/navigate_interceptor.h"

namespace framework {
class Model;
class Service;
class StatefulViewModel;
class ViewModel;
}  // namespace framework

namespace framework::module {

class IModuleRuntime;

// Supplies or replaces view models.
class IViewModelCreateInterceptor {
 public:
  virtual ~IViewModelCreateInterceptor() = default;
  // The first view model that an interceptor returns is used in place of the module's own.
  virtual std::shared_ptr<StatefulViewModel> OnCreateViewModel(IModuleRuntime* runtime,
                                                               int type) = 0;
  // The result replaces the view model.
  virtual std::shared_ptr<StatefulViewModel> OnViewModelCreated(
      IModuleRuntime* runtime, std::shared_ptr<StatefulViewModel> view_model) = 0;
};

// Told when the view of a view model is disposed.
class IViewModelReleaseListener {
 public:
  virtual ~IViewModelReleaseListener() = default;
  virtual void OnViewModelRelease(ViewModel* view_model) = 0;
};

// Told before and after a view model handles an action, is attached or is detached.
class IViewModelActionInterceptor {
 public:
  virtual ~IViewModelActionInterceptor() = default;
  virtual void OnViewModelActionBefore(IModuleRuntime*, int /*action*/, int /*type*/) {}
  virtual void OnViewModelActionAfter(IModuleRuntime*, int /*action*/, int /*type*/) {}
  virtual void OnViewModelAttachedBefore(IModuleRuntime*, int /*type*/) {}
  virtual void OnViewModelAttachedAfter(IModuleRuntime*, int /*type*/) {}
  virtual void OnViewModelDetachedBefore(IModuleRuntime*, int /*type*/) {}
  virtual void OnViewModelDetachedAfter(IModuleRuntime*, int /*type*/) {}
};

// Told every lifecycle change of every view model.
class IViewModelLifecycleListener {
 public:
  virtual ~IViewModelLifecycleListener() = default;
  virtual void OnLifecycleStateChanged(const Variant* router_params, const Variant* view_params,
                                       int old_state, int new_state) = 0;
};

// Supplies or replaces models.
class IModelCreateInterceptor {
 public:
  virtual ~IModelCreateInterceptor() = default;
  // Asked on every request. A model returned here answers it and stays the interceptor's.
  virtual Model* OnBeforeCreateModel(int type, const std::string& module_name) = 0;
  // A new model, which the provider will own, to use in place of the module's; or null.
  virtual Model* OnCreateModel(int type, const std::string& module_name) = 0;
  // The result replaces the model. Interceptors are asked from the last to the first.
  virtual Model* OnModelCreated(int type, Model* model, IModuleRuntime* runtime) = 0;
};

// Told how long each subscriber of a model event took.
class IModelFireEventListener {
 public:
  virtual ~IModelFireEventListener() = default;
  virtual void OnModelFireEvent(int model_type, int event_id, uint64_t begin_ms, uint64_t end_ms,
                                const base::Location* subscribed_at) = 0;
};

// Supplies or replaces services.
class IServiceInterceptor {
 public:
  virtual ~IServiceInterceptor() = default;
  // Asked on every request. A service returned here answers it and stays the interceptor's.
  virtual Service* OnBeforeGetService(int id) = 0;
  // A new service, which the provider will own, or null. The last interceptor's answer counts.
  virtual Service* OnCreateService(int id) = 0;
  // The result replaces the service.
  virtual Service* OnServiceCreated(int id, Service* service) = 0;
};

// Rewrites resource strings.
class IResourceInterceptor {
 public:
  virtual ~IResourceInterceptor() = default;
  // The result replaces `text` and has to outlive the call.
  virtual const std::string& OnGetString(const std::string& text) = 0;
};

// Told when a slow step, such as loading the named module, begins and ends.
class ISignpostInterceptor {
 public:
  virtual ~ISignpostInterceptor() = default;
  virtual void OnSignpostBegin(const char* name) = 0;
  virtual void OnSignpostEnd(const char* name) = 0;
};

// Told when a view model shows or dismisses a dialog of the kind "Alert" or "Loading".
class IUIDialogInterceptor {
 public:
  virtual ~IUIDialogInterceptor() = default;
  virtual void OnDialogShow(const char* kind) = 0;
  virtual void OnDialogDismiss(const char* kind) = 0;
};

// Watches or answers one of the operations that are routed through "base/method_interceptor.h".
class ISystemMethodInterceptorHandler {
 public:
  virtual ~ISystemMethodInterceptorHandler() = default;
  // Returns true after filling the result to answer the call.
  virtual bool OnBeforeMethod(const Variant& /*args*/, Variant& /*result*/) { return false; }
  virtual void OnAfterMethod(const Variant& /*args*/, const Variant& /*result*/) {}
};

}  // namespace framework::module
