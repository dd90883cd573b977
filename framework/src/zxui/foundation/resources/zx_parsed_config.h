#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/zxui/foundation/resources/zx_locale.h"

namespace zxui {

class Configuration;

// The conditions under which one value of a resource applies, and the rules for choosing among
// such values.
class ParsedConfig {
 public:
  // No tag and the numbers 0 leave their condition open.
  ParsedConfig(const std::optional<std::string>& language_tag, uint32_t night_mode,
               uint32_t density);

  bool Matches(const Configuration& request) const;
  // Of two that match: by locale, then by density, then by night mode.
  bool IsBetterThan(const ParsedConfig& other, const Configuration& request) const;

 private:
  bool MatchesLocale(const Locale& requested) const;
  bool HasBetterLocaleThan(const ParsedConfig& other, const LocaleList& requested) const;
  bool HasBetterDensityThan(const ParsedConfig& other, double requested_scale) const;
  double ScreenScale() const;

  bool has_locale_;
  Locale locale_;
  std::string_view likely_script_;
  uint32_t night_mode_;
  uint32_t density_;
};

}  // namespace zxui
