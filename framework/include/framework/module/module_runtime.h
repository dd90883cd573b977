#pragma once

namespace zxui::ext {
class ZXModuleRuntime;
}

namespace framework {
class IExtensionProvider;
class IModelProvider;
class IResourceProvider;
class IServiceProvider;
class IViewModelProvider;
}  // namespace framework

namespace framework::module {

class IApiChannel;

// The face that one module shows to the framework. Everything it hands out stays its own, and any
// of it may be null. Modules derive from ModuleRuntimeBaseImpl.
class IModuleRuntime {
 public:
  virtual ~IModuleRuntime() = default;

  virtual const char* GetModuleName() = 0;

  virtual IModelProvider* GetModelProvider() = 0;
  virtual IServiceProvider* GetServiceProvider() = 0;
  virtual IViewModelProvider* GetViewModelProvider() = 0;
  virtual IExtensionProvider* GetExtensionProvider() = 0;
  // The calls and events that the module offers to other modules by name.
  virtual IApiChannel* GetApiChannel() = 0;
  // The module's pages and widgets.
  virtual zxui::ext::ZXModuleRuntime* GetZXModuleRuntime() = 0;
  // The strings and colours of the module's own resource pack.
  virtual IResourceProvider* GetAssetProvider() = 0;
  // The shared resources that the module was given.
  virtual IResourceProvider* GetResourceProvider() = 0;

  virtual bool IsActivated() = 0;
  // Starts the module's models and services.
  virtual void Activate() = 0;
  // Stops them; the providers and the API channel are null until the next Activate.
  virtual void Unactivate() = 0;
};

}  // namespace framework::module
