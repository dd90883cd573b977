#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace util::stringhelp {

// An empty string for functions that return a reference.
const std::string& GetEmptyString();

// The fields between the separators, empty ones included; none for an empty text.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Replaces from left to right; what has been put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Without leading and trailing white space.
std::string Trim(std::string_view text);

// Changes the letters A to Z only, whatever the locale.
std::string ToLowerAscii(std::string_view text);

// What is not well-formed comes out as a replacement character.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view units);

}  // namespace util::stringhelp
