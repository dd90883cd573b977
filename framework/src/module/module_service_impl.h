#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/module/module_service.h"

namespace framework::module {

struct ModuleManifest;

// The module service, with the operations that only the framework itself uses.
class ModuleServiceImpl final : public IModuleService {
 public:
  static ModuleServiceImpl* GetInstance();

  void SetContinueCrashDelegate(const char* dir, base::mzr::MZR* store,
                                ContinueCrashDelegate delegate) override;
  void SetNeedRestartDelegate(NeedRestartDelegate delegate) override;
  void SetModuleLoadFailedDelegate(ModuleLoadFailedDelegate delegate) override;
  void SetNativeLibraryLoadDelegate(NativeLibraryLoadDelegate delegate) override;
  void Init(const char* app_res_module_dir, const char* dynamic_module_dir,
            const std::vector<std::string>& external_module_dirs,
            const std::vector<std::string>& allowed_signers, bool check_signature,
            const char* language, ModuleServiceOptions options = {}) override;
  bool RegisterAppManifest(const char* path, const char* res_dir) override;
  void LoadModules() override;
  void TimerLoadUnloadedModules(int delay_ms) override;
  void LoadAndActivateModule(const std::string& name) override;
  void ParseExternalModule(const char* dir) override;
  void ParseExternalModuleComplete() override;
  void RegisterModule(const std::string& name, ModuleBuilder module_loader) override;
  void RegisterUIModuleLoader(const std::string& name, UIModuleLoader load,
                              UIModuleUnloader unload) override;
  bool IsModuleRegistered(const std::string& name) override;
  void UnregisterModule(const std::string& name) override;
  IModuleRuntime* GetModuleRuntime(const char* name) override;
  IModuleRuntime* GetAppModuleRuntime() override;
  IModuleRuntime* GetGroupModuleRuntime(IModuleRuntime* runtime) override;
  IApiChannel* GetApiChannel(const std::string& name) override;
  void ActivateByEvent(const char* event) override;
  void ChangeLanguage(const char* language) override;
  void UnactivateAllModules() override;
  void UnloadAllModules() override;

  // The runtime of the module that registered the part of `url` before any "?", built on demand.
  IModuleRuntime* GetModuleRuntimeByScheme(const char* url);
  // Builds the modules whose manifests wait for this model event. One look-up when none does.
  void ActivateByAppModelEvent(int model_type, uint32_t event_id);
  // Builds the modules that contribute to the point.
  void ActivateModulesOfEvent(const std::string& point_id);

  void SetServiceOption(ModuleServiceOptions options);
  bool IsGroupPackageEnabled() const { return enable_group_pkg_; }
  bool IsGroupModeAllowed() const { return !force_disable_group_; }

  // Makes a module known, in place of an earlier one of its name.
  void RegisterManifest(const ModuleManifest& manifest);
  // Sets what is called when a known module is taken out.
  void SetModuleDeactivator(const std::string& name, std::function<void()> deactivator);

 private:
  struct ModuleRecord {
    ModuleBuilder module_loader;
    IModuleRuntime* runtime = nullptr;
    std::vector<std::string> activation_events;
    std::function<void()> deactivator;
  };
  struct UIModule {
    UIModuleLoader load;
    UIModuleUnloader unload;
  };
  template <typename T>
  using ByName = std::map<std::string, T, std::less<>>;
  using ModelEvent = std::pair<int, uint32_t>;

  ModuleServiceImpl() = default;

  // Module code may change the tables, so no record is kept across a call into it.
  ModuleRecord* FindRecord(std::string_view name);
  IModuleRuntime* BuiltRuntimeOf(std::string_view name);
  template <typename T>
  static std::vector<std::string> NamesOf(const ByName<T>& table) {
    std::vector<std::string> names;
    names.reserve(table.size());
    for (const auto& entry : table) names.push_back(entry.first);
    return names;
  }

  void RegisterSchemes(const ModuleManifest& manifest);
  void RegisterContributions(const ModuleManifest& manifest);

  void BuildAll(std::vector<std::string> names);
  IModuleRuntime* LoadAndBuild(const std::string& name);
  IModuleRuntime* Build(const std::string& name);
  bool TryLoadAndActivateModule(const std::string& name);
  void StartRuntime(const std::string& name, IModuleRuntime* runtime);

  void UnloadUI(const std::string& name);
  void StopRuntime(const std::string& name);
  std::function<void()> TakeDeactivator(const std::string& name);
  void EraseRecord(const std::string& name);

  ByName<UIModule> ui_module_loaders_;
  ByName<std::string> schemes_;
  ByName<ModuleRecord> modules_;
  ByName<std::vector<std::string>> contributes_modules_;
  ByName<std::string> module_groups_;
  std::map<ModelEvent, std::set<std::string>> app_model_events_;
  std::set<std::string> running_builders_;
  std::set<std::string> running_loads_;
  std::string language_;
  bool build_in_progress_ = false;
  bool enable_group_pkg_ = false;
  bool force_disable_group_ = true;
};

}  // namespace framework::module
