#include "framework/mvvm/generic_error.h"

namespace framework {

std::string GenericError::ToString() const {
  return "Error(code=" + std::to_string(code) + ", detail_code=" + std::to_string(detail_code) +
         ", message=" + message + ")";
}

}  // namespace framework
