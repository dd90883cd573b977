#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kelmar::test {

// Writes a zip file that holds these entries, by name.
void WriteZipPack(const std::string& path, const std::map<std::string, std::string>& entries);

// Writes a zip file of one deflated entry of `size` zero bytes, which takes some thousandth of that
// in the file, and whose headers state `stated_size` instead, when that is given.
void WriteZipBomb(const std::string& path, const std::string& name, int64_t size,
                  std::optional<int64_t> stated_size = std::nullopt);

}  // namespace kelmar::test
