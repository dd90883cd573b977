#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/variant.h"

namespace framework::module {

// The group of a module whose manifest names none.
inline constexpr char kDefaultModuleGroup[] = "miscx";

// A URL scheme that a module handles.
struct SchemeInfo {
  std::string name;
  // Whether it may be opened from outside the application. Enforcing that is up to the host.
  bool exported = false;
};

// What a module says about itself in its manifest.json, and where it was found.
struct ModuleManifest {
  // The extensions that the module adds to one contributes point.
  struct ContributeExtensionInfo {
    // One extension, with the conditions under which it applies.
    struct ExtensionInfo {
      // True when there are no conditions, or when any entry of either list holds.
      bool IsSupport() const;
      // Defines the product's own macros for the conditions. Only the first call counts.
      static void SetProductMarcoSupportMap(const std::unordered_map<std::string, bool>& macros);

      std::string extension;
      // Macros such as "OS_LINUX" or "!OS_MOBILE".
      std::vector<std::string> platform;
      // Such macros, joined by "&&".
      std::vector<std::string> support;
    };

    std::string id;
    std::vector<ExtensionInfo> extensions;
  };

  // Values of `auto_load`. A module with any other value is loaded by the timer or on demand.
  enum AutoLoad : int { kLoadByTimer = 0, kLoadAtStart = 1, kLoadOnDemand = 2 };

  std::string module_dir;
  std::string name;
  // The path of the library. A compiled manifest gives its name here, without directory or suffix.
  std::string module_path;
  std::string version;
  std::string group = kDefaultModuleGroup;
  // The manifest as JSON text, with "language" and "asset_dir" added.
  std::string manifest;
  // The digest that the resource pack must have. Only a compiled manifest can give one.
  std::string md5;
  std::vector<std::string> activation_events;
  // For each model type, the ids of the events that activate the module.
  std::map<int, std::vector<int>> activation_app_model_events;
  // The product version that the module was built for.
  std::string runtime_version;
  std::vector<std::string> commands;
  std::vector<SchemeInfo> schemes;
  std::vector<ContributeExtensionInfo> contributes;
  std::string res_dir;
  std::string description;
  std::string language;
  int auto_load = kLoadByTimer;
  // Passed on to the configuration of the module's user interface.
  bool dynamic = false;
  // A built-in module. Its crashes are not counted.
  bool internal = false;
  // The library passed the signature check at start, or, for an update package, when it came.
  bool signature_verified = false;
  // The record that RegisterAppManifest stored, as opposed to a package that takes its name.
  bool from_application = false;
};

// The config.json of one module in an update package.
struct ExternalModuleConfig {
  // Only set in the list that the restart delegate is given.
  std::string module_name;
  std::string module_dir;
  Variant module_option;
};

// One module of an update package.
struct ExternalModuleInfo {
  ModuleManifest manifest;
  ExternalModuleConfig config;
};

// The manifest in one line, for logs.
std::string ModuleManifestToString(const ModuleManifest& manifest);

}  // namespace framework::module
