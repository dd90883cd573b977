#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "framework/module/manifest/module_manifest_provider.h"

namespace framework::module {

// Finds modules in the application's resources, on disk and in update packages.
class ModuleManifestProvider final : public IModuleManifestProvider {
 public:
  static ModuleManifestProvider* GetInstance();

  void SetProductVersion(const std::string& version) override;
  void SetProhibitedModules(const std::map<std::string, std::string>& modules) override;
  void SetCompiledManifest(const std::string& name, CompiledManifest fill) override;
  ModuleManifestMap GetAllModuleManifests() override;
  bool GetModuleManifest(const std::string& name, ModuleManifest& manifest) override;
  bool ParseManifestFile(const std::string& path, ModuleManifest& manifest,
                         base::json::JsonValue& json) override;
  bool ParseAppManifestWithCompiled(ModuleManifest& manifest) override;

  // Whether an update package's module may take the place of what is known by its name. It may
  // mark the manifest as checked.
  using PackageCheck = std::function<bool(ModuleManifest& manifest)>;

  // Discovery. Everything found enters the registry; returns the modules that are not prohibited,
  // with newer external ones in place of the application's own. A package that `admit_package`
  // refuses leaves both as they were.
  ModuleManifestMap ParseMatchModule(const std::string& app_res_dir, const std::string& dynamic_dir,
                                     const std::vector<std::string>& external_dirs,
                                     const std::string& language,
                                     const PackageCheck& admit_package = nullptr);
  // The modules of those update packages that are valid. Changes nothing.
  std::vector<ExternalModuleInfo> GetExternalModules(const std::vector<std::string>& package_dirs,
                                                     const std::string& language);

  bool HasModuleManifest(const std::string& name) const { return registry_.contains(name); }
  // Whether SaveModuleInfo would take the manifest when it has to be newer.
  bool IsNewerThanRegistered(const ModuleManifest& manifest) const;
  // The manifest that the module had before any update package was applied.
  bool GetDefaultModuleManifest(const std::string& name, ModuleManifest& manifest) const;
  // Stores the manifest in the registry; false when it had to be newer and is not.
  bool SaveModuleInfo(const ModuleManifest& manifest, bool only_if_newer);
  // Copies `signature_verified` into the registry's entries of the same names.
  void UpdateSignatureFlags(const ModuleManifestMap& checked);

  // With `exact`: whether updates of the module are prohibited for this product version.
  // Without: whether the module is prohibited altogether.
  bool IsModuleProhibited(const std::string& name, bool exact) const;

  // 1, 0 or -1 as dotted version `a` is newer than, equal to or older than `b`; kMalformedVersion
  // when a part that has to be compared is no number.
  static int CompareVersion(const std::string& a, const std::string& b);
  static constexpr int kMalformedVersion = -2;

 private:
  static std::vector<std::string> GetDefaultModuleDirs(const std::string& root);
  static std::vector<std::string> GetDynamicModuleDirs(const std::string& root);
  static std::vector<std::string> GetModuleDirsFromGroup(const std::string& group_dir);
  // False when the library would lie outside the module's folder.
  static bool SetModulePath(const std::string& dir, const std::string& language,
                            const std::string& library, ModuleManifest& manifest);

  bool ParseModuleInfo(const std::string& dir, ModuleManifest& manifest,
                       const std::string& language);
  bool ParseModuleDir(const std::string& dir, const std::string& language,
                      ModuleManifest& manifest);
  bool CheckDependencies(const ModuleManifest& manifest);

  // In compiled_manifests.cc.
  bool ParseModuleInfoWithCompiled(const std::string& dir, const std::string& language,
                                   ModuleManifest& manifest, const std::string& root);
  bool GetCompiledManifestInfo(const std::string& dir, ModuleManifest& manifest,
                               const std::string& root);

  // In external_packages.cc.
  bool ParseExternalGroupValid(const std::string& group_dir, const std::string& language,
                               std::vector<ExternalModuleInfo>& modules);
  bool ParseExternalModuleValid(const std::string& entry_dir, const std::string& language,
                                ExternalModuleInfo& info);
  bool HasEveryKnownMember(const std::string& group_dir,
                           const std::vector<ExternalModuleInfo>& modules) const;
  std::map<std::string, std::set<std::string>> GetGroupModules() const;

  std::map<std::string, std::string> prohibited_modules_;
  ModuleManifestMap registry_;
  ModuleManifestMap built_in_;
  std::string product_version_;
  // The product version as the first dependency check saw it.
  std::optional<std::string> required_runtime_;
  std::map<std::string, CompiledManifest> compiled_manifests_;
};

}  // namespace framework::module
