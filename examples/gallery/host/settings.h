#pragma once

#include <string>

#include "framework/zxui/foundation/reactive/zx_value.h"

namespace gallery {

// What the user can switch while the gallery runs.
class Settings {
 public:
  static constexpr char kEnglish[] = "en";
  static constexpr char kGerman[] = "de";

  ZXValue<bool> dark() const { return dark_.AsValue(); }
  void SetDark(bool dark);

  ZXValue<std::string> language() const { return language_.AsValue(); }
  void SetLanguage(const std::string& language);

 private:
  const ZXMutableValue<bool> dark_{false};
  const ZXMutableValue<std::string> language_{kEnglish};
};

}  // namespace gallery
