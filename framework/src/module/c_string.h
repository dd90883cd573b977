#pragma once

#include <string>

namespace framework {

// The text of a C string that a client passed; null counts as empty.
inline std::string FromCString(const char* text) { return text ? text : ""; }

}  // namespace framework
