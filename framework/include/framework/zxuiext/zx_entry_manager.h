#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/zxui/foundation/reactive/zx_view_root_params.h"
#include "framework/zxuiext/zx_entry.h"

namespace zxui {
class ViewRoot;
}

namespace zxui::ext {

class ZXEntryContentViewFactory;
class ZXNavigatorInterceptor;

// A page that is open as a view root.
struct EntryInstance {
  ViewRoot* view_root = nullptr;
  // The id of its route, or 0 for a page that was not pushed.
  int32_t page_id = 0;
  // As it was asked for, with any query.
  std::string uri;
  std::string instance_id;
  int64_t create_time_us = 0;
};

// One module's pages by URI. It builds their view roots, and adds each page's configuration and
// host to its pushes. Modules and hosts go through `ZXModuleRuntime`. GUI thread only.
class ZXEntryManager {
 public:
  ZXEntryManager();
  ~ZXEntryManager();

  // `ns` is the module's name, and `uri` the host of those of its pages that name none.
  void Init(const std::string& ns, const std::string& uri);
  // Replaces an entry of the same URI.
  void Register(const EntryItem& item);
  // Ignores the query and the fragment of `name`. Null also for an entry that the filter rejects.
  const EntryItem* Query(const std::string& name) const;
  void SetEntryFilter(std::function<bool(const EntryItem*)> filter);

  // Null when the module or the entry is unknown.
  static ViewRoot* CreateViewFromNavigatorContext(const std::string& module,
                                                  const Variant& navigator_context,
                                                  ViewRootParams params);
  static ViewRoot* CreateViewFromUri(const std::string& module, const std::string& uri,
                                     const Variant& args, ViewRootParams params);
  // Also completes the page's route.
  static void DestroyView(const std::string& module, ViewRoot* root);
  // Those of all modules; valid until a page is next built or destroyed.
  static std::vector<const EntryInstance*> AllEntryInstances();

  // How a page hands its resources to one that it opens.
  static void PutZXResourcesToRouterParams(Variant& router_params,
                                           std::shared_ptr<Resources> resources);
  static std::shared_ptr<Resources> GetZXResourcesFromNavigatorContext(
      const Variant& navigator_context);

 private:
  friend class ZXNavigatorInterceptor;

  const EntryInstance* QueryEntryInstance(const std::string& uri) const;

  std::string factory_name_;
  std::map<std::string, EntryItem> entries_;
  std::function<bool(const EntryItem*)> filter_;
  std::unique_ptr<ZXEntryContentViewFactory> factory_;
  std::shared_ptr<ZXNavigatorInterceptor> interceptor_;
};

// Keeps the delegates of a development tool that reloads pages. The library itself calls none.
class ZXEntryHotReloadManager {
 public:
  class HotReloadDelegate {
   public:
    virtual ~HotReloadDelegate() = default;
  };

  static ZXEntryHotReloadManager* GetInstance();

  // Delegates stay the caller's. Null is ignored.
  void AddHotReloadDelegate(HotReloadDelegate* delegate);
  void RemoveHotReloadDelegate(HotReloadDelegate* delegate);

 private:
  std::set<HotReloadDelegate*> delegates_;
};

}  // namespace zxui::ext
