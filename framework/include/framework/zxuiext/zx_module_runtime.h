#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/zxui/foundation/resources/zx_resources.h"
#include "framework/zxuiext/zx_entry_manager.h"
#include "framework/zxuiext/zx_widget_manager.h"

namespace framework::module {
class IModuleRuntime;
struct ModuleManifest;
}  // namespace framework::module

namespace zxui {

// Supplies the resources that a view root is built with.
class ResourcesProvider {
 public:
  // New resources on every call.
  virtual std::shared_ptr<Resources> CreateResources() = 0;

 protected:
  ~ResourcesProvider() = default;
};

}  // namespace zxui

namespace zxui::ext {

// Names a module and says where its assets lie; usually taken from its manifest.
struct ZXModuleConfig {
  static ZXModuleConfig Of(const framework::module::ModuleManifest& manifest);

  std::string module;
  // The directory that holds "zxres" or "resources.kres".
  std::string asset;
  // Whether the asset index is mapped from the disk, rather than read as an application resource.
  bool dynamic = false;
};

// Assets that answer, in every module, the ids whose top byte is `package_id`.
struct ZXGlobalAssets {
  // They must outlive the resources of all modules.
  const Assets* assets = nullptr;
  uint8_t package_id = 0;
};

// A view root, and the module that built it.
struct CreateViewRootResult {
  // Null when nothing was built. It is released with `ZXModuleRuntime::DestroyView`.
  ViewRoot* view_root = nullptr;
  std::string module_name;
};

// The user interface of one module: its pages, widgets and assets. The static operations reach
// those of any module, which they load on demand. Failures are logged. GUI thread only.
class ZXModuleRuntime : public ResourcesProvider {
 public:
  using IModuleRuntime = framework::module::IModuleRuntime;
  using EntryFilter = std::function<bool(const EntryItem*, const std::string& module)>;

  virtual ~ZXModuleRuntime() = default;

  // Resources over the module's assets and the global ones added so far.
  std::shared_ptr<Resources> CreateResources() override;

  // Both may be called before or after `Init`. A widget name is taken for the life of the process.
  virtual void RegisterEntry(const EntryItem& item) = 0;
  virtual void RegisterWidget(const WidgetItem& item) = 0;
  // Once. `uri` is the host of the module's pages, unless an entry or a push names another.
  virtual void Init(IModuleRuntime* runtime, const ZXModuleConfig& config,
                    const std::string& uri = {}) = 0;
  // Calls `callback` at the end of `Init`, or at once if that is past.
  virtual void OnInitialized(std::function<void()> callback) = 0;

  // Null before `Init`, and for a module without an asset index.
  virtual const Assets* GetAssets() const = 0;
  virtual ZXEntryManager& GetEntryManager() = 0;
  virtual ZXWidgetManager& GetWidgetManager() = 0;

  static CreateViewRootResult CreateViewRootFromNavigatorContext(const Variant& navigator_context,
                                                                 NativeViewRoot* native_root);
  static CreateViewRootResult CreateViewRootFromUri(const std::string& uri, const Variant& args,
                                                    NativeViewRoot* native_root);
  static CreateViewRootResult CreateViewRootFromWidgetName(const std::string& widget_name,
                                                           NativeViewRoot* native_root,
                                                           const Variant& args);
  // Whether one of those three built the root.
  static bool HasViewRoot(ViewRoot* root);
  static void DestroyView(ViewRoot* root);

  // These two know the widgets of modules whose runtime has been initialised.
  static bool HasWidget(const std::string& widget_name);
  // Builds the widget among the views being built, with the arguments that `make_args` returns.
  static void BuildWidgetWithViewScope(const std::string& widget_name,
                                       std::function<Variant(IModuleRuntime*)> make_args = {});

  // An entry that the filter rejects counts as not registered.
  static void SetGlobalEntryFilter(EntryFilter filter);
  static void AddGlobalAssets(ZXGlobalAssets assets);
};

// The class that a module derives its user interface from, and returns from its runtime's
// `GetZXModuleRuntime`.
class ZXModuleRuntimeBase : public ZXModuleRuntime {
 public:
  void RegisterEntry(const EntryItem& item) override;
  void RegisterWidget(const WidgetItem& item) override;
  void Init(IModuleRuntime* runtime, const ZXModuleConfig& config,
            const std::string& uri = {}) override;
  void OnInitialized(std::function<void()> callback) override;
  const Assets* GetAssets() const override { return assets_.get(); }
  ZXEntryManager& GetEntryManager() override { return entry_manager_; }
  ZXWidgetManager& GetWidgetManager() override { return widget_manager_; }

 protected:
  ZXModuleRuntimeBase();
  ~ZXModuleRuntimeBase() override;

  // Whether the assets lie in the pack "resources.kres" rather than in the directory "zxres".
  virtual bool IsZipResModeEnable(const std::string& module);
  // Opens the assets, as part of `Init`.
  virtual void InitAssets(const std::string& asset_dir, bool dynamic);
  // Null when `dir` holds no index.
  static std::unique_ptr<Assets> CreateAssets(std::string dir, bool dynamic);

 private:
  void PerformRegisterWidget(const WidgetItem& item);

  ZXEntryManager entry_manager_;
  ZXWidgetManager widget_manager_;
  std::vector<WidgetItem> pending_widgets_;
  std::string name_;
  std::unique_ptr<Assets> assets_;
  std::vector<std::function<void()>> pending_callbacks_;
  bool initialized_ = false;
};

}  // namespace zxui::ext
