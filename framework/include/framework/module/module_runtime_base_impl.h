#pragma once

#include <memory>

#include "framework/module/module_runtime.h"

namespace framework::module {

struct ModuleManifest;

// The runtime that modules derive from. It builds each provider on first request and starts and
// stops them with its own state. It counts as activated from construction.
class ModuleRuntimeBaseImpl : public IModuleRuntime {
 public:
  // With a manifest that names a resource directory, loads the resource pack there.
  // `resource_provider` stays the caller's.
  explicit ModuleRuntimeBaseImpl(const std::shared_ptr<ModuleManifest>& manifest = nullptr,
                                 IResourceProvider* resource_provider = nullptr);
  ~ModuleRuntimeBaseImpl() override;

  IModelProvider* GetModelProvider() override;
  IServiceProvider* GetServiceProvider() override;
  IViewModelProvider* GetViewModelProvider() override;
  IExtensionProvider* GetExtensionProvider() override;
  IApiChannel* GetApiChannel() override;
  zxui::ext::ZXModuleRuntime* GetZXModuleRuntime() override;
  IResourceProvider* GetAssetProvider() override;
  IResourceProvider* GetResourceProvider() override;
  bool IsActivated() override;
  void Activate() override;
  void Unactivate() override;

 protected:
  // Each returns a new object that the runtime will own, or null when the module has none.
  virtual IModelProvider* BuildModelProvider() = 0;
  virtual IServiceProvider* BuildServiceProvider() = 0;
  virtual IViewModelProvider* BuildViewModelProvider() = 0;
  virtual IExtensionProvider* BuildExtensionProvider();
  virtual IApiChannel* BuildApiChannel();

 private:
  template <typename T>
  T* GetOrBuild(std::unique_ptr<T>& member, T* (ModuleRuntimeBaseImpl::*build)());

  // Destroyed from the last to the first: the later ones may still use the earlier ones.
  std::unique_ptr<IViewModelProvider> view_model_provider_;
  std::unique_ptr<IModelProvider> model_provider_;
  std::unique_ptr<IServiceProvider> service_provider_;
  std::unique_ptr<IResourceProvider> asset_provider_;
  std::unique_ptr<IExtensionProvider> extension_provider_;
  std::unique_ptr<IApiChannel> api_channel_;
  IResourceProvider* resource_provider_;
  bool activated_ = true;
};

}  // namespace framework::module
