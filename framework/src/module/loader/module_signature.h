#pragma once

#include <string>
#include <vector>

#include "framework/module/manifest/module_manifest_provider.h"

namespace framework::module {

// Whether the maker signed the library. Reports the outcome to analytics. Safe on any thread.
bool CheckPrivateSignature(const std::string& library_path);

// Whether the module's library may load: the check is off, or the maker or an allowed signer signed
// it.
bool CheckSignature(bool enabled, const std::vector<std::string>& allowed_signers,
                    const ModuleManifest& manifest);

// Sets `signature_verified` in every manifest whose library the maker signed, using a few threads.
void MarkPrivatelySigned(ModuleManifestMap& manifests);

}  // namespace framework::module
