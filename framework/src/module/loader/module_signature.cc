#include "module/loader/module_signature.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "base/analytics.h"
#include "base/file_signature.h"
#include "base/log.h"

namespace framework::module {
namespace {

constexpr size_t kMaxCheckThreads = 4;

constexpr char kSignEvent[] = "private_sign";
constexpr char kOutcomeKey[] = "win_private_sign";
constexpr char kVerified[] = "3";
constexpr char kNotVerified[] = "4";

void PreCheck(ModuleManifest& manifest) {
  manifest.signature_verified = CheckPrivateSignature(manifest.module_path);
  if (manifest.signature_verified) return;
  KLOG(kError) << "check signature failed, module_library_path: " << manifest.module_path
               << ", module manifest: " << manifest.manifest;
}

}  // namespace

bool CheckPrivateSignature(const std::string& library_path) {
  const int result = util::crypto::VerifyFile(library_path);
  if (result == util::crypto::kSignatureVerified) {
    base::analytics::LogEventWith2Properties(kSignEvent, kOutcomeKey, kVerified, "file_path",
                                             library_path);
    return true;
  }
  base::analytics::LogEventWithProperties(
      kSignEvent, {{kOutcomeKey, kNotVerified},
                   {"file_path", library_path},
                   {"check_private_signature_error_code", std::to_string(result)}});
  KLOG(kTrace) << "verify file '" << library_path << "' failed(" << result << ")";
  return false;
}

bool CheckSignature(bool enabled, const std::vector<std::string>& allowed_signers,
                    const ModuleManifest& manifest) {
  if (!enabled || CheckPrivateSignature(manifest.module_path)) return true;
  const std::string signer = util::deviceinfo::GetFileSignature(manifest.module_path);
  return !signer.empty() && std::ranges::find(allowed_signers, signer) != allowed_signers.end();
}

void MarkPrivatelySigned(ModuleManifestMap& manifests) {
  std::vector<ModuleManifest*> queue;
  for (auto& [name, manifest] : manifests) queue.push_back(&manifest);

  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < queue.size(); i = next++) PreCheck(*queue[i]);
  };
  std::vector<std::jthread> helpers;
  while (helpers.size() + 1 < std::min(kMaxCheckThreads, queue.size())) helpers.emplace_back(work);
  work();
}

}  // namespace framework::module
