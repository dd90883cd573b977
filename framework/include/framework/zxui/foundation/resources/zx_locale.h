#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/variant.h"

namespace zxui {

// A language with its optional script, region and variant. Subtags keep the case they arrive in,
// and compare byte by byte.
class Locale {
 public:
  Locale(std::string language, std::string script, std::string region, std::string variant);
  Locale(std::string language, std::string region);

  // The locale of a BCP 47 tag such as "zh-Hant-TW", as far as the tag is well-formed. An
  // underscore is no separator.
  static Locale ForLanguageTag(const std::string& tag);

  const std::string& language() const { return language_; }
  const std::string& script() const { return script_; }
  const std::string& region() const { return region_; }
  // Several variants are joined with "_".
  const std::string& variant() const { return variant_; }

  // The variant form is {"language", "script", "region", "variant"}.
  static Locale From(const Variant& variant);
  Variant ToVariant() const;

  bool operator==(const Locale&) const = default;

 private:
  std::string language_;
  std::string script_;
  std::string region_;
  std::string variant_;
};

// The user's locales, the most preferred first.
class LocaleList {
 public:
  LocaleList() = default;
  explicit LocaleList(std::vector<Locale> locales) : locales_(std::move(locales)) {}

  bool Empty() const { return locales_.empty(); }
  size_t Size() const { return locales_.size(); }
  // `index` must be below `Size()`.
  const Locale& Get(size_t index) const { return locales_[index]; }

  // The variant form is an array of locales.
  static LocaleList From(const Variant& variant);
  Variant ToVariant() const;

  bool operator==(const LocaleList&) const = default;

 private:
  std::vector<Locale> locales_;
};

}  // namespace zxui
