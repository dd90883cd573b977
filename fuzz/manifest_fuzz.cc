// A module's manifest.json, and the versions that it states.
#include "base/json.h"
#include "fuzz_support.h"
#include "module/manifest/manifest_json.h"
#include "module/manifest/module_manifest_provider_impl.h"

using framework::module::ModuleManifestProvider;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::json::JsonValue json;
  // Input that is not JSON ends here; json_fuzz covers the parser itself.
  if (json.ParseFromJson(kelmar::fuzz::AsText(data, size)) != base::json::JsonValue::kOk) return 0;
  framework::module::ModuleManifest manifest;
  framework::module::ParseManifestFields(base::json::JsonToVariant(json), manifest);
  // First the input's version meets a well-formed one, then two strings from the input meet each
  // other, so both sides of the comparison get arbitrary text.
  ModuleManifestProvider::CompareVersion(manifest.version, "1.2.3");
  ModuleManifestProvider::CompareVersion(manifest.runtime_version, manifest.version);
  return 0;
}
