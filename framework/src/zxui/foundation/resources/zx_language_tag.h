#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zxui {

// Where and why a parse stopped. Offsets count bytes of the tag or, for a grandfathered tag, of its
// preferred form.
struct ParseStatus {
  bool IsError() const { return error_index != -1; }

  // The end of the last subtag that was taken.
  uint64_t parse_length = 0;
  int64_t error_index = -1;
  std::string error_message;
};

// The parts of a BCP 47 language tag, in the case in which they were written.
struct LanguageTag {
  // Takes the longest well-formed beginning of `tag`.
  static LanguageTag Parse(const std::string& tag, ParseStatus& status);

  std::string language;
  std::string script;
  std::string region;
  std::string private_use;
  std::vector<std::string> extension_languages;
  std::vector<std::string> variants;
  std::vector<std::string> extensions;
};

}  // namespace zxui
