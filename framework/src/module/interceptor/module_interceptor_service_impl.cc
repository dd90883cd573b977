#include "module/interceptor/module_interceptor_service_impl.h"

#include <algorithm>

#include "base/scope_singleton.h"

namespace framework::module {
namespace {

template <typename T>
T* AddressOf(T* entry) {
  return entry;
}

template <typename T>
T* AddressOf(const std::weak_ptr<T>& entry) {
  return entry.lock().get();
}

template <typename Entry>
auto Find(std::vector<Entry>& list, const Entry& entry) {
  return std::ranges::find(list, AddressOf(entry), [](const Entry& e) { return AddressOf(e); });
}

template <typename Entry>
void AddOnce(std::vector<Entry>& list, Entry entry, bool at_front = false) {
  if (Find(list, entry) != list.end()) return;
  list.insert(at_front ? list.begin() : list.end(), std::move(entry));
}

template <typename Entry>
void RemoveFirst(std::vector<Entry>& list, const Entry& entry) {
  if (auto found = Find(list, entry); found != list.end()) list.erase(found);
}

}  // namespace

IModuleInterceptorService* GetModuleInterceptorService() {
  return ModuleInterceptorServiceImpl::GetInstance();
}

ModuleInterceptorServiceImpl* ModuleInterceptorServiceImpl::GetInstance() {
  static base::ScopeSingleton<ModuleInterceptorServiceImpl> instance;
  return instance.Get();
}

ModuleInterceptorServiceImpl::ModuleInterceptorServiceImpl() {
  util::interceptor::SetInterceptor(&system_method_interceptor_);
}

ModuleInterceptorServiceImpl::~ModuleInterceptorServiceImpl() {
  util::interceptor::SetInterceptor(nullptr);
}

void ModuleInterceptorServiceImpl::AddViewModelCreateInterceptor(
    std::weak_ptr<IViewModelCreateInterceptor> interceptor) {
  AddOnce(view_model_create_interceptors_, std::move(interceptor));
}

void ModuleInterceptorServiceImpl::RemoveViewModelCreateInterceptor(
    std::weak_ptr<IViewModelCreateInterceptor> interceptor) {
  RemoveFirst(view_model_create_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::AddViewModelReleaseListener(
    std::weak_ptr<IViewModelReleaseListener> listener) {
  AddOnce(view_model_release_listeners_, std::move(listener));
}

void ModuleInterceptorServiceImpl::AddViewModelActionInterceptor(
    IViewModelActionInterceptor* interceptor) {
  AddOnce(view_model_action_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::RemoveViewModelActionInterceptor(
    IViewModelActionInterceptor* interceptor) {
  RemoveFirst(view_model_action_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::AddViewModelLifecycleListener(
    IViewModelLifecycleListener* listener) {
  view_model_lifecycle_listeners_.push_back(listener);
}

void ModuleInterceptorServiceImpl::RemoveViewModelLifecycleListener(
    IViewModelLifecycleListener* listener) {
  RemoveFirst(view_model_lifecycle_listeners_, listener);
}

void ModuleInterceptorServiceImpl::AddModelCreateInterceptor(
    std::weak_ptr<IModelCreateInterceptor> interceptor, bool at_front) {
  AddOnce(model_create_interceptors_, std::move(interceptor), at_front);
}

void ModuleInterceptorServiceImpl::RemoveModelCreateInterceptor(
    std::weak_ptr<IModelCreateInterceptor> interceptor) {
  RemoveFirst(model_create_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::AddModelFireEventListener(IModelFireEventListener* listener) {
  AddOnce(model_fire_event_listeners_, listener);
}

void ModuleInterceptorServiceImpl::RemoveModelFireEventListener(IModelFireEventListener* listener) {
  RemoveFirst(model_fire_event_listeners_, listener);
}

void ModuleInterceptorServiceImpl::AddServiceInterceptor(IServiceInterceptor* interceptor) {
  AddOnce(service_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::RemoveServiceInterceptor(IServiceInterceptor* interceptor) {
  RemoveFirst(service_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::AddNavigateInterceptor(
    std::weak_ptr<INavigateInterceptor> interceptor) {
  if (!interceptor.expired()) AddOnce(navigate_interceptors_, std::move(interceptor));
}

void ModuleInterceptorServiceImpl::RemoveNavigateInterceptor(
    std::weak_ptr<INavigateInterceptor> interceptor) {
  RemoveFirst(navigate_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::AddResourceInterceptor(
    std::weak_ptr<IResourceInterceptor> interceptor) {
  resource_interceptors_.push_back(std::move(interceptor));
}

void ModuleInterceptorServiceImpl::RemoveResourceInterceptor(
    std::weak_ptr<IResourceInterceptor> interceptor) {
  RemoveFirst(resource_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::AddSignpostInterceptor(ISignpostInterceptor* interceptor) {
  signpost_interceptors_.push_back(interceptor);
}

void ModuleInterceptorServiceImpl::RemoveSignpostInterceptor(ISignpostInterceptor* interceptor) {
  RemoveFirst(signpost_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::AddUIDialogInterceptor(IUIDialogInterceptor* interceptor) {
  AddOnce(ui_dialog_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::RemoveUIDialogInterceptor(IUIDialogInterceptor* interceptor) {
  RemoveFirst(ui_dialog_interceptors_, interceptor);
}

void ModuleInterceptorServiceImpl::RegisterSystemMethodHandler(
    const std::string& method, std::weak_ptr<ISystemMethodInterceptorHandler> handler) {
  system_method_interceptor_.RegisterMethodHandler(method, std::move(handler));
}

void ModuleInterceptorServiceImpl::UnRegisterSystemMethodHandler(const std::string& method) {
  system_method_interceptor_.UnRegisterMethodHandler(method);
}

void ModuleInterceptorServiceImpl::ClearAll() {
  view_model_create_interceptors_.clear();
  view_model_release_listeners_.clear();
  view_model_action_interceptors_.clear();
  view_model_lifecycle_listeners_.clear();
  model_create_interceptors_.clear();
  model_fire_event_listeners_.clear();
  service_interceptors_.clear();
  navigate_interceptors_.clear();
  resource_interceptors_.clear();
  signpost_interceptors_.clear();
  util::interceptor::SetInterceptor(nullptr);
}

}  // namespace framework::module
