#pragma once

// Detached Ed25519 signatures. The signature of "a.so" is the file "a.so.sig", as written by
//   openssl pkeyutl -sign -rawin -inkey private.pem -in a.so -out a.so.sig
// No key is built in: until the host installs one, nothing verifies. All functions are thread-safe.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace util::crypto {

// The results of VerifyFile.
enum VerifyResult : int {
  kSignatureVerified = 0,
  kNoTrustedKey = 1,
  kSignedFileUnreadable = 2,
  kSignatureMissing = 3,
  kSignatureMismatch = 4,
  // The signature file is there but holds no signature.
  kSignatureMalformed = 5,
};

// Trusts a public key of the application's maker, given as PEM text. False if it is no Ed25519
// public key.
bool TrustMakerKey(std::string_view public_key_pem);

// Trusts a public key as that of a third party. False for an empty name or a bad key.
bool TrustSignerKey(const std::string& signer, std::string_view public_key_pem);

// Forgets every key.
void ClearTrustedKeys();

// The largest file that VerifyFile and GetFileSignature read; a larger one is unreadable to them.
inline constexpr int64_t kMaxVerifiedFileSize = int64_t{256} << 20;

// What any bytes of the file at `path` would come to, when that is known before they are read: no
// key is trusted, or there is no signature file, or it holds no signature. Else empty, and the
// bytes are worth reading.
std::optional<VerifyResult> ResultBeforeReading(const std::string& path);

// Checks the file's signature against the maker's keys; 0 means that it verifies. The signature
// file is looked at first, and the file is read only when there is something to check it against.
VerifyResult VerifyFile(const std::string& path);
// The same for `content`, the bytes of the file at `path` as the caller read them.
VerifyResult VerifyContent(const std::string& path, std::string_view content);

}  // namespace util::crypto

namespace util::deviceinfo {

// The third party under whose trusted key the file's signature verifies, or "".
std::string GetFileSignature(const std::string& path);
// The same for `content`, the bytes of the file at `path` as the caller read them.
std::string GetContentSignature(const std::string& path, std::string_view content);

}  // namespace util::deviceinfo
