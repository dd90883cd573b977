#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/zxuiext/zx_module_runtime.h"

namespace zxui::ext {

// What the UI runtimes of all modules share.
struct RuntimeRegistry {
  struct Root {
    std::string module_name;
    // The `DestroyView` of the manager that built it.
    void (*destroy)(const std::string& module, ViewRoot* root);
  };

  static RuntimeRegistry& Get();

  std::map<ViewRoot*, Root> view_roots;
  std::vector<ZXGlobalAssets> global_assets;
  ZXModuleRuntime::EntryFilter global_entry_filter;
  // By widget name.
  std::unordered_map<std::string, std::string> widget_modules;
};

// The UI runtime of the module that owns the URI, which is loaded if need be; or null.
ZXModuleRuntime* FindUiRuntimeByUri(const std::string& uri);

}  // namespace zxui::ext
