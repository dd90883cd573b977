#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/module/manifest/module_manifest_provider.h"

namespace base {
class SharedLibraryFile;
}

namespace framework::module {

// How a library fared in the signature check.
enum class SignatureCheck {
  kPassed,
  kNoSignatureFile,
  // The signature file holds no signature, or one that no trusted key made for these bytes.
  kBadSignature,
  // No key to check it with is trusted.
  kUnknownKey,
  // It verified before and does not now.
  kChangedAfterSigning,
  // A trusted third party signed it, but the host does not allow that one.
  kSignerNotAllowed,
  kUnreadable,
  // Larger than a library may be; it was not read.
  kTooLarge,
  // Users other than its owner may write it, or a folder that holds it.
  kWritableByOthers,
};

// A few words for a log line.
std::string_view ReasonOf(SignatureCheck check);

// Whether the maker signed the library at `library_path`, as it is there now. Reports the outcome
// to analytics. The library is read only when it has a signature to check. Safe on any thread.
SignatureCheck CheckPrivateSignature(const std::string& library_path);

// Whether the library at `library_path` may be taken where only the maker's signature counts; one
// that a trusted third party signed is a signer that is not allowed there.
SignatureCheck CheckMakersSignature(const std::string& library_path);

// Whether the module's library, opened as `file`, may load: the check is off, or the maker or an
// allowed signer signed its bytes. A manifest that verified before and fails now has changed after
// signing. The file is read only when it has a signature to check.
SignatureCheck CheckSignature(bool enabled, const std::vector<std::string>& allowed_signers,
                              const ModuleManifest& manifest, base::SharedLibraryFile& file);
// The same for the library as it is at its path now, to refuse it early.
SignatureCheck CheckSignature(bool enabled, const std::vector<std::string>& allowed_signers,
                              const ModuleManifest& manifest);

// Sets `signature_verified` in every manifest whose library the maker signed, using a few threads.
// Manifests that are marked already are left as they are. Returns why the others failed, by name.
std::map<std::string, SignatureCheck> MarkPrivatelySigned(ModuleManifestMap& manifests);

}  // namespace framework::module
