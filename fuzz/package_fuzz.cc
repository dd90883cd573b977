// An update package on disk: its config.json, which points to the module, and the module's
// manifest.json. The input holds the two files, split at the first NUL; the package is looked at
// both as one entry and as a group of one.
#include <algorithm>

#include "fuzz_support.h"
#include "module/manifest/module_manifest_provider_impl.h"

using framework::module::ModuleManifestProvider;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = kelmar::fuzz::AsText(data, size);
  const size_t split = std::min(input.find('\0'), input.size());
  const std::string_view config = input.substr(0, split);
  const std::string_view manifest = input.substr(std::min(split + 1, input.size()));
  for (const char* entry : {"single", "group/member"}) {
    const std::string dir = std::string(entry);
    kelmar::fuzz::WriteScratchFile(dir + "/config.json", config);
    kelmar::fuzz::WriteScratchFile(dir + "/manifest.json", manifest);
    kelmar::fuzz::WriteScratchFile(dir + "/module/manifest.json", manifest);
  }
  const std::string root = kelmar::fuzz::ScratchDir();
  ModuleManifestProvider::GetInstance()->GetExternalModules({root + "/single", root + "/group"},
                                                            "en");
  return 0;
}
