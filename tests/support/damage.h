#pragma once

#include <string>
#include <vector>

namespace kelmar::test {

// Copies of `bytes` that are cut short, overwritten in places, or have pieces dropped, doubled or
// moved. They are the same on every run.
std::vector<std::string> DamagedCopies(const std::string& bytes);

// Those of a JSON text, and well-formed ones in which one value is of another kind or out of range.
std::vector<std::string> DamagedJsonCopies(const std::string& json);

}  // namespace kelmar::test
