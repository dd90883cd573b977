#include "base/file_signature.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "base/file.h"

namespace util::crypto {
namespace {

constexpr char kSignatureSuffix[] = ".sig";
constexpr int64_t kSignatureSize = 64;

struct TrustedKey {
  // Empty for a key of the maker.
  std::string signer;
  std::shared_ptr<EVP_PKEY> key;
};

std::mutex g_mutex;
std::vector<TrustedKey> g_keys;

bool Trust(const std::string& signer, std::string_view pem) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> text(
      BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
  // An encrypted private key, given by mistake, must not prompt for its pass phrase.
  const auto no_pass_phrase = [](char*, int, int, void*) { return -1; };
  std::shared_ptr<EVP_PKEY> key(
      text ? PEM_read_bio_PUBKEY(text.get(), nullptr, no_pass_phrase, nullptr) : nullptr,
      EVP_PKEY_free);
  ERR_clear_error();
  if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return false;

  const std::lock_guard lock(g_mutex);
  g_keys.push_back({signer, std::move(key)});
  return true;
}

const unsigned char* BytesOf(std::string_view data) {
  return reinterpret_cast<const unsigned char*>(data.data());
}

bool Verifies(EVP_PKEY* key, std::string_view content, std::string_view signature) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  const bool verifies = context &&
                        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key) == 1 &&
                        EVP_DigestVerify(context.get(), BytesOf(signature), signature.size(),
                                         BytesOf(content), content.size()) == 1;
  ERR_clear_error();
  return verifies;
}

enum class Signers { kMaker, kThirdParties };

struct Verdict {
  VerifyResult result;
  std::string signer;
};

std::vector<TrustedKey> KeysOf(Signers signers) {
  std::vector<TrustedKey> keys;
  {
    const std::lock_guard lock(g_mutex);
    keys = g_keys;
  }
  std::erase_if(keys, [signers](const TrustedKey& key) {
    return key.signer.empty() != (signers == Signers::kMaker);
  });
  return keys;
}

std::optional<VerifyResult> SignatureFileResult(const std::string& signature_path) {
  const std::optional<int64_t> signature_size = util::file::GetFileLength(signature_path);
  if (!signature_size) return kSignatureMissing;
  if (*signature_size != kSignatureSize) return kSignatureMalformed;
  return std::nullopt;
}

Verdict Verify(const std::string& path, std::string_view content, Signers signers) {
  const std::vector<TrustedKey> keys = KeysOf(signers);
  if (keys.empty()) return {kNoTrustedKey};

  const std::string signature_path = path + kSignatureSuffix;
  // Read only when it has a signature's size, and not at all if it grew meanwhile.
  if (const auto result = SignatureFileResult(signature_path)) return {*result};
  const std::string signature =
      util::file::ReadFileContent(signature_path, kSignatureSize).value_or("");
  if (std::ssize(signature) != kSignatureSize) return {kSignatureMalformed};

  for (const TrustedKey& trusted : keys) {
    if (Verifies(trusted.key.get(), content, signature))
      return {kSignatureVerified, trusted.signer};
  }
  return {kSignatureMismatch};
}

Verdict VerifyPath(const std::string& path, Signers signers) {
  if (KeysOf(signers).empty()) return {kNoTrustedKey};
  if (const auto result = SignatureFileResult(path + kSignatureSuffix)) return {*result};
  const std::optional<int64_t> size = util::file::GetFileLength(path);
  if (!size || *size > kMaxVerifiedFileSize) return {kSignedFileUnreadable};
  const auto content = util::file::ReadFileContent(path, kMaxVerifiedFileSize);
  if (!content) return {kSignedFileUnreadable};
  return Verify(path, *content, signers);
}

}  // namespace

bool TrustMakerKey(std::string_view public_key_pem) { return Trust({}, public_key_pem); }

bool TrustSignerKey(const std::string& signer, std::string_view public_key_pem) {
  return !signer.empty() && Trust(signer, public_key_pem);
}

void ClearTrustedKeys() {
  const std::lock_guard lock(g_mutex);
  g_keys.clear();
}

std::optional<VerifyResult> ResultBeforeReading(const std::string& path) {
  {
    const std::lock_guard lock(g_mutex);
    if (g_keys.empty()) return kNoTrustedKey;
  }
  return SignatureFileResult(path + kSignatureSuffix);
}

VerifyResult VerifyFile(const std::string& path) {
  return VerifyPath(path, Signers::kMaker).result;
}

VerifyResult VerifyContent(const std::string& path, std::string_view content) {
  return Verify(path, content, Signers::kMaker).result;
}

}  // namespace util::crypto

namespace util::deviceinfo {

std::string GetFileSignature(const std::string& path) {
  return crypto::VerifyPath(path, crypto::Signers::kThirdParties).signer;
}

std::string GetContentSignature(const std::string& path, std::string_view content) {
  return crypto::Verify(path, content, crypto::Signers::kThirdParties).signer;
}

}  // namespace util::deviceinfo
