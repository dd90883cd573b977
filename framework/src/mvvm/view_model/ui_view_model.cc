#include "framework/mvvm/view_model/ui_view_model.h"

#include <utility>

#include "base/log.h"
#include "base/looper.h"
#include "framework/module/module_runtime.h"
#include "framework/mvvm/resource/resource_provider.h"
#include "mvvm/interceptor_walk.h"

namespace framework {
namespace {

using module::IModuleRuntime;
using ActionInterceptor = module::IViewModelActionInterceptor;
using ProviderGetter = IResourceProvider* (IModuleRuntime::*)();

constexpr char kAlreadyBound[] = "bind function had assigned!";

template <typename Notice, typename... Arguments>
void TellActionInterceptors(Notice notice, Arguments... arguments) {
  ForEachStillListed(Interceptors().GetViewModelActionInterceptors(),
                     [&](ActionInterceptor& interceptor) { (interceptor.*notice)(arguments...); });
}

const IResourceProvider* ProviderOf(IModuleRuntime* runtime, ProviderGetter get, int id) {
  const IResourceProvider* provider = runtime ? (runtime->*get)() : nullptr;
  if (!provider) KLOG(kError) << "no resource provider for resource: " << id;
  return provider;
}

std::string StringOf(IModuleRuntime* runtime, ProviderGetter get, int id) {
  const IResourceProvider* provider = ProviderOf(runtime, get, id);
  return provider ? provider->GetString(id) : std::string();
}

int ColorOf(IModuleRuntime* runtime, ProviderGetter get, int id) {
  const IResourceProvider* provider = ProviderOf(runtime, get, id);
  return provider ? provider->GetColor(id) : 0;
}

}  // namespace

void UIViewModel::BindAlertUI(BuildFunc&& build, IdFunc&& show, IdFunc&& dispose,
                              UpdateFunc&& update) {
  if (alert_bbf_ || alert_sbf_ || alert_dbf_ || alert_ubf_) KLOG(kError) << kAlreadyBound;
  alert_bbf_ = std::move(build);
  alert_sbf_ = std::move(show);
  alert_dbf_ = std::move(dispose);
  alert_ubf_ = std::move(update);
}

void UIViewModel::UnbindAlertUI() {
  alert_bbf_ = nullptr;
  alert_sbf_ = nullptr;
  alert_dbf_ = nullptr;
  alert_ubf_ = nullptr;
}

void UIViewModel::BindToastUI(BuildFunc&& build, IdFunc&& dispose, IdFunc&& on_interaction) {
  if (toast_bbf_ || toast_dbf_) KLOG(kError) << kAlreadyBound;
  toast_bbf_ = std::move(build);
  toast_dbf_ = std::move(dispose);
  toast_ibf_ = std::move(on_interaction);
}

void UIViewModel::UnbindToastUI() {
  toast_bbf_ = nullptr;
  toast_dbf_ = nullptr;
}

void UIViewModel::BindLoadingUI(LoadingFunc&& loading) { loading_bf_ = std::move(loading); }
void UIViewModel::UnbindLoadingUI() { loading_bf_ = nullptr; }
void UIViewModel::BindNotificationUI(BuildFunc&&, IdFunc&&) {}
void UIViewModel::UnsubscribeAllEvent() {}

void UIViewModel::SetVisible(bool visible) { visible_ = visible; }
bool UIViewModel::visible() { return visible_; }

void UIViewModel::SetViewAggregatedHidden(bool hidden) {
  if (std::exchange(view_aggregated_hidden_, hidden) != hidden)
    OnViewAggregatedHiddenChanged(hidden);
}

void UIViewModel::OnViewAggregatedHiddenChanged(bool) {}

void UIViewModel::SetModuleParams(IModuleRuntime* runtime) { module_runtime_ = runtime; }

IModelProvider* UIViewModel::GetCurrentModelProvider() const {
  return module_runtime_ ? module_runtime_->GetModelProvider() : nullptr;
}

void UIViewModel::ShowLoading(const std::string& message) {
  const LoadingFunc loading = loading_bf_;
  if (!loading) return;
  const auto self = Lock();
  Variant args = VariantMap{{"msg", message}};
  OnDialogUIShow(kLoadingDialog);
  loading(view_context(), kShowLoading, &args);
}

void UIViewModel::DisposeLoading(Variant* args) {
  const LoadingFunc loading = loading_bf_;
  if (!loading) return;
  loading(view_context(), kDisposeLoading, args);
  OnDialogUIDismiss(kLoadingDialog);
}

void UIViewModel::OnDialogUIShow(const char* kind) {
  ForEachStillListed(Interceptors().GetUIDialogInterceptors(),
                     [kind](auto& interceptor) { interceptor.OnDialogShow(kind); });
}

void UIViewModel::OnDialogUIDismiss(const char* kind) {
  ForEachStillListed(Interceptors().GetUIDialogInterceptors(),
                     [kind](auto& interceptor) { interceptor.OnDialogDismiss(kind); });
}

std::string UIViewModel::GetLocalizedString(int id) const {
  return StringOf(module_runtime_, &IModuleRuntime::GetResourceProvider, id);
}

int UIViewModel::GetColor(int id) const {
  return ColorOf(module_runtime_, &IModuleRuntime::GetResourceProvider, id);
}

StringFormatter UIViewModel::FormatString(int id) const {
  return StringFormatter(GetLocalizedString(id));
}

std::string UIViewModel::GetAssetLocalizedString(int id) const {
  return StringOf(module_runtime_, &IModuleRuntime::GetAssetProvider, id);
}

int UIViewModel::GetAssetColor(int id) const {
  return ColorOf(module_runtime_, &IModuleRuntime::GetAssetProvider, id);
}

StringFormatter UIViewModel::FormatAssetString(int id) const {
  return StringFormatter(GetAssetLocalizedString(id));
}

void UIViewModel::OnViewDisposed() {
  ForEachInterceptor(Interceptors().GetViewModelReleaseListeners(),
                     [this](auto& listener) { listener.OnViewModelRelease(this); });
  DisposeAlertAll();
  UnbindAlertUI();
  UnbindToastUI();
  UnsubscribeAllEvent();
  UnbindLoadingUI();
}

void UIViewModel::OnViewModelHandleActionBefore(int action, int type) {
  TellActionInterceptors(&ActionInterceptor::OnViewModelActionBefore, module_runtime_, action,
                         type);
}

void UIViewModel::OnViewModelHandleActionAfter(int action, int type) {
  TellActionInterceptors(&ActionInterceptor::OnViewModelActionAfter, module_runtime_, action, type);
}

void UIViewModel::OnViewModelAttachedBefore(int type) {
  TellActionInterceptors(&ActionInterceptor::OnViewModelAttachedBefore, module_runtime_, type);
}

void UIViewModel::OnViewModelAttachedAfter(int type) {
  TellActionInterceptors(&ActionInterceptor::OnViewModelAttachedAfter, module_runtime_, type);
}

void UIViewModel::OnViewModelDetachedBefore(int type) {
  TellActionInterceptors(&ActionInterceptor::OnViewModelDetachedBefore, module_runtime_, type);
}

void UIViewModel::OnViewModelDetachedAfter(int type) {
  TellActionInterceptors(&ActionInterceptor::OnViewModelDetachedAfter, module_runtime_, type);
}

void UIViewModel::SafeExecuteModalFunc(std::function<void()> function, bool keep_alive) {
  if (!function) return;
  base::threading::LooperThread::MainLooper()->Post(
      [function = std::move(function), weak_self = Weak(), kept = keep_alive ? Lock() : nullptr] {
        if (const auto self = weak_self.lock()) function();
      });
}

std::weak_ptr<UIViewModel> UIViewModel::WeakUIViewModel() {
  return std::static_pointer_cast<UIViewModel>(Lock());
}

}  // namespace framework
