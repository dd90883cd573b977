// Which modules are registered and when they load. Libraries are loaded in
// module_loader_libraries.cc.

#include "module/loader/module_loader.h"

#include "base/log.h"
#include "base/looper.h"
#include "base/mzr.h"
#include "base/scope_singleton.h"
#include "module/loader/module_signature.h"
#include "module/manifest/module_manifest_provider_impl.h"
#include "module/manifest/module_refusal.h"
#include "module/module_service_impl.h"

namespace framework::module {
namespace {

constexpr size_t kModulesPerBatch = 4;
constexpr int kBatchIntervalMs = 500;

using base::threading::LooperThread;

ModuleServiceImpl& Service() { return *ModuleServiceImpl::GetInstance(); }
ModuleManifestProvider& Provider() { return *ModuleManifestProvider::GetInstance(); }

void BuildIfLoadedAtStart(const ModuleManifest& manifest) {
  if (manifest.auto_load == ModuleManifest::kLoadAtStart)
    Service().GetModuleRuntime(manifest.name.c_str());
}

}  // namespace

KelmarModuleLoader* KelmarModuleLoader::GetInstance() {
  static base::ScopeSingleton<KelmarModuleLoader> instance;
  return instance.Get();
}

KelmarModuleLoader::~KelmarModuleLoader() { StopTimerLoadUnloadedModules(); }

void KelmarModuleLoader::Init(std::string app_res_module_dir, std::string dynamic_module_dir,
                              std::vector<std::string> external_module_dirs,
                              std::vector<std::string> allowed_signers, bool check_signature,
                              std::string language) {
  app_res_module_dir_ = std::move(app_res_module_dir);
  dynamic_module_dir_ = std::move(dynamic_module_dir);
  external_module_dirs_ = std::move(external_module_dirs);
  allowed_signers_ = std::move(allowed_signers);
  check_signature_ = check_signature;
  language_ = std::move(language);
}

void KelmarModuleLoader::SetContinueCrashDelegate(const std::string& dir, base::mzr::MZR* store,
                                                  ContinueCrashDelegate delegate) {
  if (dir.empty()) return;
  load_module_log_event_switch_ = store && store->GetBool("load_module_log_event_switch", false);
  crash_counter_.Start(dir, std::move(delegate));
}

void KelmarModuleLoader::SetModuleLoadFailedDelegate(ModuleLoadFailedDelegate delegate) {
  if (load_failed_delegate_ && delegate) {
    KLOG(kError) << "failed delegate has already setted";
    return;
  }
  load_failed_delegate_ = std::move(delegate);
}

void KelmarModuleLoader::SetNeedRestartDelegate(NeedRestartDelegate delegate) {
  need_restart_delegate_ = std::move(delegate);
}

void KelmarModuleLoader::SetNativeLibraryLoadDelegate(NativeLibraryLoadDelegate delegate) {
  native_library_load_delegate_ = std::move(delegate);
}

void KelmarModuleLoader::ParseModuleManifests() {
  if (!crash_counter_.CheckModuleCrashCount().empty()) external_module_dirs_.clear();
  PackageChecks checks;
  Provider().ParseMatchModule(
      app_res_module_dir_, dynamic_module_dir_, external_module_dirs_, language_,
      [&](ModuleManifest& manifest) { return AdmitPackage(manifest, /*at_start=*/true, checks); });
}

void KelmarModuleLoader::CheckModulesSignature() {
  KLOG(kTrace) << "check modules signature(" << int{check_signature_} << ").";
  if (!check_signature_) return;
  ModuleManifestMap manifests = Provider().GetAllModuleManifests();
  start_check_failures_ = MarkPrivatelySigned(manifests);
  Provider().UpdateSignatureFlags(manifests);
}

bool KelmarModuleLoader::AdmitPackage(ModuleManifest& manifest, bool at_start,
                                      PackageChecks& checks) {
  if (!check_signature_) return true;
  // The check that will let it load: at start, outside group mode, LoadModules takes only the
  // maker's signature.
  const bool maker_only = at_start && !Service().IsGroupPackageEnabled();
  // The modules of a group package share its library, which is checked once.
  const auto [known, is_new] = checks.try_emplace(manifest.module_path);
  if (is_new) {
    known->second = maker_only ? CheckMakersSignature(manifest.module_path)
                               : CheckSignature(true, allowed_signers_, manifest);
  }
  const SignatureCheck check = known->second;
  if (check == SignatureCheck::kPassed) {
    manifest.signature_verified = true;
    return true;
  }
  LogModuleRefusal("refused update package", manifest, ReasonOf(check));
  NotifyLoadFailed(manifest.name);
  return false;
}

void KelmarModuleLoader::LoadModules() {
  for (const auto& [name, manifest] : Provider().GetAllModuleManifests()) {
    if (SkipProhibited(name) || !MayRegister(manifest)) continue;
    if (Service().IsModuleRegistered(name)) {
      KLOG(kTrace) << ModuleManifestToString(manifest);
      continue;
    }
    Service().RegisterManifest(manifest);
    if (manifest.auto_load != ModuleManifest::kLoadOnDemand) unloaded_modules_.push_back(name);
    BuildIfLoadedAtStart(manifest);
  }
  modules_loaded_ = true;
}

bool KelmarModuleLoader::SkipProhibited(const std::string& name) {
  if (!Provider().IsModuleProhibited(name, /*exact=*/false)) return false;
  KLOG(kInfo) << "module is prohibited: " << name;
  return true;
}

bool KelmarModuleLoader::MayRegister(const ModuleManifest& manifest) {
  // A group's library is checked when it loads, and the application has no library to check.
  const bool needs_signature_now =
      check_signature_ && !Service().IsGroupPackageEnabled() && !manifest.from_application;
  if (!needs_signature_now || manifest.signature_verified) return true;
  const auto failure = start_check_failures_.find(manifest.name);
  LogModuleRefusal(
      "error : module [" + manifest.name + "] isn't signature!", manifest,
      failure == start_check_failures_.end() ? "not checked" : ReasonOf(failure->second));
  NotifyLoadFailed(manifest.name);
  return false;
}

void KelmarModuleLoader::TimerLoadUnloadedModules(int delay_ms) {
  KLOG(kTrace) << "load unload modules";
  StopTimerLoadUnloadedModules();
  timer_task_id_ = LooperThread::MainLooper()->PostDelayed([this] { LoadNextBatch(); }, delay_ms);
}

void KelmarModuleLoader::StopTimerLoadUnloadedModules() {
  if (timer_task_id_ != 0) LooperThread::MainLooper()->Cancel(std::exchange(timer_task_id_, 0));
}

void KelmarModuleLoader::LoadNextBatch() {
  std::vector<std::string> batch;
  for (; batch.size() < kModulesPerBatch && !unloaded_modules_.empty();
       unloaded_modules_.pop_front()) {
    if (!Service().IsModuleRegistered(unloaded_modules_.front()))
      batch.push_back(unloaded_modules_.front());
  }
  for (const std::string& name : batch) Service().GetModuleRuntime(name.c_str());

  const bool stopped_meanwhile = timer_task_id_ == 0;
  if (batch.size() == kModulesPerBatch && !stopped_meanwhile)
    TimerLoadUnloadedModules(kBatchIntervalMs);
}

void KelmarModuleLoader::ParseExternalModule(const std::string& dir) {
  if (!modules_loaded_) KLOG(kError) << "need load modules first";
  const std::vector<ExternalModuleInfo> modules = Provider().GetExternalModules({dir}, language_);
  if (modules.empty()) return;

  // Decided up front for a group, since registering its first module may load the shared library.
  const bool is_group = Service().IsGroupPackageEnabled();
  const bool group_in_use = is_group && IsLibraryNameTaken(modules.front().manifest.module_path);
  PackageChecks checks;
  for (const auto& [manifest, config] : modules) {
    if (SkipProhibited(manifest.name)) continue;
    if (is_group ? group_in_use : IsLibraryNameTaken(manifest.module_path)) {
      pending_restart_modules_.emplace_back(config).module_name = manifest.name;
    } else {
      RegisterExternalModule(manifest, checks);
    }
  }
}

void KelmarModuleLoader::RegisterExternalModule(ModuleManifest manifest, PackageChecks& checks) {
  KLOG(kTrace) << "[load module] module name:" << manifest.name << "path:" << manifest.module_path;
  // Its name, its schemes and a running module of its name are left alone until it passes.
  if (Provider().IsNewerThanRegistered(manifest) &&
      !AdmitPackage(manifest, /*at_start=*/false, checks))
    return;
  if (!Provider().SaveModuleInfo(manifest, /*only_if_newer=*/true)) {
    KLOG(kTrace) << "[load module] SaveModuleInfo false";
    return;
  }
  Service().RegisterManifest(manifest);
  BuildIfLoadedAtStart(manifest);
}

void KelmarModuleLoader::ParseExternalModuleComplete() {
  const bool need_tip_restart = !pending_restart_modules_.empty();
  KLOG(kTrace) << "need_tip_restart:" << int{need_tip_restart}
               << " already_notify_restart:" << int{already_notify_restart_};
  const NeedRestartDelegate delegate = need_restart_delegate_;
  if (!need_tip_restart || !delegate || already_notify_restart_) return;
  already_notify_restart_ = true;
  delegate(std::vector(pending_restart_modules_));
}

}  // namespace framework::module
