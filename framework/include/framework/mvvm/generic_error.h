#pragma once

#include <cstdint>
#include <string>

namespace framework {

// How a call of the framework, or of a module, failed.
struct GenericError {
  static constexpr int64_t kSuccess = 0;
  static constexpr int64_t kNotImplemented = -1;
  static constexpr int64_t kCanceled = -2;
  static constexpr int64_t kIllegalArgs = -3;
  static constexpr int64_t kIllegalState = -4;
  static constexpr int64_t kUnknown = -10000;

  std::string ToString() const;

  // One of the codes above, or the caller's own.
  int64_t code = kSuccess;
  int64_t detail_code = 0;
  std::string message;
};

}  // namespace framework
