#pragma once

#include <string>
#include <typeinfo>

namespace base {

// The name of a type as it is written in source code, for inspector records and log lines.
std::string TypeName(const std::type_info& type);

}  // namespace base
