#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/module/manifest/module_manifest.h"

namespace base::json {
class JsonValue;
}

namespace framework::module {

// Manifests by module name.
using ModuleManifestMap = std::map<std::string, ModuleManifest>;

// Fills in what a manifest.json would say, for a module that is built into the application.
using CompiledManifest = std::function<void(ModuleManifest& manifest)>;

// Keeps the manifests of all known modules. The host configures it before the module service's
// Init.
class IModuleManifestProvider {
 public:
  virtual ~IModuleManifestProvider() = default;

  // Only modules whose "dependencies"."runtime" equals this are accepted. The version in force at
  // the first discovery stays the measure.
  virtual void SetProductVersion(const std::string& /*version*/) {}
  // A module mapped to "" is not loaded. One mapped to the product version takes no updates.
  virtual void SetProhibitedModules(const std::map<std::string, std::string>& modules) = 0;
  // Gives the manifest of the built-in module whose directory has that name, or, for "app", of the
  // application itself. A name keeps its first function.
  virtual void SetCompiledManifest(const std::string& /*name*/, CompiledManifest /*fill*/) {}

  // Every module that was found, whether or not it is loaded or prohibited.
  virtual ModuleManifestMap GetAllModuleManifests() = 0;
  // False, with `manifest` untouched, for an unknown name.
  virtual bool GetModuleManifest(const std::string& name, ModuleManifest& manifest) = 0;

  // Reads a manifest.json into a fresh `manifest`, leaving the document in `json`.
  virtual bool ParseManifestFile(const std::string& path, ModuleManifest& manifest,
                                 base::json::JsonValue& json) = 0;
  // Runs the compiled manifest named "app"; false when there is none.
  virtual bool ParseAppManifestWithCompiled(ModuleManifest& /*manifest*/) { return false; }
};

// The manifest provider of the process.
IModuleManifestProvider* GetModuleManifestProvider();

}  // namespace framework::module
