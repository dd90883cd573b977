#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/module/module_runtime_base_impl.h"
#include "framework/zxuiext/zx_module_runtime.h"
#include "gallery/kit/page_view_model.h"

namespace gallery {

struct Page {
  // The end of its URI, which the module's manifest must list.
  std::string name;
  // String ids.
  int title = 0;
  int summary = 0;
  // Builds the page into a column, each time that it is opened.
  void (*content)() = nullptr;
  int view_model_type = PageViewModel::kType;
  bool in_menu = true;
};

// The base of the gallery's modules. It registers their pages, and contributes a menu of them to
// the host's sidebar, under the heading that the module's asset index gives.
class FeatureModule : public framework::module::ModuleRuntimeBaseImpl,
                      public zxui::ext::ZXModuleRuntimeBase {
 public:
  FeatureModule(std::string name, int end_of_strings, std::vector<Page> pages);

 protected:
  // A module with view models of its own adds their types.
  virtual std::shared_ptr<PageViewModel> CreateViewModel(int type);

 private:
  class Extensions;
  class ViewModels;

  void BuildPage(const Page& page);

  const char* GetModuleName() override { return name_.c_str(); }
  zxui::ext::ZXModuleRuntime* GetZXModuleRuntime() override { return this; }
  framework::IViewModelProvider* BuildViewModelProvider() override;
  framework::IExtensionProvider* BuildExtensionProvider() override;
  framework::IModelProvider* BuildModelProvider() override { return nullptr; }
  framework::IServiceProvider* BuildServiceProvider() override { return nullptr; }

  const std::string name_;
  const std::string menu_widget_;
  const int end_of_strings_;
  const std::vector<Page> pages_;
};

}  // namespace gallery
