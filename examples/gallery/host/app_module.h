#pragma once

#include <functional>

#include "framework/module/module_runtime_base_impl.h"
#include "framework/zxuiext/zx_module_runtime.h"

namespace gallery {

// The host's own module: the main window, and the window for undocked content.
class AppModule : public framework::module::ModuleRuntimeBaseImpl, zxui::ext::ZXModuleRuntimeBase {
 public:
  explicit AppModule(std::function<void()> shell);

  static void FillManifest(framework::module::ModuleManifest& manifest);

 private:
  const char* GetModuleName() override;
  zxui::ext::ZXModuleRuntime* GetZXModuleRuntime() override { return this; }
  // It has no view models, models or services.
  framework::IViewModelProvider* BuildViewModelProvider() override { return nullptr; }
  framework::IModelProvider* BuildModelProvider() override { return nullptr; }
  framework::IServiceProvider* BuildServiceProvider() override { return nullptr; }
};

}  // namespace gallery
