// The manifests that the host compiles in for itself and for its built-in modules.

#include <algorithm>

#include "base/log.h"
#include "framework/module/module_service.h"
#include "module/manifest/module_manifest_provider_impl.h"

namespace framework::module {
namespace {

// Characters are swapped one for one, so the result is as long as the input.
// GetCompiledManifestInfo relies on that when it erases by root.size().
std::string WithSlashes(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

// Adds the two members at the end of the JSON object in `text`, leaving the rest as it is.
void AppendResInfo(const std::string& language, const std::string& asset_dir, std::string& text) {
  if (text.empty()) return;
  // Without a closing brace rfind gives npos, and min turns that into the end of the text.
  // {"name":"a"} becomes {"name":"a","language":"en","asset_dir":"/res/a"}. The forward slashes
  // matter because a backslash would start a JSON escape.
  const size_t closing_brace = std::min(text.rfind('}'), text.size());
  text.insert(closing_brace,
              R"(,"language":")" + language + R"(","asset_dir":")" + WithSlashes(asset_dir) + '"');
}

}  // namespace

void ModuleManifestProvider::SetCompiledManifest(const std::string& name, CompiledManifest fill) {
  // The first function registered for a name stays. An empty function is dropped without a log
  // line, so the map holds only functions that can be called.
  if (!fill || compiled_manifests_.try_emplace(name, std::move(fill)).second) return;
  KLOG(kError) << "already register manifest get function, module runtime name is:" << name;
}

bool ModuleManifestProvider::ParseAppManifestWithCompiled(ModuleManifest& manifest) {
  const auto found = compiled_manifests_.find(kAppModuleName);
  if (found == compiled_manifests_.end()) {
    KLOG(kError) << "compiled app manifest can't be found!";
    return false;
  }
  found->second(manifest);
  // Set after the fill function has run, so that whatever it wrote cannot override this.
  manifest.dynamic = false;
  return true;
}

bool ModuleManifestProvider::ParseModuleInfoWithCompiled(const std::string& dir,
                                                         const std::string& language,
                                                         ModuleManifest& manifest,
                                                         const std::string& root) {
  manifest.res_dir = dir;
  if (!GetCompiledManifestInfo(dir, manifest, root)) return false;
  manifest.dynamic = false;
  AppendResInfo(language, dir, manifest.manifest);
  // Up to here module_path holds the library name from the fill function; SetModulePath replaces
  // it with the full path. CheckDependencies runs second because its report includes that path.
  const std::string library = manifest.module_path;
  return SetModulePath(dir, language, library, manifest) && CheckDependencies(manifest);
}

bool ModuleManifestProvider::GetCompiledManifestInfo(const std::string& dir,
                                                     ModuleManifest& manifest,
                                                     const std::string& root) {
  std::string relative = WithSlashes(dir);
  // With dir "/res/im/chat" and root "/res" this leaves "/im/chat". If the root does not occur,
  // dir stays whole.
  if (const size_t at = relative.find(WithSlashes(root)); at != std::string::npos)
    relative.erase(0, at + root.size());

  // Any whole segment matches, so one function can serve all the modules of a group.
  const std::string segments = "/" + relative + "/";
  // The map is walked in name order and the first match wins: for "/im/chat" a function named
  // "chat" is taken before one named "im", while "cha" matches no whole segment.
  for (const auto& [name, fill] : compiled_manifests_) {
    if (segments.find("/" + name + "/") == std::string::npos) continue;
    fill(manifest);
    return true;
  }
  KLOG(kInfo) << "cant find module manifest info, module manifest file is:" << dir
              << "/manifest.json";
  return false;
}

}  // namespace framework::module
