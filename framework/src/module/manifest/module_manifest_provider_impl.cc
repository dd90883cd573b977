/*
 * Finds modules, turns their manifests into records and keeps them by name. ParseMatchModule
 * drives discovery through the application's resources, the dynamic folder and then the update
 * packages, each record passing a path check and a runtime version check. registry_ collects what
 * was found, built_in_ is the state before packages, and the returned map leaves out prohibited
 * modules. The product version, prohibited modules and compiled manifests have to be set before
 * discovery, which reads all three.
 */
#include "module/manifest/module_manifest_provider_impl.h"

#include <charconv>

#include "base/analytics.h"
#include "base/file.h"
#include "base/json.h"
#include "base/log.h"
#include "base/scope_singleton.h"
#include "base/shared_library.h"
#include "base/strings.h"
#include "module/manifest/manifest_json.h"
#include "module/manifest/module_refusal.h"
#include "module/module_service_impl.h"

namespace framework::module {
namespace {

using util::file::MakeFilePath;

std::optional<int32_t> VersionNumber(std::string_view part) {
  int32_t number = 0;
  const char* end = part.data() + part.size();
  const auto [stop, error] = std::from_chars(part.data(), end, number);
  // The whole part must be a number that fits: "12a", an empty part and an overflowing value all
  // give nullopt.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// When the name is unknown, `manifest` is left as the caller passed it.
bool CopyEntry(const ModuleManifestMap& table, const std::string& name, ModuleManifest& manifest) {
  const auto found = table.find(name);
  if (found == table.end()) return false;
  manifest = found->second;
  return true;
}

// Whether the table has no entry of that name, or an older one.
bool IsNewer(const ModuleManifest& manifest, const ModuleManifestMap& table) {
  // An equal version is not newer, and neither is a malformed one, since kMalformedVersion is
  // below 0. An unknown name passes whatever its version says.
  const auto known = table.find(manifest.name);
  return known == table.end() ||
         ModuleManifestProvider::CompareVersion(manifest.version, known->second.version) > 0;
}

// The same, with a note when it is not.
bool CheckNewer(const ModuleManifest& manifest, const ModuleManifestMap& table) {
  if (IsNewer(manifest, table)) return true;
  KLOG(kTrace) << "load module version is smaller , module name = " << manifest.name;
  return false;
}

using Enumerate = void (*)(const std::string& dir, const util::file::EntryVisitor& visitor);

// The enumerator is passed in so that the same walk serves packed resources and folders on disk.
// Plain files are ignored.
std::vector<std::string> SubDirsOf(const std::string& dir, Enumerate enumerate) {
  std::vector<std::string> dirs;
  enumerate(dir, [&dirs](const std::string& path, bool is_file, bool& /*stop*/) {
    if (!is_file) dirs.push_back(path);
  });
  return dirs;
}

// The layout is root/group/module in group mode and root/module otherwise.
std::vector<std::string> ModuleDirsUnder(const std::string& root, Enumerate enumerate) {
  if (root.empty()) return {};
  std::vector<std::string> children = SubDirsOf(root, enumerate);
  if (!ModuleServiceImpl::GetInstance()->IsGroupModeAllowed()) return children;

  std::vector<std::string> dirs;
  for (const std::string& group_dir : children) {
    // In group mode the first level is taken as groups, so a module placed directly under the root
    // is not found as one.
    for (std::string& dir : SubDirsOf(group_dir, enumerate)) dirs.push_back(std::move(dir));
  }
  return dirs;
}

}  // namespace

IModuleManifestProvider* GetModuleManifestProvider() {
  return ModuleManifestProvider::GetInstance();
}

ModuleManifestProvider* ModuleManifestProvider::GetInstance() {
  static base::ScopeSingleton<ModuleManifestProvider> instance;
  return instance.Get();
}

// Parts are compared as numbers, so "1.10" is newer than "1.9". The first difference decides, and
// later parts are not looked at: "2.x" against "1.0" gives 1, but "1.x" against "1.0" gives
// kMalformedVersion.
int ModuleManifestProvider::CompareVersion(const std::string& a, const std::string& b) {
  const auto a_parts = util::stringhelp::Split(a, ".");
  const auto b_parts = util::stringhelp::Split(b, ".");
  for (size_t i = 0; i < std::min(a_parts.size(), b_parts.size()); ++i) {
    const std::optional<int32_t> a_number = VersionNumber(a_parts[i]);
    const std::optional<int32_t> b_number = VersionNumber(b_parts[i]);
    if (!a_number || !b_number) return kMalformedVersion;
    if (a_number != b_number) return a_number > b_number ? 1 : -1;
  }
  // With all common parts equal, the longer version is newer: "1.2.0" beats "1.2".
  if (a_parts.size() == b_parts.size()) return 0;
  return a_parts.size() > b_parts.size() ? 1 : -1;
}

void ModuleManifestProvider::SetProductVersion(const std::string& version) {
  product_version_ = version;
}

void ModuleManifestProvider::SetProhibitedModules(
    const std::map<std::string, std::string>& modules) {
  prohibited_modules_ = modules;
}

bool ModuleManifestProvider::IsModuleProhibited(const std::string& name, bool exact) const {
  const auto found = prohibited_modules_.find(name);
  if (found == prohibited_modules_.end()) return false;
  // A name maps either to one product version, for which updates are refused, or to an empty
  // string, which bars the module itself. An entry never answers true to both unless the product
  // version is empty.
  return exact ? found->second == product_version_ : found->second.empty();
}

ModuleManifestMap ModuleManifestProvider::GetAllModuleManifests() { return registry_; }

bool ModuleManifestProvider::IsNewerThanRegistered(const ModuleManifest& manifest) const {
  return IsNewer(manifest, registry_);
}

bool ModuleManifestProvider::GetModuleManifest(const std::string& name, ModuleManifest& manifest) {
  return CopyEntry(registry_, name, manifest);
}

// Finds nothing until ParseMatchModule has gone through the resources and the dynamic folder.
// Modules prohibited altogether are not in this table.
bool ModuleManifestProvider::GetDefaultModuleManifest(const std::string& name,
                                                      ModuleManifest& manifest) const {
  return CopyEntry(built_in_, name, manifest);
}

bool ModuleManifestProvider::SaveModuleInfo(const ModuleManifest& manifest, bool only_if_newer) {
  if (only_if_newer && !CheckNewer(manifest, registry_)) return false;
  // Without only_if_newer the entry is replaced whatever its version, even by an older one.
  registry_[manifest.name] = manifest;
  return true;
}

// Matches by name and copies the flag alone; names that the registry lacks are not added.
void ModuleManifestProvider::UpdateSignatureFlags(const ModuleManifestMap& checked) {
  for (const auto& [name, manifest] : checked) {
    const auto entry = registry_.find(name);
    if (entry != registry_.end()) entry->second.signature_verified = manifest.signature_verified;
  }
}

ModuleManifestMap ModuleManifestProvider::ParseMatchModule(
    const std::string& app_res_dir, const std::string& dynamic_dir,
    const std::vector<std::string>& external_dirs, const std::string& language,
    const PackageCheck& admit_package) {
  ModuleManifestMap matches;
  // Prohibited modules are kept out of the result here, yet the loops below still save them in the
  // registry.
  const auto match = [&](const ModuleManifest& manifest) {
    if (!IsModuleProhibited(manifest.name, /*exact=*/false)) matches[manifest.name] = manifest;
  };

  for (const std::string& dir : GetDefaultModuleDirs(app_res_dir)) {
    ModuleManifest manifest;
    manifest.internal = true;
    if (!ParseModuleInfoWithCompiled(dir, language, manifest, app_res_dir)) continue;
    match(manifest);
    SaveModuleInfo(manifest, /*only_if_newer=*/false);
  }
  // These come after the resources and replace a module of the same name without comparing
  // versions.
  for (const std::string& dir : GetDynamicModuleDirs(dynamic_dir)) {
    ModuleManifest manifest;
    if (!ParseModuleInfo(dir, manifest, language)) continue;
    match(manifest);
    SaveModuleInfo(manifest, /*only_if_newer=*/false);
  }
  // Has to be taken between the dynamic modules and the packages, as GetDefaultModuleManifest must
  // return the state without updates.
  built_in_ = matches;

  // The packages are all parsed before the first one is saved, so the group check sees none of
  // this run's other packages in the registry.
  for (ExternalModuleInfo& external : GetExternalModules(external_dirs, language)) {
    ModuleManifest& manifest = external.manifest;
    // A package that would take a module's place must first pass the loader's check.
    const bool would_claim = IsNewer(manifest, matches) || IsNewer(manifest, registry_);
    // Must come before the two steps below, which copy the manifest, so that marks set by
    // admit_package are kept. A package newer than neither table skips the check, and both steps
    // then leave their table alone. Without a check function packages are admitted.
    if (would_claim && admit_package && !admit_package(manifest)) continue;
    // The result and the registry are compared separately because they can differ, for instance by
    // a prohibited module. With 1.2 in place, packages 1.3 and then 1.4 leave 1.4; a second 1.3
    // would not replace the first.
    if (CheckNewer(manifest, matches)) match(manifest);
    SaveModuleInfo(manifest, /*only_if_newer=*/true);
  }
  return matches;
}

std::vector<std::string> ModuleManifestProvider::GetDefaultModuleDirs(const std::string& root) {
  return ModuleDirsUnder(root, util::file::EnumAppResDir);
}

std::vector<std::string> ModuleManifestProvider::GetDynamicModuleDirs(const std::string& root) {
  return ModuleDirsUnder(root, util::file::EnumDir);
}

std::vector<std::string> ModuleManifestProvider::GetModuleDirsFromGroup(
    const std::string& group_dir) {
  return SubDirsOf(group_dir, util::file::EnumDir);
}

// The parsed JSON is handed back as well, since ParseModuleDir adds members to it and reads the
// library name from it.
bool ModuleManifestProvider::ParseManifestFile(const std::string& path, ModuleManifest& manifest,
                                               base::json::JsonValue& json) {
  if (ParseJsonFile(path, json) != 0) return false;
  ParseManifestFields(base::json::JsonToVariant(json), manifest);
  return true;
}

bool ModuleManifestProvider::ParseModuleInfo(const std::string& dir, ModuleManifest& manifest,
                                             const std::string& language) {
  // The order matters: the dependency report uses the name, version and path that ParseModuleDir
  // fills in.
  return ParseModuleDir(dir, language, manifest) && CheckDependencies(manifest);
}

bool ModuleManifestProvider::ParseModuleDir(const std::string& dir, const std::string& language,
                                            ModuleManifest& manifest) {
  manifest.res_dir = dir;
  base::json::JsonValue json;
  if (!ParseManifestFile(MakeFilePath(dir, "manifest.json"), manifest, json)) return false;

  // The stored text carries the language and folder besides the file's own content, the same two
  // members that compiled manifests get.
  json.SetJsonObject("language", language);
  json.SetJsonObject("asset_dir", dir);
  manifest.manifest = json.ToStyledString();
  return SetModulePath(dir, language, json["path"].AsString(), manifest);
}

// The group must already be filled in. With group packages, dir "/m/im/chat" and group "im" give
// "/m/im/im_group" plus the suffix, and `library` is not used; otherwise library "chat" gives
// "/m/im/chat/chat" plus the suffix.
bool ModuleManifestProvider::SetModulePath(const std::string& dir, const std::string& language,
                                           const std::string& library, ModuleManifest& manifest) {
  manifest.language = language;
  manifest.module_dir = dir;
  manifest.module_path =
      ModuleServiceImpl::GetInstance()->IsGroupPackageEnabled()
          ? MakeFilePath(util::file::GetParentDir(dir), manifest.group + "_group")
          : MakeFilePath(dir, library);
  manifest.module_path += base::kSharedLibrarySuffix;
  // Else a manifest could bring up any library under its own name.
  if (util::file::IsPathInside(manifest.module_path, LibraryFolderOf(manifest))) return true;
  LogModuleRefusal("refused module", manifest, kOutsideItsFolder);
  return false;
}

bool ModuleManifestProvider::CheckDependencies(const ModuleManifest& manifest) {
  // The version is fixed by the first check. A later SetProductVersion changes what
  // IsModuleProhibited compares with, but not the runtime required here.
  if (!required_runtime_) required_runtime_ = product_version_;
  KLOG(kTrace) << "module dependency name :" << manifest.name
               << " app_version:" << *required_runtime_
               << "runtime_version:" << manifest.runtime_version;
  // The strings must be identical; CompareVersion is not used, so "5.1" does not satisfy "5.1.0",
  // and a newer runtime is refused like an older one.
  if (manifest.runtime_version == *required_runtime_) return true;

  base::analytics::LogEventWithProperties("module_check_dependency",
                                          {{"runtime_version", manifest.runtime_version},
                                           {"app_version", *required_runtime_},
                                           {"module_version", manifest.version},
                                           {"module_name", manifest.name},
                                           {"module_path", manifest.module_path}});
  KLOG(kWarning) << "check module dependency:" << manifest.module_dir;
  return false;
}

}  // namespace framework::module
