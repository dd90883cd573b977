#pragma once

#include <memory>
#include <string>

#include "framework/module/interceptor/interceptors.h"

namespace framework::module {

// Where modules and the host hook into the framework's own work. Main thread only.
//
// An interceptor given as a weak pointer needs no removal. One given as a raw pointer has to be
// removed before it dies. Adding one that is already there does nothing, unless noted.
class IModuleInterceptorService {
 public:
  virtual ~IModuleInterceptorService() = default;

  virtual void AddViewModelCreateInterceptor(
      std::weak_ptr<IViewModelCreateInterceptor> interceptor) = 0;
  virtual void RemoveViewModelCreateInterceptor(
      std::weak_ptr<IViewModelCreateInterceptor> interceptor) = 0;

  virtual void AddViewModelReleaseListener(std::weak_ptr<IViewModelReleaseListener> listener) = 0;

  virtual void AddViewModelActionInterceptor(IViewModelActionInterceptor* interceptor) = 0;
  virtual void RemoveViewModelActionInterceptor(IViewModelActionInterceptor* interceptor) = 0;

  // May be added more than once; each removal takes one entry.
  virtual void AddViewModelLifecycleListener(IViewModelLifecycleListener* listener) = 0;
  virtual void RemoveViewModelLifecycleListener(IViewModelLifecycleListener* listener) = 0;

  // One added at the front is asked first before a model is created and last afterwards.
  virtual void AddModelCreateInterceptor(std::weak_ptr<IModelCreateInterceptor> interceptor,
                                         bool at_front = false) = 0;
  virtual void RemoveModelCreateInterceptor(std::weak_ptr<IModelCreateInterceptor> interceptor) = 0;

  virtual void AddModelFireEventListener(IModelFireEventListener* listener) = 0;
  virtual void RemoveModelFireEventListener(IModelFireEventListener* listener) = 0;

  virtual void AddServiceInterceptor(IServiceInterceptor* interceptor) = 0;
  virtual void RemoveServiceInterceptor(IServiceInterceptor* interceptor) = 0;

  virtual void AddNavigateInterceptor(std::weak_ptr<INavigateInterceptor> interceptor) = 0;
  virtual void RemoveNavigateInterceptor(std::weak_ptr<INavigateInterceptor> interceptor) = 0;

  // May be added more than once; each removal takes one entry.
  virtual void AddResourceInterceptor(std::weak_ptr<IResourceInterceptor> interceptor) = 0;
  virtual void RemoveResourceInterceptor(std::weak_ptr<IResourceInterceptor> interceptor) = 0;

  // May be added more than once; each removal takes one entry.
  virtual void AddSignpostInterceptor(ISignpostInterceptor* interceptor) = 0;
  virtual void RemoveSignpostInterceptor(ISignpostInterceptor* interceptor) = 0;

  virtual void AddUIDialogInterceptor(IUIDialogInterceptor* interceptor) = 0;
  virtual void RemoveUIDialogInterceptor(IUIDialogInterceptor* interceptor) = 0;

  // A method has one handler; a new one replaces it.
  virtual void RegisterSystemMethodHandler(
      const std::string& method, std::weak_ptr<ISystemMethodInterceptorHandler> handler) = 0;
  virtual void UnRegisterSystemMethodHandler(const std::string& method) = 0;

  // For shutdown: drops all but the dialog interceptors and ends system-method interception for
  // good.
  virtual void ClearAll() = 0;
};

// The interceptor service of the process.
IModuleInterceptorService* GetModuleInterceptorService();

}  // namespace framework::module
