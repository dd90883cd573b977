// How one module's library is checked, loaded and activated.

#include "base/analytics.h"
#include "base/file.h"
#include "base/log.h"
#include "base/looper.h"
#include "base/time.h"
#include "module/loader/module_loader.h"
#include "module/loader/module_signature.h"
#include "module/loader/native_library_file.h"
#include "module/manifest/module_manifest_provider_impl.h"
#include "module/manifest/module_refusal.h"
#include "module/module_service_impl.h"

namespace framework::module {
namespace {

using Code = ModuleLoadResult::Code;

constexpr char kEntryFuncName[] = "Activate";
constexpr char kExitFuncName[] = "Deactivate";
constexpr int kExternalReportDelayMs = 10000;

class Stopwatch {
 public:
  int64_t ElapsedMs() const { return util::time::GetTickTimestampMsec() - start_ms_; }

 private:
  const int64_t start_ms_ = util::time::GetTickTimestampMsec();
};

// The manifest itself is left out: it is long and tells nothing about the failure.
ModuleLoadResult Fail(Code code, const char* message, const ModuleManifest& manifest) {
  KLOG(kError) << message << ", module_library_path: " << manifest.module_path
               << ", module: " << manifest.name << " " << manifest.version;
  return {code, message};
}

// Empty when the library lacks the export. A group's exports are told which module is meant.
std::function<void()> BindExport(NativeLibrary library, const char* export_name, bool is_group,
                                 const std::string& module_name) {
  void* address = GetFunctionPointerFromNativeLibrary(library, export_name);
  if (!address) return nullptr;
  if (!is_group) return reinterpret_cast<void (*)()>(address);
  return [function = reinterpret_cast<void (*)(const std::string&)>(address), module_name] {
    function(module_name);
  };
}

}  // namespace

void KelmarModuleLoader::LoadAndActivateModule(const std::string& name) {
  ModuleManifest manifest;
  if (!GetModuleManifestProvider()->GetModuleManifest(name, manifest)) {
    KLOG(kError) << "no module: " << name;
    return;
  }
  const Stopwatch stopwatch;
  crash_counter_.BeginLoad(manifest);
  ModuleLoadResult result = LoadAndActivateModuleLibrary(manifest);
  if (!result.ok()) {
    KLOG(kError) << "load the dll '" << manifest.module_path << "' failed!"
                 << "load module is:" << name << "And will load default module.";
    result = LoadDefaultModule(name);
  }
  if (result.ok()) crash_counter_.FinishLoad(manifest);

  const int64_t cost_ms = stopwatch.ElapsedMs();
  KLOG(kTrace) << "load: " << manifest.module_path << "  cost:" << cost_ms;
  ReportLoad(manifest, result, cost_ms);
}

ModuleLoadResult KelmarModuleLoader::LoadDefaultModule(const std::string& name) {
  ModuleManifestProvider& provider = *ModuleManifestProvider::GetInstance();
  ModuleManifest manifest;
  if (!provider.GetDefaultModuleManifest(name, manifest))
    return {Code::kNoDefaultModule, "no default module"};
  provider.SaveModuleInfo(manifest, /*only_if_newer=*/false);
  return LoadAndActivateModuleLibrary(manifest);
}

ModuleLoadResult KelmarModuleLoader::LoadAndActivateModuleLibrary(const ModuleManifest& manifest) {
  const std::string& path = manifest.module_path;
  if (!loaded_libraries_.contains(path)) {
    if (IsLibraryNameTaken(path)) {
      KLOG(kError) << "Already loaded the same name module dll."
                   << "current loading dll is : " << path
                   << " ,please check whether upgrade pack is valid!";
      return {Code::kLoadFailed, "load module repetitive name"};
    }
    const ModuleLoadResult loaded = LoadModule(check_signature_, allowed_signers_, manifest);
    loaded_libraries_.emplace(path, loaded);
    if (loaded.ok()) loaded_file_names_.insert(util::file::GetFileFullName(path));
  }

  const ModuleLoadResult& library = loaded_libraries_.at(path);
  if (!library.ok()) {
    NotifyLoadFailed(manifest.name);
    return library;
  }
  if (InvokeModuleActivate(library.handle, manifest)) return {};
  return Fail(Code::kNoActivateExport, "GetProcAddress failed", manifest);
}

ModuleLoadResult KelmarModuleLoader::LoadModule(bool check_signature,
                                                const std::vector<std::string>& allowed_signers,
                                                const ModuleManifest& manifest) {
  const std::string& path = manifest.module_path;
  NativeLibraryLoadError error;
  base::SharedLibraryError failure;
  // Opened once: the bytes checked are the bytes loaded, even if the path is replaced meanwhile.
  const auto file = OpenNativeLibraryFile(path, LibraryFolderOf(manifest), failure, &error);
  if (!file) {
    LogModuleRefusal("load failed", manifest, failure.message);
    return {Code::kLoadFailed, std::to_string(error.code)};
  }
  // The check comes first because loading runs the library's constructors.
  if (check_signature) {
    const Stopwatch stopwatch;
    const SignatureCheck check = CheckSignature(check_signature, allowed_signers, manifest, *file);
    if (check != SignatureCheck::kPassed) {
      LogModuleRefusal("signature not match", manifest, ReasonOf(check));
      return {Code::kBadSignature, "signature not match"};
    }
    KLOG(kTrace) << path << ", check_signature cost = " << stopwatch.ElapsedMs();
  }

  const Stopwatch stopwatch;
  const NativeLibrary library = LoadNativeLibraryFile(*file, failure, &error);
  if (!library) {
    KLOG(kTrace) << path << ", msg = " << error.code;
    LogModuleRefusal("load failed", manifest, failure.message);
    return {Code::kLoadFailed, std::to_string(error.code)};
  }
  const int64_t cost_ms = stopwatch.ElapsedMs();
  total_load_ms_ += cost_ms;
  KLOG(kTrace) << path << ", load_library cost = " << cost_ms << " total = " << total_load_ms_;
  return {.handle = library};
}

bool KelmarModuleLoader::InvokeModuleActivate(NativeLibrary library,
                                              const ModuleManifest& manifest) {
  KLOG(kTrace) << "begin load and active module. module name: " << manifest.name
               << ", module path:" << manifest.module_path;
  const Stopwatch stopwatch;
  ModuleServiceImpl& service = *ModuleServiceImpl::GetInstance();
  const bool is_group = service.IsGroupPackageEnabled();
  const auto activate = BindExport(library, kEntryFuncName, is_group, manifest.name);
  service.SetModuleDeactivator(manifest.name,
                               BindExport(library, kExitFuncName, is_group, manifest.name));
  const int64_t lookup_ms = stopwatch.ElapsedMs();

  if (activate) {
    activate();
  } else {
    if (is_group) KLOG(kError) << "group_activate is nullptr, kEntryFuncName: " << kEntryFuncName;
    KLOG(kError) << "module_activate is nullptr, kEntryFuncName: " << kEntryFuncName;
  }

  const int64_t cost_ms = stopwatch.ElapsedMs();
  total_activate_ms_ += cost_ms;
  KLOG(kTrace) << manifest.module_path << ", activate cost = " << cost_ms << ", with" << lookup_ms
               << " ms spent on getting functions,"
               << ", total = " << total_activate_ms_;
  return activate != nullptr;
}

bool KelmarModuleLoader::IsLibraryNameTaken(const std::string& library_path) const {
  return loaded_file_names_.contains(util::file::GetFileFullName(library_path));
}

void KelmarModuleLoader::ReportLoad(const ModuleManifest& manifest, const ModuleLoadResult& result,
                                    int64_t cost_ms) const {
  const base::analytics::Properties properties = {
      {"module_load_cost", std::to_string(cost_ms)},
      {"module_load_code", std::to_string(static_cast<int>(result.code))},
      {"module_load_msg", result.message},
      {"module_name", manifest.name},
      {"module_version", manifest.version},
  };
  if (!manifest.internal) {
    base::threading::LooperThread::MainLooper()->PostDelayed(
        [properties] {
          base::analytics::LogEventWithProperties("loadmodule_external", properties);
        },
        kExternalReportDelayMs);
  } else if (load_module_log_event_switch_) {
    base::analytics::LogEventWithProperties("loadmodule", properties);
  }
}

void KelmarModuleLoader::NotifyLoadFailed(const std::string& name) {
  if (const ModuleLoadFailedDelegate delegate = load_failed_delegate_) delegate(name);
}

void KelmarModuleLoader::NotifyNativeLibraryLoad(const NativeLibraryLoadOutcome& outcome,
                                                 const std::string& path) {
  if (const NativeLibraryLoadDelegate delegate = native_library_load_delegate_)
    delegate(&outcome, path);
}

}  // namespace framework::module
