#include "framework/zxuiext/zx_module_runtime.h"

#include <utility>

#include "base/log.h"
#include "base/scope_singleton.h"
#include "framework/module/manifest/module_manifest.h"
#include "framework/module/module_runtime.h"
#include "framework/module/navigator/navigator_keys.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_view_root.h"
#include "module/module_service_impl.h"
#include "zxuiext/entry/zx_runtime_registry.h"

namespace zxui::ext {
namespace {

using framework::module::IModuleRuntime;
using framework::module::ModuleServiceImpl;
using RootBuilder = std::function<ViewRoot*(ViewRootParams, const std::string& module)>;
using RootDestroyer = decltype(RuntimeRegistry::Root::destroy);

// With null `resources` the module makes new ones.
CreateViewRootResult CreateViewRoot(IModuleRuntime& runtime, ViewRootParams params,
                                    const RootBuilder& build, RootDestroyer destroy) {
  if (ZXModuleRuntime* ui = runtime.GetZXModuleRuntime(); ui && !params.resources) {
    params.resources = ui->CreateResources();
  }
  if (!params.resources) {
    KLOG(kError) << "no resources";
    return {};
  }
  const std::string module = runtime.GetModuleName();
  // The new tree is no part of whatever is being built.
  const Scope<View> no_parent(nullptr);
  ViewRoot* root = build(std::move(params), module);
  if (root) RuntimeRegistry::Get().view_roots[root] = {module, destroy};
  return {root, module};
}

CreateViewRootResult CreateViewRootForUri(const std::string& uri, const Variant& args,
                                          std::shared_ptr<Resources> resources,
                                          NativeViewRoot* native_root) {
  IModuleRuntime* runtime = ModuleServiceImpl::GetInstance()->GetModuleRuntimeByScheme(uri.c_str());
  if (!runtime) {
    KLOG(kError) << "illegal uri: " << uri;
    return {};
  }
  const auto build = [&](ViewRootParams params, const std::string& module) {
    return ZXEntryManager::CreateViewFromUri(module, uri, args, std::move(params));
  };
  return CreateViewRoot(*runtime, {native_root, std::move(resources), uri}, build,
                        ZXEntryManager::DestroyView);
}

IModuleRuntime* GetModuleRuntimeByWidgetName(const std::string& module,
                                             const std::string& widget_name, bool log) {
  if (module.empty()) {
    if (log) KLOG(kError) << "illegal widget name: " << widget_name;
    return nullptr;
  }
  IModuleRuntime* runtime = ModuleServiceImpl::GetInstance()->GetModuleRuntime(module.c_str());
  if (!runtime && log) {
    KLOG(kError) << "module not found: module = " << module
                 << ", full_widget_name = " << widget_name;
  }
  return runtime;
}

struct WidgetLookup {
  IModuleRuntime* runtime = nullptr;
  ZXModuleRuntime* ui = nullptr;
  const WidgetItem* item = nullptr;
};

WidgetLookup FindWidget(const std::string& name, bool log) {
  const auto& modules = RuntimeRegistry::Get().widget_modules;
  const std::string module = modules.contains(name) ? modules.at(name) : std::string();
  IModuleRuntime* runtime = GetModuleRuntimeByWidgetName(module, name, log);
  ZXModuleRuntime* ui = runtime ? runtime->GetZXModuleRuntime() : nullptr;
  return ui ? WidgetLookup{runtime, ui, ui->GetWidgetManager().Query(name)} : WidgetLookup();
}

int64_t CurrentNativeViewContext() {
  if (const View* view = Scope<View>::Current()) {
    if (const auto page = view->EnvironmentGet<EntryContext>()) return page->native_view_context();
    if (const auto widget = view->EnvironmentGet<WidgetContext>())
      return widget->native_view_context;
  }
  KLOG(kError) << "null native view context";
  return 0;
}

}  // namespace

RuntimeRegistry& RuntimeRegistry::Get() {
  static base::ScopeSingleton<RuntimeRegistry> instance;
  return *instance.Get();
}

ZXModuleRuntime* FindUiRuntimeByUri(const std::string& uri) {
  IModuleRuntime* runtime = ModuleServiceImpl::GetInstance()->GetModuleRuntimeByScheme(uri.c_str());
  return runtime ? runtime->GetZXModuleRuntime() : nullptr;
}

ZXModuleConfig ZXModuleConfig::Of(const framework::module::ModuleManifest& manifest) {
  return {manifest.name, manifest.res_dir, manifest.dynamic};
}

CreateViewRootResult ZXModuleRuntime::CreateViewRootFromNavigatorContext(
    const Variant& navigator_context, NativeViewRoot* native_root) {
  return CreateViewRootForUri(
      navigator_context.GetString(framework::navigator_key::kScheme), navigator_context,
      ZXEntryManager::GetZXResourcesFromNavigatorContext(navigator_context), native_root);
}

CreateViewRootResult ZXModuleRuntime::CreateViewRootFromUri(const std::string& uri,
                                                            const Variant& args,
                                                            NativeViewRoot* native_root) {
  return CreateViewRootForUri(uri, args, nullptr, native_root);
}

CreateViewRootResult ZXModuleRuntime::CreateViewRootFromWidgetName(const std::string& widget_name,
                                                                   NativeViewRoot* native_root,
                                                                   const Variant& args) {
  const size_t colon = widget_name.find(':');
  if (colon == 0 || colon == std::string::npos) {
    KLOG(kError) << "illegal widget name, must be starts with '<module_name>:'";
    return {};
  }
  IModuleRuntime* runtime =
      GetModuleRuntimeByWidgetName(widget_name.substr(0, colon), widget_name, /*log=*/true);
  if (!runtime) return {};
  const auto build = [&](ViewRootParams params, const std::string& module) {
    return ZXWidgetManager::CreateView(module, widget_name, std::move(params), args);
  };
  return CreateViewRoot(*runtime, {native_root, nullptr, widget_name}, build,
                        ZXWidgetManager::DestroyView);
}

bool ZXModuleRuntime::HasViewRoot(ViewRoot* root) {
  return RuntimeRegistry::Get().view_roots.contains(root);
}

void ZXModuleRuntime::DestroyView(ViewRoot* root) {
  const auto record = RuntimeRegistry::Get().view_roots.extract(root);
  if (!record) {
    KLOG(kError) << "cannot find view root: " << root;
    return;
  }
  const base::WeakRef<View> alive = root->AsWeak();
  record.mapped().destroy(record.mapped().module_name, root);
  // Its module may have gone before it, and the tree must not outlive its native root.
  ZXFree(alive.get());
}

bool ZXModuleRuntime::HasWidget(const std::string& widget_name) {
  return FindWidget(widget_name, /*log=*/false).item != nullptr;
}

void ZXModuleRuntime::BuildWidgetWithViewScope(const std::string& widget_name,
                                               std::function<Variant(IModuleRuntime*)> make_args) {
  const WidgetLookup widget = FindWidget(widget_name, /*log=*/true);
  if (!widget.item) {
    KLOG(kError) << "no such widget: " << widget_name;
    return;
  }
  const std::shared_ptr<Resources> resources = widget.ui->CreateResources();
  resources->SetConfiguration(ZXGetConfiguration());
  const WidgetContext context{make_args ? make_args(widget.runtime) : Variant(),
                              CurrentNativeViewContext(), std::make_shared<ZXEnvironmentObject>()};
  context.environment->Add(ZXEnvironmentItem::Of(resources));
  if (widget.item->builder) widget.item->builder(context);
}

void ZXModuleRuntime::SetGlobalEntryFilter(EntryFilter filter) {
  RuntimeRegistry::Get().global_entry_filter = std::move(filter);
}

void ZXModuleRuntime::AddGlobalAssets(ZXGlobalAssets assets) {
  KLOG(kTrace) << "package_id = " << assets.package_id;
  RuntimeRegistry::Get().global_assets.push_back(assets);
}

}  // namespace zxui::ext
