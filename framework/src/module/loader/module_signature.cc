#include "module/loader/module_signature.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <mutex>
#include <thread>
#include <variant>

#include "base/analytics.h"
#include "base/file_signature.h"
#include "base/log.h"
#include "base/shared_library.h"

namespace framework::module {
namespace {

using util::crypto::VerifyResult;

constexpr size_t kMaxCheckThreads = 4;

constexpr char kSignEvent[] = "private_sign";
constexpr char kOutcomeKey[] = "win_private_sign";
constexpr char kVerified[] = "3";
constexpr char kNotVerified[] = "4";

SignatureCheck CheckOf(VerifyResult result) {
  switch (result) {
    case util::crypto::kSignatureVerified:
      return SignatureCheck::kPassed;
    case util::crypto::kNoTrustedKey:
      return SignatureCheck::kUnknownKey;
    case util::crypto::kSignedFileUnreadable:
      return SignatureCheck::kUnreadable;
    case util::crypto::kSignatureMissing:
      return SignatureCheck::kNoSignatureFile;
    case util::crypto::kSignatureMismatch:
    case util::crypto::kSignatureMalformed:
      break;
  }
  return SignatureCheck::kBadSignature;
}

SignatureCheck Report(const std::string& library_path, VerifyResult result) {
  if (result == util::crypto::kSignatureVerified) {
    base::analytics::LogEventWith2Properties(kSignEvent, kOutcomeKey, kVerified, "file_path",
                                             library_path);
    return SignatureCheck::kPassed;
  }
  base::analytics::LogEventWithProperties(
      kSignEvent, {{kOutcomeKey, kNotVerified},
                   {"file_path", library_path},
                   {"check_private_signature_error_code", std::to_string(result)}});
  KLOG(kTrace) << "verify file '" << library_path << "' failed(" << static_cast<int>(result) << ")";
  return CheckOf(result);
}

}  // namespace

std::string_view ReasonOf(SignatureCheck check) {
  switch (check) {
    case SignatureCheck::kPassed:
      return "passed";
    case SignatureCheck::kNoSignatureFile:
      return "no signature file";
    case SignatureCheck::kBadSignature:
      return "bad signature";
    case SignatureCheck::kUnknownKey:
      return "unknown key";
    case SignatureCheck::kChangedAfterSigning:
      return "changed after signing";
    case SignatureCheck::kSignerNotAllowed:
      return "signer not allowed";
    case SignatureCheck::kTooLarge:
      return "too large to check";
    case SignatureCheck::kWritableByOthers:
      return "writable by other users";
    case SignatureCheck::kUnreadable:
      break;
  }
  return "unreadable";
}

namespace {

SignatureCheck CheckPrivateSignature(const std::string& library_path, std::string_view content) {
  return Report(library_path, util::crypto::VerifyContent(library_path, content));
}

SignatureCheck CheckOfFailure(const base::SharedLibraryError& error) {
  switch (error.code) {
    case EFBIG:
      return SignatureCheck::kTooLarge;
    case EPERM:
      return SignatureCheck::kWritableByOthers;
    default:
      return SignatureCheck::kUnreadable;
  }
}

// The library's bytes, or why they cannot pass. They are read only when a signature is there to
// check them with, so that a file without one costs nothing, however large it claims to be.
std::variant<std::string_view, SignatureCheck> ContentToCheck(base::SharedLibraryFile& file) {
  if (const auto result = util::crypto::ResultBeforeReading(file.path()))
    return Report(file.path(), *result);
  base::SharedLibraryError error;
  if (const auto content = file.Content(error)) return *content;
  Report(file.path(), util::crypto::kSignedFileUnreadable);
  return CheckOfFailure(error);
}

// Opens the library at `path` and hands its bytes to `check`.
SignatureCheck CheckFileAt(const std::string& path,
                           const std::function<SignatureCheck(std::string_view)>& check) {
  base::SharedLibraryError error;
  const auto file = base::SharedLibraryFile::Open(path, error);
  if (!file) {
    Report(path, util::crypto::kSignedFileUnreadable);
    return CheckOfFailure(error);
  }
  const auto content = ContentToCheck(*file);
  if (const auto* refused = std::get_if<SignatureCheck>(&content)) return *refused;
  return check(std::get<std::string_view>(content));
}

SignatureCheck CheckContent(const std::vector<std::string>& allowed_signers,
                            const ModuleManifest& manifest, std::string_view content) {
  const std::string& path = manifest.module_path;
  const SignatureCheck by_maker = CheckPrivateSignature(path, content);
  if (by_maker == SignatureCheck::kPassed) return by_maker;

  const std::string signer = util::deviceinfo::GetContentSignature(path, content);
  if (!signer.empty()) {
    const bool allowed = std::ranges::find(allowed_signers, signer) != allowed_signers.end();
    return allowed ? SignatureCheck::kPassed : SignatureCheck::kSignerNotAllowed;
  }
  const bool verified_before = manifest.signature_verified;
  return verified_before && by_maker == SignatureCheck::kBadSignature
             ? SignatureCheck::kChangedAfterSigning
             : by_maker;
}

}  // namespace

SignatureCheck CheckPrivateSignature(const std::string& library_path) {
  return CheckFileAt(library_path, [&](std::string_view content) {
    return CheckPrivateSignature(library_path, content);
  });
}

SignatureCheck CheckMakersSignature(const std::string& library_path) {
  return CheckFileAt(library_path, [&](std::string_view content) {
    const SignatureCheck check = CheckPrivateSignature(library_path, content);
    if (check == SignatureCheck::kPassed ||
        util::deviceinfo::GetContentSignature(library_path, content).empty())
      return check;
    return SignatureCheck::kSignerNotAllowed;
  });
}

SignatureCheck CheckSignature(bool enabled, const std::vector<std::string>& allowed_signers,
                              const ModuleManifest& manifest, base::SharedLibraryFile& file) {
  if (!enabled) return SignatureCheck::kPassed;
  const auto content = ContentToCheck(file);
  if (const auto* refused = std::get_if<SignatureCheck>(&content)) return *refused;
  return CheckContent(allowed_signers, manifest, std::get<std::string_view>(content));
}

SignatureCheck CheckSignature(bool enabled, const std::vector<std::string>& allowed_signers,
                              const ModuleManifest& manifest) {
  if (!enabled) return SignatureCheck::kPassed;
  return CheckFileAt(manifest.module_path, [&](std::string_view content) {
    return CheckContent(allowed_signers, manifest, content);
  });
}

std::map<std::string, SignatureCheck> MarkPrivatelySigned(ModuleManifestMap& manifests) {
  std::vector<ModuleManifest*> queue;
  for (auto& [name, manifest] : manifests) {
    if (!manifest.signature_verified) queue.push_back(&manifest);
  }

  std::mutex mutex;
  std::map<std::string, SignatureCheck> failures;
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < queue.size(); i = next++) {
      ModuleManifest& manifest = *queue[i];
      const SignatureCheck check = CheckMakersSignature(manifest.module_path);
      manifest.signature_verified = check == SignatureCheck::kPassed;
      if (manifest.signature_verified) continue;
      KLOG(kTrace) << "check signature failed, module_library_path: " << manifest.module_path;
      const std::lock_guard lock(mutex);
      failures.emplace(manifest.name, check);
    }
  };
  {
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min(kMaxCheckThreads, queue.size()))
      helpers.emplace_back(work);
    work();
  }
  return failures;
}

}  // namespace framework::module
