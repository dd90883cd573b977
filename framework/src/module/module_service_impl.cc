// The module service's start-up and its tables. Runtimes are built in module_service_runtimes.cc.

#include "module/module_service_impl.h"

#include "base/file.h"
#include "base/log.h"
#include "framework/extension/extension_service.h"
#include "framework/module/module_runtime.h"
#include "module/c_string.h"
#include "module/loader/module_loader.h"
#include "module/manifest/module_manifest_provider_impl.h"

namespace framework::module {
namespace {

constexpr int64_t kMaxAppManifestBytes = int64_t{1024} * 1024;

KelmarModuleLoader& Loader() { return *KelmarModuleLoader::GetInstance(); }

}  // namespace

IModuleService* GetModuleService() { return ModuleServiceImpl::GetInstance(); }

ModuleServiceImpl* ModuleServiceImpl::GetInstance() {
  // Never destroyed: its tables hold functions of module libraries, whose statics may be gone at
  // exit.
  static auto* const instance = new ModuleServiceImpl;
  return instance;
}

void ModuleServiceImpl::SetContinueCrashDelegate(const char* dir, base::mzr::MZR* store,
                                                 ContinueCrashDelegate delegate) {
  Loader().SetContinueCrashDelegate(FromCString(dir), store, std::move(delegate));
}

void ModuleServiceImpl::SetNeedRestartDelegate(NeedRestartDelegate delegate) {
  Loader().SetNeedRestartDelegate(std::move(delegate));
}

void ModuleServiceImpl::SetModuleLoadFailedDelegate(ModuleLoadFailedDelegate delegate) {
  Loader().SetModuleLoadFailedDelegate(std::move(delegate));
}

void ModuleServiceImpl::SetNativeLibraryLoadDelegate(NativeLibraryLoadDelegate delegate) {
  Loader().SetNativeLibraryLoadDelegate(std::move(delegate));
}

void ModuleServiceImpl::Init(const char* app_res_module_dir, const char* dynamic_module_dir,
                             const std::vector<std::string>& external_module_dirs,
                             const std::vector<std::string>& allowed_signers, bool check_signature,
                             const char* language, ModuleServiceOptions options) {
  language_ = FromCString(language);
  SetServiceOption(options);
  KLOG(kTrace) << "enable_group_pkg_: " << int{enable_group_pkg_};

  Loader().Init(FromCString(app_res_module_dir), FromCString(dynamic_module_dir),
                external_module_dirs, allowed_signers, check_signature, language_);
  Loader().ParseModuleManifests();
  // A group's library is checked once, when it loads, rather than here for each of its modules.
  if (!enable_group_pkg_) Loader().CheckModulesSignature();
}

void ModuleServiceImpl::SetServiceOption(ModuleServiceOptions options) {
  KLOG(kTrace) << "set service options, enable_group_pkg:" << int{options.enable_group_pkg}
               << ", force_disable_group:" << int{options.force_disable_group};
  enable_group_pkg_ = options.enable_group_pkg;
  force_disable_group_ = options.force_disable_group;
  if (enable_group_pkg_ && force_disable_group_) {
    enable_group_pkg_ = false;
    KLOG(kError) << "enable_group_pkg cannot be true while force_disable_group is true. force "
                    "disable group mode";
  }
}

void ModuleServiceImpl::LoadModules() { Loader().LoadModules(); }

void ModuleServiceImpl::TimerLoadUnloadedModules(int delay_ms) {
  Loader().TimerLoadUnloadedModules(delay_ms);
}

void ModuleServiceImpl::ParseExternalModule(const char* dir) {
  Loader().ParseExternalModule(FromCString(dir));
}

void ModuleServiceImpl::ParseExternalModuleComplete() { Loader().ParseExternalModuleComplete(); }

bool ModuleServiceImpl::RegisterAppManifest(const char* path, const char* res_dir) {
  const std::string file = FromCString(path);
  if (const int64_t size = util::file::GetAppResFileLength(file).value_or(0);
      size > kMaxAppManifestBytes) {
    KLOG(kError) << "app manifest path is too large: " << file << " size:" << size;
    return false;
  }
  ModuleManifestProvider& provider = *ModuleManifestProvider::GetInstance();
  ModuleManifest manifest;
  if (!provider.ParseAppManifestWithCompiled(manifest)) {
    KLOG(kError) << "parse app manifest.json failed! json file:" << file;
    return false;
  }
  manifest.res_dir = FromCString(res_dir);
  manifest.from_application = true;
  RegisterSchemes(manifest);
  RegisterContributions(manifest);
  provider.SaveModuleInfo(manifest, /*only_if_newer=*/true);
  return true;
}

void ModuleServiceImpl::RegisterManifest(const ModuleManifest& manifest) {
  const std::string& name = manifest.name;
  RegisterSchemes(manifest);
  UnregisterModule(name);

  modules_[name].activation_events = manifest.activation_events;
  KLOG(kTrace) << "load module register module = " << name;
  module_groups_[name] = manifest.group;
  for (const auto& [model_type, event_ids] : manifest.activation_app_model_events) {
    for (const int event_id : event_ids) {
      app_model_events_[{model_type, static_cast<uint32_t>(event_id)}].insert(name);
    }
  }
  RegisterContributions(manifest);
}

void ModuleServiceImpl::RegisterSchemes(const ModuleManifest& manifest) {
  for (const SchemeInfo& scheme : manifest.schemes) {
    std::string& owner = schemes_.try_emplace(scheme.name, manifest.name).first->second;
    if (owner == manifest.name) continue;
    KLOG(kError) << "Duplicate register scheme = " << scheme.name;
    owner = manifest.name;
  }
}

void ModuleServiceImpl::RegisterContributions(const ModuleManifest& manifest) {
  for (const auto& point : manifest.contributes) {
    std::vector<std::string>& contributors = contributes_modules_[point.id];
    std::erase(contributors, manifest.name);
    contributors.push_back(manifest.name);

    for (const auto& entry : point.extensions) {
      if (!entry.IsSupport()) continue;
      extension::GetExtensionService()->RegisterExtension(point.id.c_str(),
                                                          {entry.extension, manifest.name});
    }
  }
}

void ModuleServiceImpl::RegisterModule(const std::string& name, ModuleBuilder module_loader) {
  ModuleRecord& record = modules_[name];
  if (!record.module_loader) record.module_loader = std::move(module_loader);
}

void ModuleServiceImpl::RegisterUIModuleLoader(const std::string& name, UIModuleLoader load,
                                               UIModuleUnloader unload) {
  KLOG(kTrace) << "load module register to map name = " << name;
  ui_module_loaders_[name] = {std::move(load), std::move(unload)};
}

bool ModuleServiceImpl::IsModuleRegistered(const std::string& name) {
  const ModuleRecord* record = FindRecord(name);
  return record && record->module_loader;
}

void ModuleServiceImpl::SetModuleDeactivator(const std::string& name,
                                             std::function<void()> deactivator) {
  if (ModuleRecord* record = FindRecord(name)) record->deactivator = std::move(deactivator);
}

void ModuleServiceImpl::UnregisterModule(const std::string& name) {
  if (!FindRecord(name)) return;
  UnloadUI(name);
  StopRuntime(name);
  const auto deactivator = TakeDeactivator(name);
  EraseRecord(name);
  if (deactivator) deactivator();
}

void ModuleServiceImpl::UnactivateAllModules() {
  Loader().StopTimerLoadUnloadedModules();
  for (const std::string& name : NamesOf(modules_)) {
    if (IModuleRuntime* runtime = BuiltRuntimeOf(name)) runtime->Unactivate();
  }
}

void ModuleServiceImpl::UnloadAllModules() {
  const auto names_except_app = [](const auto& table) {
    std::vector<std::string> names = NamesOf(table);
    std::erase(names, kAppModuleName);
    return names;
  };
  for (const std::string& name : names_except_app(ui_module_loaders_)) UnloadUI(name);
  // Every record stays until the end, so that a module can still reach the others as it stops.
  for (const std::string& name : names_except_app(modules_)) {
    StopRuntime(name);
    if (const auto deactivator = TakeDeactivator(name)) deactivator();
  }
  for (const std::string& name : names_except_app(modules_)) EraseRecord(name);
}

void ModuleServiceImpl::UnloadUI(const std::string& name) {
  const auto entry = ui_module_loaders_.extract(name);
  if (entry && entry.mapped().unload) entry.mapped().unload();
}

void ModuleServiceImpl::StopRuntime(const std::string& name) {
  IModuleRuntime* runtime = BuiltRuntimeOf(name);
  if (runtime && runtime->IsActivated()) runtime->Unactivate();
}

std::function<void()> ModuleServiceImpl::TakeDeactivator(const std::string& name) {
  ModuleRecord* record = FindRecord(name);
  return record ? std::exchange(record->deactivator, nullptr) : nullptr;
}

void ModuleServiceImpl::EraseRecord(const std::string& name) {
  for (auto& [event, waiting_modules] : app_model_events_) waiting_modules.erase(name);
  modules_.erase(name);
}

ModuleServiceImpl::ModuleRecord* ModuleServiceImpl::FindRecord(std::string_view name) {
  const auto found = modules_.find(name);
  return found == modules_.end() ? nullptr : &found->second;
}

IModuleRuntime* ModuleServiceImpl::BuiltRuntimeOf(std::string_view name) {
  const ModuleRecord* record = FindRecord(name);
  return record ? record->runtime : nullptr;
}

}  // namespace framework::module
