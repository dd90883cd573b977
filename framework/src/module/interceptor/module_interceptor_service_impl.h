#pragma once

#include <vector>

#include "framework/module/interceptor/module_interceptor_service.h"
#include "module/interceptor/system_method_interceptor.h"

namespace framework::module {

// The interceptor service, with the readers that the framework itself uses.
class ModuleInterceptorServiceImpl final : public IModuleInterceptorService {
 public:
  // In registration order. Readers skip expired and null entries.
  template <typename T>
  using WeakList = std::vector<std::weak_ptr<T>>;
  template <typename T>
  using RawList = std::vector<T*>;

  static ModuleInterceptorServiceImpl* GetInstance();

  ModuleInterceptorServiceImpl();
  ~ModuleInterceptorServiceImpl() override;

  void AddViewModelCreateInterceptor(
      std::weak_ptr<IViewModelCreateInterceptor> interceptor) override;
  void RemoveViewModelCreateInterceptor(
      std::weak_ptr<IViewModelCreateInterceptor> interceptor) override;
  void AddViewModelReleaseListener(std::weak_ptr<IViewModelReleaseListener> listener) override;
  void AddViewModelActionInterceptor(IViewModelActionInterceptor* interceptor) override;
  void RemoveViewModelActionInterceptor(IViewModelActionInterceptor* interceptor) override;
  void AddViewModelLifecycleListener(IViewModelLifecycleListener* listener) override;
  void RemoveViewModelLifecycleListener(IViewModelLifecycleListener* listener) override;
  void AddModelCreateInterceptor(std::weak_ptr<IModelCreateInterceptor> interceptor,
                                 bool at_front = false) override;
  void RemoveModelCreateInterceptor(std::weak_ptr<IModelCreateInterceptor> interceptor) override;
  void AddModelFireEventListener(IModelFireEventListener* listener) override;
  void RemoveModelFireEventListener(IModelFireEventListener* listener) override;
  void AddServiceInterceptor(IServiceInterceptor* interceptor) override;
  void RemoveServiceInterceptor(IServiceInterceptor* interceptor) override;
  void AddNavigateInterceptor(std::weak_ptr<INavigateInterceptor> interceptor) override;
  void RemoveNavigateInterceptor(std::weak_ptr<INavigateInterceptor> interceptor) override;
  void AddResourceInterceptor(std::weak_ptr<IResourceInterceptor> interceptor) override;
  void RemoveResourceInterceptor(std::weak_ptr<IResourceInterceptor> interceptor) override;
  void AddSignpostInterceptor(ISignpostInterceptor* interceptor) override;
  void RemoveSignpostInterceptor(ISignpostInterceptor* interceptor) override;
  void AddUIDialogInterceptor(IUIDialogInterceptor* interceptor) override;
  void RemoveUIDialogInterceptor(IUIDialogInterceptor* interceptor) override;
  void RegisterSystemMethodHandler(const std::string& method,
                                   std::weak_ptr<ISystemMethodInterceptorHandler> handler) override;
  void UnRegisterSystemMethodHandler(const std::string& method) override;
  void ClearAll() override;

  // The live lists, whose entries may add or remove interceptors: see "mvvm/interceptor_walk.h".
  const WeakList<IViewModelCreateInterceptor>& GetViewModelCreateInterceptors() const {
    return view_model_create_interceptors_;
  }
  const WeakList<IViewModelReleaseListener>& GetViewModelReleaseListeners() const {
    return view_model_release_listeners_;
  }
  const RawList<IViewModelActionInterceptor>& GetViewModelActionInterceptors() const {
    return view_model_action_interceptors_;
  }
  const RawList<IViewModelLifecycleListener>& GetViewModelLifecycleListeners() const {
    return view_model_lifecycle_listeners_;
  }
  const RawList<IModelFireEventListener>& GetModelFireEventListeners() const {
    return model_fire_event_listeners_;
  }
  const RawList<IServiceInterceptor>& GetServiceInterceptors() const {
    return service_interceptors_;
  }
  const RawList<ISignpostInterceptor>& GetSignpostInterceptors() const {
    return signpost_interceptors_;
  }
  const RawList<IUIDialogInterceptor>& GetUIDialogInterceptors() const {
    return ui_dialog_interceptors_;
  }

  // Copies.
  WeakList<IModelCreateInterceptor> GetModelCreateInterceptors() const {
    return model_create_interceptors_;
  }
  WeakList<INavigateInterceptor> GetNavigateInterceptors() const { return navigate_interceptors_; }
  WeakList<IResourceInterceptor> GetResourceInterceptors() const { return resource_interceptors_; }

 private:
  WeakList<IViewModelCreateInterceptor> view_model_create_interceptors_;
  WeakList<IViewModelReleaseListener> view_model_release_listeners_;
  RawList<IViewModelActionInterceptor> view_model_action_interceptors_;
  RawList<IViewModelLifecycleListener> view_model_lifecycle_listeners_;
  WeakList<IModelCreateInterceptor> model_create_interceptors_;
  RawList<IModelFireEventListener> model_fire_event_listeners_;
  RawList<IServiceInterceptor> service_interceptors_;
  WeakList<INavigateInterceptor> navigate_interceptors_;
  WeakList<IResourceInterceptor> resource_interceptors_;
  RawList<ISignpostInterceptor> signpost_interceptors_;
  RawList<IUIDialogInterceptor> ui_dialog_interceptors_;
  SystemMethodInterceptor system_method_interceptor_;
};

}  // namespace framework::module
