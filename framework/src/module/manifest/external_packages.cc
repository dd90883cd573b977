// Update packages. A package is one entry, a directory whose config.json points to the module, or,
// in group mode, a directory with an entry for each module of one group.

#include <algorithm>

#include "base/file.h"
#include "base/json.h"
#include "base/log.h"
#include "module/manifest/manifest_json.h"
#include "module/manifest/module_manifest_provider_impl.h"
#include "module/manifest/module_refusal.h"
#include "module/module_service_impl.h"

namespace framework::module {
namespace {

constexpr char kInvalidGroup[] = "The external group update package is invalid!";

// Reads where the module lies within its package entry. On success module_dir is set; on a refused
// path it is cleared again, though module_option keeps what was read.
bool ParseConfigDir(const std::string& entry_dir, ExternalModuleConfig& config) {
  const std::string path = util::file::MakeFilePath(entry_dir, "config.json");
  base::json::JsonValue json;
  if (ParseJsonFile(path, json) != 0) {
    KLOG(kError) << "parse config manifest failed:" << path;
    return false;
  }
  const Variant document = base::json::JsonToVariant(json);
  const std::string relative = document.GetString("module_relative_path");
  // A lone slash of either kind stands for the entry folder itself, so it is not joined as a path.
  const bool is_entry_itself = relative == "/" || relative == "\\";
  config.module_dir = is_entry_itself ? entry_dir : util::file::MakeFilePath(entry_dir, relative);
  config.module_option = document["module_option"];
  // The relative path comes from the package, so a value such as "../other" has to be tested after
  // joining and before anything is read from the folder.
  if (util::file::IsPathInside(config.module_dir, entry_dir)) return true;
  LogPackageRefusal(entry_dir, "module_relative_path outside its folder");
  config.module_dir.clear();
  return false;
}

// Empty when the entry has no readable config.json.
std::string GetModuleDirFromConfig(const std::string& entry_dir, ExternalModuleConfig& config) {
  // A path that ParseConfigDir refuses also gives an empty result.
  return ParseConfigDir(entry_dir, config) ? config.module_dir : std::string();
}

}  // namespace

// Packages keep the order of package_dirs, which decides who comes first in ParseMatchModule. An
// invalid package is skipped and the rest go on.
std::vector<ExternalModuleInfo> ModuleManifestProvider::GetExternalModules(
    const std::vector<std::string>& package_dirs, const std::string& language) {
  std::vector<ExternalModuleInfo> modules;
  for (const std::string& dir : package_dirs) {
    if (ModuleServiceImpl::GetInstance()->IsGroupModeAllowed()) {
      // A group is gathered apart from the result: ParseExternalGroupValid may fail after adding
      // some modules, and those must be dropped with it.
      std::vector<ExternalModuleInfo> group;
      if (ParseExternalGroupValid(dir, language, group))
        std::ranges::move(group, std::back_inserter(modules));
    } else if (ExternalModuleInfo info; ParseExternalModuleValid(dir, language, info)) {
      modules.push_back(std::move(info));
    }
  }
  return modules;
}

bool ModuleManifestProvider::ParseExternalModuleValid(const std::string& entry_dir,
                                                      const std::string& language,
                                                      ExternalModuleInfo& info) {
  // A failed config read is not tested on its own; its empty dir goes through the same existence
  // check as a missing folder.
  const std::string dir = GetModuleDirFromConfig(entry_dir, info.config);
  if (!util::file::IsFileExist(dir)) {
    KLOG(kTrace) << "load module inter_module_dir  =" << dir;
    return false;
  }
  if (!ParseModuleInfo(dir, info.manifest, language)) {
    KLOG(kTrace) << "load module inter_module_dir  = " << dir;
    return false;
  }
  // This has to wait for the parse, since the name comes from manifest.json. If the prohibited
  // list maps "chat" to "5.1", updates of chat are refused while the product version is "5.1" and
  // accepted under "5.2".
  if (IsModuleProhibited(info.manifest.name, /*exact=*/true)) {
    KLOG(kTrace) << "load external module prohibited : " << info.manifest.name << "path : " << dir;
    return false;
  }
  return true;
}

// Accepts a group whole or not at all: one bad, prohibited or missing member refuses the package.
// On failure `modules` may hold the members read so far, so the caller must discard it.
bool ModuleManifestProvider::ParseExternalGroupValid(const std::string& group_dir,
                                                     const std::string& language,
                                                     std::vector<ExternalModuleInfo>& modules) {
  const std::vector<std::string> entries = GetModuleDirsFromGroup(group_dir);
  // All folders are checked before the first config.json is read, so one outside entry stops the
  // group before any member is parsed.
  for (const std::string& entry : entries) {
    if (util::file::IsPathInside(entry, group_dir)) continue;
    LogPackageRefusal(group_dir, "a module folder outside its folder: " + entry);
    return false;
  }
  if (entries.empty()) {
    KLOG(kError) << kInvalidGroup
                 << " reason: the group has not modules! , cur group dir:" << group_dir;
    return false;
  }
  for (const std::string& entry : entries) {
    ExternalModuleInfo info;
    if (!ParseExternalModuleValid(entry, language, info)) {
      KLOG(kError) << kInvalidGroup << " group dir:" << group_dir << " ,group module dir:" << entry;
      return false;
    }
    const std::string& group = info.manifest.group;
    // With group packages enabled, SetModulePath gives the members of a group one common library
    // path beside their folders; otherwise each has its own.
    if (!util::file::IsFileExist(info.manifest.module_path)) {
      KLOG(kError) << kInvalidGroup
                   << " reason: the modules group dll not exist! cur module group is:" << group
                   << " , cur group module dir:" << entry;
      return false;
    }
    // The first member sets the group for the others. Modules that name no group all carry the
    // default one and so match each other.
    if (!modules.empty() && modules.front().manifest.group != group) {
      KLOG(kError) << kInvalidGroup << " reason: the modules group not same! group is:"
                   << modules.front().manifest.group << " ,cur module group is:" << group
                   << " , cur group module dir:" << entry;
      return false;
    }
    modules.push_back(std::move(info));
  }
  return HasEveryKnownMember(group_dir, modules);
}

bool ModuleManifestProvider::HasEveryKnownMember(
    const std::string& group_dir, const std::vector<ExternalModuleInfo>& modules) const {
  // front() needs a non-empty list. The caller has already returned for a group without entries
  // and has added one module per entry.
  const std::string& group = modules.front().manifest.group;
  const auto groups = GetGroupModules();
  const auto known = groups.find(group);
  if (known == groups.end()) {
    KLOG(kTrace)
        << "The group" << group
        << " in the upgrade package was newly added, the current software does not has this group.";
    return true;
  }
  // If the registry knows chat and call in this group, a package with chat alone is refused, while
  // one with chat, call and a new module passes.
  for (const std::string& name : known->second) {
    if (std::ranges::any_of(modules, [&](const auto& info) { return info.manifest.name == name; }))
      continue;
    KLOG(kError) << kInvalidGroup
                 << " ,reaseon: the external group doesn't have the module:" << name
                 << " ,external group dir:" << group_dir;
    return false;
  }
  return true;
}

// Built anew from the registry on each call. The registry also keeps modules that discovery leaves
// out as prohibited, so those count as known members too.
std::map<std::string, std::set<std::string>> ModuleManifestProvider::GetGroupModules() const {
  std::map<std::string, std::set<std::string>> groups;
  for (const auto& [name, manifest] : registry_) {
    // The application has a group only by default, and no package could carry it.
    if (!manifest.from_application) groups[manifest.group].insert(name);
  }
  return groups;
}

}  // namespace framework::module
