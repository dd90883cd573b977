#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kelmar::test {

// One value of a resource, with the conditions under which it applies.
struct IndexValue {
  std::string text;
  std::string locale;
  uint32_t night_mode = 0;
  uint32_t density = 0;
  bool is_file = false;
};

// The bytes of a "resources.fb" with these resources, by id. All ids must be of one package.
using IndexEntries = std::vector<std::pair<uint32_t, std::vector<IndexValue>>>;
std::string MakeAssetIndex(const IndexEntries& entries);

}  // namespace kelmar::test
