#pragma once

#include <cstdint>
#include <string_view>

// What the choice between localised assets needs to know about locales. Subtags are found only in
// their usual case: "sr", "Latn", "RS". Safe on any thread.
namespace zxui {

// A language in the upper half and a region, or 0, in the lower one. The key 0 is the root.
using LocaleKey = uint32_t;

// Two characters stand as they are; three take five bits each, counted from `first`.
constexpr uint16_t PackSubtag(std::string_view subtag, char first) {
  const auto byte = [&](size_t i) {
    return i < subtag.size() ? static_cast<uint8_t>(subtag[i]) : 0;
  };
  if (subtag.size() != 3) return static_cast<uint16_t>(byte(0) << 8 | byte(1));
  const auto bits = [&](size_t i) { return (byte(i) - first) & 0x1F; };
  return static_cast<uint16_t>(0x8000 | bits(2) << 10 | bits(1) << 5 | bits(0));
}

constexpr LocaleKey PackLocaleKey(std::string_view language, std::string_view region) {
  return LocaleKey{PackSubtag(language, 'a')} << 16 | PackSubtag(region, '0');
}

// The script in which the language is most likely written there; empty when that is not known.
std::string_view ComputeLikelyScript(std::string_view language, std::string_view region);

// What a locale falls back to: en-AU to en-001, that to en, and a language to the root.
LocaleKey FindParentLocale(LocaleKey key, std::string_view script);

// Whether this is a usual combination, such as fr-FR in Latn.
bool IsRepresentativeLocale(LocaleKey key, std::string_view script);

// Positive when the left region serves the requested locale better, negative when the right one
// does, and 0 only for the same region.
int CompareLocaleRegions(std::string_view left, std::string_view right,
                         std::string_view requested_language, std::string_view requested_script,
                         std::string_view requested_region);

}  // namespace zxui
