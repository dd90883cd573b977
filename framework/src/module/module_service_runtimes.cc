// How the module service finds runtimes and builds them on demand.

#include <algorithm>

#include "base/log.h"
#include "base/scoped.h"
#include "framework/module/module_runtime.h"
#include "framework/mvvm/model/model_provider.h"
#include "framework/mvvm/resource/resource_provider.h"
#include "module/c_string.h"
#include "module/loader/module_loader.h"
#include "module/manifest/module_manifest_provider_impl.h"
#include "module/module_service_impl.h"
#include "mvvm/interceptor_walk.h"

namespace framework::module {
namespace {

void TellSignposts(void (ISignpostInterceptor::*notice)(const char*), const std::string& name) {
  ForEachStillListed(Interceptors().GetSignpostInterceptors(),
                     [&](auto& interceptor) { (interceptor.*notice)(name.c_str()); });
}

void SwitchLanguage(IModuleRuntime* runtime, const std::string& language) {
  if (IResourceProvider* assets = runtime->GetAssetProvider())
    assets->ChangeLanguage(language.c_str());
}

}  // namespace

Model* GetAppModuleModel(int type) {
  IModuleRuntime* runtime = GetModuleService()->GetAppModuleRuntime();
  IModelProvider* provider = runtime ? runtime->GetModelProvider() : nullptr;
  return provider ? provider->ModelOf(type) : nullptr;
}

IModuleRuntime* ModuleServiceImpl::GetModuleRuntime(const char* module_name) {
  const ModuleRecord* record = module_name ? FindRecord(module_name) : nullptr;
  if (!record) return nullptr;
  if (record->runtime) return record->runtime;

  const std::string name = module_name;
  if (build_in_progress_) KLOG(kError) << "GetModuleRuntime is recursion:" << name;
  if (running_builders_.contains(name)) return nullptr;

  IModuleRuntime* runtime = LoadAndBuild(name);
  ModuleRecord* record_now = FindRecord(name);
  if (!record_now) return nullptr;
  if (record_now->runtime) return record_now->runtime;
  if (!runtime) {
    KLOG(kError) << "not register module:" << name;
    return nullptr;
  }
  record_now->runtime = runtime;
  StartRuntime(name, runtime);
  return runtime;
}

IModuleRuntime* ModuleServiceImpl::LoadAndBuild(const std::string& name) {
  const base::ScopedValue<bool> mark(build_in_progress_, true);
  if (IModuleRuntime* runtime = Build(name)) return runtime;
  if (running_loads_.contains(name)) return nullptr;

  TellSignposts(&ISignpostInterceptor::OnSignpostBegin, name);
  TryLoadAndActivateModule(name);
  IModuleRuntime* runtime = Build(name);
  TellSignposts(&ISignpostInterceptor::OnSignpostEnd, name);
  return runtime;
}

IModuleRuntime* ModuleServiceImpl::Build(const std::string& name) {
  const ModuleRecord* record = FindRecord(name);
  if (!record) return nullptr;
  // The module's Activate export may have asked for the runtime after registering its builder.
  if (record->runtime) return record->runtime;
  if (!record->module_loader) {
    KLOG(kTrace) << "load module  module_loader is null:" << name;
    return nullptr;
  }
  const ModuleBuilder builder = record->module_loader;
  running_builders_.insert(name);
  const base::ScopeExit finished([&] { running_builders_.erase(name); });
  return builder();
}

bool ModuleServiceImpl::TryLoadAndActivateModule(const std::string& name) {
  const ModuleRecord* record = FindRecord(name);
  if (!record) {
    KLOG(kError) << "cant find module:" << name;
    return false;
  }
  if (record->runtime) {
    KLOG(kTrace) << "already load module:" << name;
    return false;
  }
  LoadAndActivateModule(name);
  return true;
}

void ModuleServiceImpl::LoadAndActivateModule(const std::string& name) {
  const auto [running, is_first] = running_loads_.insert(name);
  if (!is_first) {
    KLOG(kError) << "module is already being loaded:" << name;
    return;
  }
  const base::ScopeExit finished([this, entry = running] { running_loads_.erase(entry); });
  KelmarModuleLoader::GetInstance()->LoadAndActivateModule(*running);
}

void ModuleServiceImpl::StartRuntime(const std::string& name, IModuleRuntime* runtime) {
  runtime->Activate();
  SwitchLanguage(runtime, language_);

  const auto ui = ui_module_loaders_.find(name);
  if (ui == ui_module_loaders_.end()) {
    KLOG(kTrace) << "not found : " << name;
    return;
  }
  if (const UIModuleLoader load = ui->second.load) load(runtime);
}

IModuleRuntime* ModuleServiceImpl::GetAppModuleRuntime() {
  return GetModuleRuntime(kAppModuleName);
}

IModuleRuntime* ModuleServiceImpl::GetModuleRuntimeByScheme(const char* url) {
  std::string_view scheme = url ? url : "";
  scheme = scheme.substr(0, scheme.find('?'));
  const auto owner = schemes_.find(scheme);
  if (owner == schemes_.end()) {
    KLOG(kError) << "not handle scheme_str: " << scheme;
    return nullptr;
  }
  return GetModuleRuntime(owner->second.c_str());
}

IModuleRuntime* ModuleServiceImpl::GetGroupModuleRuntime(IModuleRuntime* runtime) {
  if (!runtime) return nullptr;
  const auto found = module_groups_.find(FromCString(runtime->GetModuleName()));
  if (found == module_groups_.end()) return nullptr;

  const std::string group = found->second;
  IModuleRuntime* group_runtime = GetModuleRuntime(group.c_str());
  if (!group_runtime) KLOG(kError) << "group runtime is null: " << group;
  return group_runtime;
}

IApiChannel* ModuleServiceImpl::GetApiChannel(const std::string& name) {
  if (IModuleRuntime* runtime = GetModuleRuntime(name.c_str())) return runtime->GetApiChannel();
  KLOG(kError) << "GetApiChannel: GetModuleRuntime failed, module=" << name;
  return nullptr;
}

void ModuleServiceImpl::ActivateByEvent(const char* event) {
  const std::string event_name = FromCString(event);
  KLOG(kTrace) << "activate event is " << event_name;

  std::vector<std::string> waiting;
  for (const auto& [name, record] : modules_) {
    const bool waits =
        std::ranges::find(record.activation_events, event_name) != record.activation_events.end();
    if (waits && ModuleManifestProvider::GetInstance()->HasModuleManifest(name))
      waiting.push_back(name);
  }
  BuildAll(std::move(waiting));
}

void ModuleServiceImpl::ActivateByAppModelEvent(int model_type, uint32_t event_id) {
  const auto found = app_model_events_.find({model_type, event_id});
  if (found == app_model_events_.end()) return;

  std::vector<std::string> waiting;
  for (const std::string& name : found->second) {
    if (!BuiltRuntimeOf(name)) waiting.push_back(name);
  }
  BuildAll(std::move(waiting));
}

void ModuleServiceImpl::ActivateModulesOfEvent(const std::string& point_id) {
  const auto found = contributes_modules_.find(point_id);
  if (found != contributes_modules_.end()) BuildAll(found->second);
}

void ModuleServiceImpl::BuildAll(std::vector<std::string> names) {
  for (const std::string& name : names) GetModuleRuntime(name.c_str());
}

void ModuleServiceImpl::ChangeLanguage(const char* language) {
  language_ = FromCString(language);
  KelmarModuleLoader::GetInstance()->SetLanguage(language_);
  BuildAll(NamesOf(modules_));
  for (const std::string& name : NamesOf(modules_)) {
    if (IModuleRuntime* runtime = BuiltRuntimeOf(name)) SwitchLanguage(runtime, language_);
  }
}

}  // namespace framework::module
