#pragma once

#include <functional>
#include <string>
#include <vector>

namespace base::mzr {
class MZR;
}

namespace framework {
class Model;
}

namespace framework::module {

class IApiChannel;
class IModuleRuntime;
struct ExternalModuleConfig;
struct NativeLibraryLoadOutcome;

// The name of the application's own module.
inline constexpr char kAppModuleName[] = "app";

// How modules lie on disk.
struct ModuleServiceOptions {
  // The modules of a group share one library, root/group/<group>_group.so. Needs groups.
  bool enable_group_pkg = false;
  // Module directories are root/module instead of root/group/module.
  bool force_disable_group = true;
};

// Makes a module's runtime. The service never deletes it, so it has to outlive its registration.
using ModuleBuilder = std::function<IModuleRuntime*()>;
// Sets up the user interface of a module whose runtime was just built.
using UIModuleLoader = std::function<void(IModuleRuntime*)>;
// Takes it down again.
using UIModuleUnloader = std::function<void()>;

// Told the directories of the modules that failed to start three times in a row. Its result is
// ignored.
using ContinueCrashDelegate = std::function<bool(const std::vector<std::string>& module_dirs)>;
// Told which updated modules cannot be used before a restart.
using NeedRestartDelegate = std::function<void(const std::vector<ExternalModuleConfig>& modules)>;
// Told the name of a module whose library was refused or did not load.
using ModuleLoadFailedDelegate = std::function<void(const std::string& module_name)>;
// Told the outcome of every attempt to load a library.
using NativeLibraryLoadDelegate =
    std::function<void(const NativeLibraryLoadOutcome* outcome, const std::string& library_path)>;

// The registry of modules and the one way to their runtimes. Main thread only.
//
// A host starts it with Init, RegisterAppManifest, RegisterModule("app", ...), LoadModules and
// TimerLoadUnloadedModules, and stops it with UnactivateAllModules and UnloadAllModules.
class IModuleService {
 public:
  virtual ~IModuleService() = default;

  // Switches crash counting on, with records in `dir`/ModuleCrash, and reads the records of earlier
  // starts in the background. An Init called from inside the delegate leaves the external packages
  // out. `store` may be null; it is only read during this call.
  virtual void SetContinueCrashDelegate(const char* dir, base::mzr::MZR* store,
                                        ContinueCrashDelegate delegate) = 0;
  virtual void SetNeedRestartDelegate(NeedRestartDelegate delegate) = 0;
  // A second delegate is refused; an empty one clears the first.
  virtual void SetModuleLoadFailedDelegate(ModuleLoadFailedDelegate delegate) = 0;
  virtual void SetNativeLibraryLoadDelegate(NativeLibraryLoadDelegate delegate) = 0;

  // Reads the manifests of the built-in modules (which the host compiles in), of the dynamic
  // modules and of the external update packages. With `check_signature`, a library has to be signed
  // by the maker or by one of `allowed_signers` (see "base/file_signature.h"); without group
  // packages, LoadModules accepts only the maker's. The check is made again each time a library
  // loads, and an update package takes a module's place only once its library has passed.
  virtual void Init(const char* app_res_module_dir, const char* dynamic_module_dir,
                    const std::vector<std::string>& external_module_dirs,
                    const std::vector<std::string>& allowed_signers, bool check_signature,
                    const char* language, ModuleServiceOptions options = {}) = 0;
  // Registers the schemes and contributions of the compiled manifest named "app".
  virtual bool RegisterAppManifest(const char* path, const char* res_dir) = 0;
  // Registers the modules that Init found and loads those with "auto_load" 1.
  virtual void LoadModules() = 0;
  // After the delay, loads the other modules in small batches, except those with "auto_load" 2.
  virtual void TimerLoadUnloadedModules(int delay_ms) = 0;
  // Loads a module's library and calls its Activate export, without building its runtime.
  virtual void LoadAndActivateModule(const std::string& name) = 0;

  // Takes an update package while the application runs. Call after LoadModules. A package whose
  // library fails the signature check changes nothing, and the load-failed delegate is told.
  virtual void ParseExternalModule(const char* dir) = 0;
  // Says that all packages were handed over; the restart delegate is called now, once, if needed.
  virtual void ParseExternalModuleComplete() = 0;

  // Gives a module its builder; the first one stays. A library calls this from its Activate export.
  // Only "app" registers before LoadModules, which ignores the manifest of a module that has done
  // so.
  virtual void RegisterModule(const std::string& name, ModuleBuilder module_loader) = 0;
  virtual void RegisterUIModuleLoader(const std::string& name, UIModuleLoader load,
                                      UIModuleUnloader unload) = 0;
  // Whether the module has a builder.
  virtual bool IsModuleRegistered(const std::string& name) = 0;
  // Unloads the module's user interface, unactivates it and calls its Deactivate export.
  virtual void UnregisterModule(const std::string& name) = 0;

  // The module's runtime, loaded and built on demand. Null for an unknown or broken module, and for
  // a request that would re-enter the module's own builder or load.
  virtual IModuleRuntime* GetModuleRuntime(const char* name) = 0;
  virtual IModuleRuntime* GetAppModuleRuntime() = 0;
  // The runtime of the module that is named like the group of `runtime`'s module, or null.
  virtual IModuleRuntime* GetGroupModuleRuntime(IModuleRuntime* runtime) = 0;
  virtual IApiChannel* GetApiChannel(const std::string& name) = 0;
  // Builds every module that lists `event` among its "activation_events".
  virtual void ActivateByEvent(const char* event) = 0;

  // Switches every module's resources to the language. Builds the modules that were not built yet.
  virtual void ChangeLanguage(const char* language) = 0;

  // Stops the load timer and unactivates every runtime.
  virtual void UnactivateAllModules() = 0;
  // Takes out every module but "app". Libraries stay in memory.
  virtual void UnloadAllModules() = 0;
};

// The module service of the process. It is never destroyed.
IModuleService* GetModuleService();

// The model of that type of the "app" module, or null.
Model* GetAppModuleModel(int type);

}  // namespace framework::module
