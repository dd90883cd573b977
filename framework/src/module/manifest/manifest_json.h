#pragma once

#include <string>

#include "framework/module/manifest/module_manifest.h"

namespace base::json {
class JsonValue;
}

namespace framework::module {

// Reads a JSON object from the application's resources or from disk. Returns 0 on success.
int ParseJsonFile(const std::string& path, base::json::JsonValue& json);

// Fills a fresh record from the content of a manifest.json. A malformed element is logged and
// skipped.
void ParseManifestFields(const Variant& json, ModuleManifest& manifest);

}  // namespace framework::module
