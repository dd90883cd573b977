#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/zxui/foundation/reactive/zx_view_root_params.h"
#include "framework/zxuiext/zx_widget.h"

namespace zxui {
class ViewRoot;
}

namespace zxui::ext {

class ZXWidgetContentViewFactory;

// A widget that is shown as a view root.
struct WidgetViewRoot {
  ViewRoot* view_root = nullptr;
  std::string name;
  int64_t create_time_us = 0;
};

// One module's widgets by name. Modules and hosts go through `ZXModuleRuntime`. GUI thread only.
class ZXWidgetManager {
 public:
  ZXWidgetManager();
  ~ZXWidgetManager();

  // `ns` is the module's name.
  void Init(const std::string& ns);
  // Replaces a widget of the same name.
  void Register(const WidgetItem& item);
  // Null for an unknown name.
  const WidgetItem* Query(const std::string& name) const;

  // Null when the module or the widget is unknown.
  static ViewRoot* CreateView(const std::string& module, const std::string& name,
                              ViewRootParams params, const Variant& args);
  static void DestroyView(const std::string& module, ViewRoot* root);
  // Those of all modules.
  static std::vector<WidgetViewRoot> AllViewRoots();

 private:
  std::map<std::string, WidgetItem> widgets_;
  std::string factory_name_;
  std::unique_ptr<ZXWidgetContentViewFactory> factory_;
};

}  // namespace zxui::ext
