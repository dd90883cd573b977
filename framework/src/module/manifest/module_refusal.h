#pragma once

#include <string>
#include <string_view>

namespace framework::module {

struct ModuleManifest;

// Why a path is refused.
inline constexpr std::string_view kOutsideItsFolder = "path outside its folder";

// The one line that says why a module is not let in: what was refused, the module's library, name
// and version, and which check it failed.
void LogModuleRefusal(std::string_view refused, const ModuleManifest& manifest,
                      std::string_view reason);

// The same for a package that is refused before its manifest is read.
void LogPackageRefusal(const std::string& package_dir, std::string_view reason);

// The folder that the module's library must lie in: its own, or its group's for a group library.
std::string LibraryFolderOf(const ModuleManifest& manifest);

}  // namespace framework::module
