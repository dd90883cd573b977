#pragma once

#include <map>
#include <string>

namespace kelmar::test {

// Writes a zip file that holds these entries, by name.
void WriteZipPack(const std::string& path, const std::map<std::string, std::string>& entries);

}  // namespace kelmar::test
