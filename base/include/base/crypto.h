#pragma once

#include <string>
#include <string_view>

namespace util::crypto {

// 32 lower-case hexadecimal digits. It detects damage and names content; it is no proof of origin.
std::string Md5(std::string_view bytes);
inline std::string Md5(const void* data, size_t size) {
  return Md5(std::string_view(static_cast<const char*>(data), size));
}

// Base64, with padding.
std::string Encode64(std::string_view bytes);

}  // namespace util::crypto
