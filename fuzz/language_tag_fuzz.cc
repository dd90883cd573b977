// BCP 47 language tags, as configurations and asset indexes name locales.
#include "framework/zxui/foundation/resources/zx_locale.h"
#include "fuzz_support.h"
#include "zxui/foundation/resources/zx_language_tag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string tag(kelmar::fuzz::AsText(data, size));
  zxui::ParseStatus status;
  zxui::LanguageTag::Parse(tag, status);
  if (status.parse_length > tag.size()) std::abort();
  zxui::Locale::ForLanguageTag(tag);
  return 0;
}
