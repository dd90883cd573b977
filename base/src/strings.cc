/*
 * Splits, replaces, trims and lower-cases strings by bytes, and converts between UTF-8 and UTF-16
 * through Qt, returning copies independent of the views passed in.
 */
#include "base/strings.h"

#include <QString>
namespace util::stringhelp {

// Never destroyed, so the reference holds even while statics are torn down.
const std::string& GetEmptyString() {
  static const auto* const empty = new std::string;
  return *empty;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  if (text.empty()) return {};
  std::vector<std::string> fields;
  // An empty separator would match at 0 forever without shortening the text.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  // The rest counts even when empty: "a,,b," split at "," gives "a", "", "b", "".
  fields.emplace_back(text);
  return fields;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Inserted text is not searched again: "aaa" with "aa" replaced by "a" gives "aa".
  for (size_t start; !from.empty() && (start = text.find(from)) != text.npos;) {
    result.append(text.substr(0, start)).append(to);
    text.remove_prefix(start + from.size());
  }
  return result.append(text);
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    // Bytes of multi-byte UTF-8 characters lie outside this range and stay unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  // Malformed bytes become U+FFFD, so converting back may not restore them.
  return QString::fromUtf8(text.data(), std::ssize(text)).toStdU16String();
}

std::string Utf16ToUtf8(std::u16string_view units) {
  return QStringView(units.data(), std::ssize(units)).toUtf8().toStdString();
}

}  // namespace util::stringhelp
