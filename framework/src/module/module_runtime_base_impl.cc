#include "framework/module/module_runtime_base_impl.h"

#include "framework/extension/extension_provider.h"
#include "framework/module/api_channel.h"
#include "framework/module/manifest/module_manifest.h"
#include "framework/mvvm/model/model_provider.h"
#include "framework/mvvm/resource/resource_provider_impl.h"
#include "framework/mvvm/service/service_provider.h"
#include "framework/mvvm/view_model/view_model_provider.h"

namespace framework::module {

ModuleRuntimeBaseImpl::ModuleRuntimeBaseImpl(const std::shared_ptr<ModuleManifest>& manifest,
                                             IResourceProvider* resource_provider)
    : resource_provider_(resource_provider) {
  if (!manifest || manifest->res_dir.empty()) return;
  asset_provider_ = std::make_unique<ResourceProviderImpl>(manifest->res_dir, manifest->language,
                                                           manifest->md5, /*from_disk=*/false);
}

ModuleRuntimeBaseImpl::~ModuleRuntimeBaseImpl() = default;

template <typename T>
T* ModuleRuntimeBaseImpl::GetOrBuild(std::unique_ptr<T>& member,
                                     T* (ModuleRuntimeBaseImpl::*build)()) {
  if (!activated_) return nullptr;
  if (member) return member.get();

  member.reset((this->*build)());
  if constexpr (std::is_same_v<T, IModelProvider> || std::is_same_v<T, IServiceProvider>) {
    if (member) member->Init();
  }
  return member.get();
}

IModelProvider* ModuleRuntimeBaseImpl::GetModelProvider() {
  return GetOrBuild(model_provider_, &ModuleRuntimeBaseImpl::BuildModelProvider);
}

IServiceProvider* ModuleRuntimeBaseImpl::GetServiceProvider() {
  return GetOrBuild(service_provider_, &ModuleRuntimeBaseImpl::BuildServiceProvider);
}

IViewModelProvider* ModuleRuntimeBaseImpl::GetViewModelProvider() {
  return GetOrBuild(view_model_provider_, &ModuleRuntimeBaseImpl::BuildViewModelProvider);
}

IExtensionProvider* ModuleRuntimeBaseImpl::GetExtensionProvider() {
  return GetOrBuild(extension_provider_, &ModuleRuntimeBaseImpl::BuildExtensionProvider);
}

IApiChannel* ModuleRuntimeBaseImpl::GetApiChannel() {
  return GetOrBuild(api_channel_, &ModuleRuntimeBaseImpl::BuildApiChannel);
}

zxui::ext::ZXModuleRuntime* ModuleRuntimeBaseImpl::GetZXModuleRuntime() { return nullptr; }

IResourceProvider* ModuleRuntimeBaseImpl::GetAssetProvider() { return asset_provider_.get(); }

IResourceProvider* ModuleRuntimeBaseImpl::GetResourceProvider() { return resource_provider_; }

bool ModuleRuntimeBaseImpl::IsActivated() { return activated_; }

void ModuleRuntimeBaseImpl::Activate() {
  if (!activated_) {
    activated_ = true;
    if (model_provider_) model_provider_->Init();
    if (service_provider_) service_provider_->Init();
  }
  GetModelProvider();
}

void ModuleRuntimeBaseImpl::Unactivate() {
  if (service_provider_) service_provider_->UnInit();
  if (model_provider_) model_provider_->UnInit();
  if (api_channel_) api_channel_->UnInit();
  activated_ = false;
}

IExtensionProvider* ModuleRuntimeBaseImpl::BuildExtensionProvider() { return nullptr; }

IApiChannel* ModuleRuntimeBaseImpl::BuildApiChannel() { return nullptr; }

}  // namespace framework::module
