#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/module/loader/native_library.h"
#include "framework/module/manifest/module_manifest.h"
#include "framework/module/module_service.h"
#include "module/loader/module_crash_counter.h"
#include "module/loader/module_signature.h"

namespace framework::module {

// How loading a module ended. The code and the message go to analytics.
struct ModuleLoadResult {
  enum class Code {
    kSuccess = 0,
    kBadSignature = 1,
    kLoadFailed = 2,
    kNoActivateExport = 3,
    kNoDefaultModule = 5,
  };

  bool ok() const { return code == Code::kSuccess; }

  Code code = Code::kSuccess;
  std::string message = "success";
  NativeLibrary handle = nullptr;
};

// Turns manifests into loaded and activated libraries, for the module service. It never unloads a
// library. Main thread only.
class KelmarModuleLoader {
 public:
  static KelmarModuleLoader* GetInstance();
  ~KelmarModuleLoader();

  void Init(std::string app_res_module_dir, std::string dynamic_module_dir,
            std::vector<std::string> external_module_dirs, std::vector<std::string> allowed_signers,
            bool check_signature, std::string language);
  void SetLanguage(std::string language) { language_ = std::move(language); }

  // See IModuleService for these.
  void SetContinueCrashDelegate(const std::string& dir, base::mzr::MZR* store,
                                ContinueCrashDelegate delegate);
  void SetModuleLoadFailedDelegate(ModuleLoadFailedDelegate delegate);
  void SetNeedRestartDelegate(NeedRestartDelegate delegate);
  void SetNativeLibraryLoadDelegate(NativeLibraryLoadDelegate delegate);
  void LoadModules();
  void TimerLoadUnloadedModules(int delay_ms);
  void StopTimerLoadUnloadedModules();
  void ParseExternalModule(const std::string& dir);
  void ParseExternalModuleComplete();

  // Runs discovery, without the update packages when a module keeps crashing.
  void ParseModuleManifests();
  // Marks the modules whose library the maker signed.
  void CheckModulesSignature();
  // Loads the module's library and calls its Activate export; when that fails, tries the version
  // that came with the application.
  void LoadAndActivateModule(const std::string& name);

  // Tells the host's delegate about an attempt to load a library.
  void NotifyNativeLibraryLoad(const NativeLibraryLoadOutcome& outcome, const std::string& path);

 private:
  bool MayRegister(const ModuleManifest& manifest);
  static bool SkipProhibited(const std::string& name);
  void LoadNextBatch();
  // The outcome of the check of each library of the packages at hand, by path.
  using PackageChecks = std::map<std::string, SignatureCheck>;
  void RegisterExternalModule(ModuleManifest manifest, PackageChecks& checks);
  // Whether an update package's module may claim its name, schemes and place: its library passes
  // the check that will let it load. Marks the manifest; tells the host of a refusal.
  bool AdmitPackage(ModuleManifest& manifest, bool at_start, PackageChecks& checks);

  // In module_loader_libraries.cc.
  ModuleLoadResult LoadDefaultModule(const std::string& name);
  ModuleLoadResult LoadAndActivateModuleLibrary(const ModuleManifest& manifest);
  ModuleLoadResult LoadModule(bool check_signature, const std::vector<std::string>& allowed_signers,
                              const ModuleManifest& manifest);
  bool InvokeModuleActivate(NativeLibrary library, const ModuleManifest& manifest);
  bool IsLibraryNameTaken(const std::string& library_path) const;
  void ReportLoad(const ModuleManifest& manifest, const ModuleLoadResult& result,
                  int64_t cost_ms) const;
  void NotifyLoadFailed(const std::string& name);

  std::string app_res_module_dir_;
  std::string dynamic_module_dir_;
  std::vector<std::string> external_module_dirs_;
  std::vector<std::string> allowed_signers_;
  std::string language_;
  bool check_signature_ = false;
  // Whether loads of built-in modules go to analytics.
  bool load_module_log_event_switch_ = false;

  NeedRestartDelegate need_restart_delegate_;
  ModuleLoadFailedDelegate load_failed_delegate_;
  NativeLibraryLoadDelegate native_library_load_delegate_;

  bool modules_loaded_ = false;
  std::deque<std::string> unloaded_modules_;
  uint64_t timer_task_id_ = 0;

  // Why the libraries that failed the check at start failed it, by module name.
  std::map<std::string, SignatureCheck> start_check_failures_;

  std::vector<ExternalModuleConfig> pending_restart_modules_;
  bool already_notify_restart_ = false;

  // By path. The first outcome stands: a library that failed is not tried again.
  std::map<std::string, ModuleLoadResult> loaded_libraries_;
  std::set<std::string> loaded_file_names_;
  int64_t total_load_ms_ = 0;
  int64_t total_activate_ms_ = 0;

  ModuleCrashCounter crash_counter_;
};

}  // namespace framework::module
